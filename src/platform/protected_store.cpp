/*
 * Seals a map of named values into one file with libsodium's secretbox and opens it again, under a
 * key file kept in the same folder. Saving encodes the map, encrypts it under a fresh nonce and
 * hands the result to the save writer; loading reads the file, fetches the key, decrypts and
 * decodes. A sealed file is the magic, the nonce, then the authenticated cipher text. Since a new
 * key is also written in the background, readKey asks the writer for it before it looks on disk,
 * so saves that follow each other closely share one key.
 */
#include "platform/protected_store.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/ini_file.hpp"

namespace fortivo {

namespace {

constexpr std::string_view kMagic = "FTVP1";
constexpr const char* kKeyFileName = ".fortivo.key";
constexpr size_t kKeySize = crypto_secretbox_KEYBYTES;
// The cipher text starts here: 5 bytes of magic and 24 of nonce make 29.
constexpr size_t kHeaderSize = kMagic.size() + crypto_secretbox_NONCEBYTES;
constexpr char kNumberTag = 'n';
constexpr char kTextTag = 's';
constexpr std::size_t kProtectedFileLimit = std::size_t{16} << 20;

struct Key {
    unsigned char bytes[kKeySize];
    // sodium_memzero is used because a compiler may drop a plain memset on an object that is about
    // to die.
    ~Key() { sodium_memzero(bytes, sizeof bytes); }
};

// Missing lets a save make a key at once; Bad means something is in the way and has to be moved
// first.
enum class KeyState { Good, Missing, Bad };

// The name is joined to the data folder, so separators and dot names are refused to stay directly
// inside it. The key's own name is refused so that no map is saved over the key. An embedded NUL
// would cut the path short in system calls.
bool validFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name != kKeyFileName &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

// Fills key only when the result is Good.
KeyState readKey(const std::filesystem::path& keyPath, Key& key) {
    // A key made in this run may still be on its way to the writer.
    if (std::optional<std::string> made = save_pending(keyPath)) {
        const bool ok = made->size() == kKeySize;
        if (ok) std::copy(made->begin(), made->end(), key.bytes);
        // This is a copy of the queued bytes, so wiping it leaves the writer's own intact.
        sodium_memzero(made->data(), made->size());
        return ok ? KeyState::Good : KeyState::Bad;
    }
    // O_NOFOLLOW makes a symbolic link fail to open, and O_NONBLOCK keeps a FIFO by this name from
    // hanging the open before fstat can turn it away.
    const int fd = ::open(keyPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? KeyState::Missing : KeyState::Bad;
    struct stat st {};
    // The spare byte exposes a file that is too long: it reads as kKeySize + 1 and is refused
    // instead of being cut to fit.
    unsigned char buf[kKeySize + 1];
    ssize_t got = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Takes away access for group and others, so 0644 becomes 0600.
        if ((st.st_mode & 077) != 0) ::fchmod(fd, 0600);
        got = ::read(fd, buf, sizeof buf);
    }
    ::close(fd);
    const bool ok = got == static_cast<ssize_t>(kKeySize);
    if (ok) std::copy(buf, buf + kKeySize, key.bytes);
    sodium_memzero(buf, sizeof buf);
    return ok ? KeyState::Good : KeyState::Bad;
}

// The key goes to the writer, which writes it whole to a private temporary file and puts it in
// place without replacing anything, so a reader never sees half a key; until then reads of the
// key find it on its way.
bool makeKey(const std::filesystem::path& keyPath, Key& key) {
    // The caller can encrypt with the key at once. The returned true means the key is queued, not
    // that it is on disk.
    randombytes_buf(key.bytes, kKeySize);
    save_queue(keyPath, std::string(reinterpret_cast<const char*>(key.bytes), kKeySize),
               SaveMode::NoReplace);
    return true;
}

// A key file that cannot be used is kept aside (it may still be recovered by hand) and
// replaced by a new key; files sealed with the old one then load as unreadable.
bool keyForSaving(const std::filesystem::path& keyPath, Key& key) {
    switch (readKey(keyPath, key)) {
        case KeyState::Good: return true;
        case KeyState::Missing: return makeKey(keyPath, key);
        // The old file must be gone first, as the new key is saved with NoReplace. An empty name
        // means the move failed, and then no key is made.
        case KeyState::Bad: return !file_move_aside(keyPath).empty() && makeKey(keyPath, key);
    }
    return false;
}

void putU32(std::string& out, uint32_t v) {
    // Lowest byte first whatever the machine's own order: 258 becomes 02 01 00 00.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void putU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void putText(std::string& out, const std::string& s) {
    putU32(out, static_cast<uint32_t>(s.size()));
    out += s;
}

// Entries as: key length, key, tag, then 8 bytes of number or a length and text.
std::string encode(const StoreMap& map) {
    // The map yields each key once and in sorted order. A single entry "a" with a number takes 4 +
    // 1 + 1 + 8 = 14 bytes.
    std::string out;
    for (const auto& [k, v] : map) {
        putText(out, k);
        if (const double* d = std::get_if<double>(&v)) {
            out += kNumberTag;
            // Storing the bit pattern brings the number back exactly, with no rounding through
            // text.
            putU64(out, std::bit_cast<uint64_t>(*d));
        } else {
            out += kTextTag;
            putText(out, std::get<std::string>(v));
        }
    }
    return out;
}

// Reads encode's format with a bounds check before each step. pos_ never passes the end, so size
// minus pos_ cannot wrap. A failed read may already have moved pos_, so the caller has to give up.
class Reader {
public:
    explicit Reader(std::string_view data) : data_(data) {}
    bool done() const { return pos_ == data_.size(); }
    bool u64(uint64_t& v, int bytes = 8) {
        if (data_.size() - pos_ < static_cast<size_t>(bytes)) return false;
        v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= uint64_t(static_cast<unsigned char>(data_[pos_ + i])) << (8 * i);
        pos_ += bytes;
        return true;
    }
    bool byte(char& c) {
        if (done()) return false;
        c = data_[pos_++];
        return true;
    }
    bool text(std::string& s) {
        uint64_t n = 0;
        // The length is compared with what is left, not added to pos_, so a huge value cannot
        // overflow.
        if (!u64(n, 4) || data_.size() - pos_ < n) return false;
        s.assign(data_.substr(pos_, n));
        pos_ += n;
        return true;
    }

private:
    std::string_view data_;
    size_t pos_ = 0;
};

// On false the map may hold the entries read so far; unseal clears it.
bool decode(std::string_view data, StoreMap& map) {
    Reader in(data);
    while (!in.done()) {
        std::string key;
        char tag = 0;
        // A repeated key is refused, since encode cannot produce one.
        if (!in.text(key) || !in.byte(tag) || map.count(key)) return false;
        if (tag == kNumberTag) {
            uint64_t bits = 0;
            if (!in.u64(bits)) return false;
            map.emplace(std::move(key), std::bit_cast<double>(bits));
        } else if (tag == kTextTag) {
            std::string text;
            if (!in.text(text)) return false;
            map.emplace(std::move(key), std::move(text));
        } else {
            return false;
        }
    }
    return true;
}

bool unseal(const std::string& sealed, const Key& key, StoreMap& map) {
    // At least 29 + 16 = 45 bytes are needed; without this test the subtractions below could wrap.
    if (sealed.size() < kHeaderSize + crypto_secretbox_MACBYTES ||
        sealed.compare(0, kMagic.size(), kMagic) != 0)
        return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data() + kMagic.size());
    const auto* cipher = reinterpret_cast<const unsigned char*>(sealed.data() + kHeaderSize);
    const size_t cipherLen = sealed.size() - kHeaderSize;
    std::string plain(cipherLen - crypto_secretbox_MACBYTES, '\0');
    // decode runs only when the authentication tag matches, so it sees just what was sealed under
    // this key.
    bool ok = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), cipher,
                                         cipherLen, nonce, key.bytes) == 0 &&
              decode(plain, map);
    sodium_memzero(plain.data(), plain.size());
    if (!ok) map.clear();
    return ok;
}

}  // namespace

ProtectedStore::ProtectedStore(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {}

// The result starts as Missing, so a refused name or a failed sodium_init reports that too, with
// no file touched.
ProtectedStore::LoadResult ProtectedStore::load(const std::string& fileName) const {
    LoadResult result;
    if (!validFileName(fileName) || sodium_init() < 0) return result;
    const FileBytes file = file_read_limited(dir_ / fileName, kProtectedFileLimit);
    if (file.status == FileStatus::Missing) return result;
    // From here on every early end counts as Unreadable until unseal has succeeded.
    result.status = LoadStatus::Unreadable;
    Key key;
    if (file.status == FileStatus::Ok && readKey(dir_ / kKeyFileName, key) == KeyState::Good &&
        unseal(file.bytes, key, result.map)) {
        result.status = LoadStatus::Ok;
        return result;
    }
    // Also reached when only the key is missing or bad. Moving the file keeps its bytes from being
    // overwritten by a later save under the same name.
    result.asideName = file_move_aside(dir_ / fileName);
    return result;
}

// Calling sodium_init each time is fine: it returns 1 when already set up, and only a negative
// value is a failure.
bool ProtectedStore::save(const std::string& fileName, const StoreMap& map) const {
    if (!validFileName(fileName) || sodium_init() < 0) return false;
    Key key;
    if (!keyForSaving(dir_ / kKeyFileName, key)) {
        save_failure_report({dir_ / fileName, "the store's key cannot be read or made"});
        return false;
    }
    std::string plain = encode(map);
    // Sized up front because encryption writes in place behind the header: 14 plain bytes give 29
    // + 16 + 14 = 59.
    std::string sealed(kHeaderSize + crypto_secretbox_MACBYTES + plain.size(), '\0');
    std::copy(kMagic.begin(), kMagic.end(), sealed.begin());
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data() + kMagic.size());
    // A nonce must not repeat under one key. At 24 bytes random ones will not collide in practice,
    // and it is stored unencrypted because unseal needs it.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(sealed.data() + kHeaderSize),
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                          nonce, key.bytes);
    sodium_memzero(plain.data(), plain.size());
    save_queue(dir_ / fileName, std::move(sealed));
    return true;
}

// A save still with the writer counts as existing. symlink_status looks at the name itself, so a
// link to nowhere counts too.
bool ProtectedStore::exists(const std::string& fileName) const {
    std::error_code ec;
    return validFileName(fileName) &&
           (save_pending(dir_ / fileName) ||
            std::filesystem::exists(std::filesystem::symlink_status(dir_ / fileName, ec)));
}

}  // namespace fortivo
