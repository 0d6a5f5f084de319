#include "device_push.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/ini_file.hpp"

namespace fortivo {

namespace {
constexpr int kIdDigits = 64;

bool still_written(const std::string& name) {
    return name.empty() || name[0] == '.' ||
           (name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmp") == 0);
}

enum class Spooled { Push, Refused, Foreign };

// One spooled file, opened without following a link or waiting on a pipe, and judged on what
// was opened, so a file swapped after the listing is not read in its place.
Spooled read_spooled(const std::filesystem::path& file, std::string& data) {
    struct stat st {};
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ::lstat(file.c_str(), &st) == 0 && st.st_uid != ::geteuid() ? Spooled::Foreign
                                                                          : Spooled::Refused;
    Spooled out = Spooled::Refused;
    if (::fstat(fd, &st) == 0 && st.st_uid != ::geteuid()) {
        out = Spooled::Foreign;
    } else if (S_ISREG(st.st_mode) && st.st_size >= 0 &&
               static_cast<std::size_t>(st.st_size) <= DevicePush::kMostBytes) {
        char buf[DevicePush::kMostBytes + 1];
        std::size_t got = 0;
        for (ssize_t n; got < sizeof buf && (n = ::read(fd, buf + got, sizeof buf - got)) > 0;)
            got += static_cast<std::size_t>(n);
        if (got <= DevicePush::kMostBytes) {
            data.assign(buf, got);
            while (!data.empty() && (data.back() == '\n' || data.back() == '\r')) data.pop_back();
            if (!data.empty()) out = Spooled::Push;
        }
    }
    ::close(fd);
    return out;
}

bool plain_id(const std::string& id) {
    if (id.size() != kIdDigits) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

DevicePush::DevicePush(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

// The id is read, or made and saved, when it is first reported: the data folder may not
// exist yet when the service is built.
void DevicePush::queueRegistration() {
    const auto file = folder_ / kIdFile;
    if (id_.empty()) id_ = file_first_line(file);
    if (!plain_id(id_)) {
        static constexpr char kHex[] = "0123456789abcdef";
        id_.clear();
        for (int i = 0; i < kIdDigits; ++i) id_ += kHex[Random::secureRange(0, 15)];
        save_queue(file, id_ + "\n");
    }
    AsyncReply r;
    r.kind = AsyncReply::Kind::Push;
    r.data["type"] = "register";
    r.data["reg_id"] = id_;
    queue_.push_back(std::move(r));
}

void DevicePush::registerDevice() { queueRegistration(); }

void DevicePush::receive(const std::string& data) {
    AsyncReply r;
    r.kind = AsyncReply::Kind::Push;
    r.data["type"] = "remote";
    r.data["data"] = data;
    queue_.push_back(std::move(r));
}

void DevicePush::watchInbox() {
    const auto dir = folder_ / kInbox;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Only a folder of the user's own is made private; a link in its place is never followed.
    struct stat st {};
    if (::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
        ::chmod(dir.c_str(), 0700);
    inbox_ = true;
}

// Files another user placed are left where they are; what is not a push of ours goes.
void DevicePush::readInbox() {
    const auto dir = folder_ / kInbox;
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return;
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!still_written(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    int read = 0;
    for (const std::string& name : names) {
        if (read == kMostFilesAPoll) break;
        std::string data;
        const Spooled s = read_spooled(dir / name, data);
        if (s == Spooled::Foreign) continue;
        std::filesystem::remove(dir / name, ec);
        if (s != Spooled::Push) continue;
        receive(data);
        ++read;
    }
}

void DevicePush::poll(std::vector<AsyncReply>& out) {
    if (countdown_ > 0 && --countdown_ == 0) {
        countdown_ = -1;
        queueRegistration();
    }
    if (inbox_ && ++inboxPolls_ >= kInboxEveryPolls) {
        inboxPolls_ = 0;
        readInbox();
    }
    while (!queue_.empty()) {
        out.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
}

}  // namespace fortivo
