// The protected-store loader: any file bytes, and any plain text sealed with the folder's
// key (so the entry decoder sees the input too).
#include <sodium.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.hpp"
#include "platform/ini_file.hpp"
#include "platform/protected_store.hpp"

using namespace fortivo;

namespace {

constexpr std::string_view kMagic = "FTVP1";

const std::string& folder_key() {
    static const std::string key = [] {
        ProtectedStore(fuzz::scratch()).save("made-the-key.dat", {});
        save_wait_all();
        return file_read_all(fuzz::scratch() / ".fortivo.key");
    }();
    return key;
}

std::string seal(std::string_view plain) {
    std::string out(kMagic);
    unsigned char nonce[crypto_secretbox_NONCEBYTES] = {};
    out.append(reinterpret_cast<const char*>(nonce), sizeof nonce);
    std::string cipher(plain.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(cipher.data()),
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                          reinterpret_cast<const unsigned char*>(folder_key().data()));
    return out + cipher;
}

// Numbers compare by their bits: a stored NaN comes back as the same NaN.
bool same(const StoreMap& a, const StoreMap& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        if (x.first != y.first || x.second.index() != y.second.index()) return false;
        if (const double* d = std::get_if<double>(&x.second))
            return std::bit_cast<std::uint64_t>(*d) == std::bit_cast<std::uint64_t>(std::get<double>(y.second));
        return x.second == y.second;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (sodium_init() < 0 || folder_key().size() != crypto_secretbox_KEYBYTES) std::abort();
    std::string_view bytes = fuzz::as_text(data, size);
    const bool sealed = !bytes.empty() && (bytes.front() & 1);
    if (!bytes.empty()) bytes.remove_prefix(1);
    fuzz::put(fuzz::scratch() / "p.dat", sealed ? seal(bytes) : std::string(bytes));
    ProtectedStore store(fuzz::scratch());
    const auto loaded = store.load("p.dat");
    if (loaded.status == ProtectedStore::LoadStatus::Ok) {
        // What loads saves and loads again unchanged.
        if (!store.save("p.dat", loaded.map) || !same(store.load("p.dat").map, loaded.map)) std::abort();
        // On disk before the next input is put there behind the writer's back.
        save_wait_all();
    } else if (!loaded.map.empty()) {
        std::abort();
    }
    if (!loaded.asideName.empty()) std::filesystem::remove(fuzz::scratch() / loaded.asideName);
    return 0;
}
