/*
 * Tests whether the content folder is complete, whether the data folder can be written, and
 * whether this run is alone on it. The two checks stand apart and answer with an empty text or the
 * reason for the first failure found. The lock instead keeps its outcome in the object: a
 * descriptor when held, otherwise the reason, with another run told apart from other errors.
 */
#include "folders.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "ini_file.hpp"

namespace fortivo {

namespace {
constexpr const char* kProbeFile = ".fortivo-write-probe";

std::string errno_text(int e) { return std::strerror(e); }

// A listed path stays inside the folder.
bool inside(const std::string& p) {
    // Two dots in a row are refused anywhere, so "a..b" fails as "../a" does.
    return !p.empty() && p.front() != '/' && p.find("..") == std::string::npos;
}
}  // namespace

std::string content_folder_check(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return "it is not a folder that can be read";
    const FileBytes list = file_read_limited(dir / kContentListFile, kIniFileLimit);
    if (list.status != FileStatus::Ok)
        return std::string("it has no list of the app's files (") + kContentListFile + ")";
    std::istringstream in(list.bytes);
    int listed = 0;
    for (std::string line; std::getline(in, line);) {
        // A line "  art/a.png # main" becomes "art/a.png"; a listed name therefore cannot hold a
        // '#'.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        while (!line.empty() && line.front() == ' ') line.erase(0, 1);
        if (line.empty()) continue;
        if (!inside(line)) return kContentListFile + std::string(" names ") + line + ", outside it";
        if (!std::filesystem::is_regular_file(dir / line, ec)) return "it lacks " + line;
        ++listed;
    }
    if (listed == 0) return kContentListFile + std::string(" lists no file");
    return "";
}

namespace {
std::string probe_once(const std::filesystem::path& probe) {
    // ENOENT is the usual case: no probe was left.
    if (::unlink(probe.c_str()) != 0 && errno != ENOENT) return errno_text(errno);
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return errno_text(errno);
    const bool written = ::write(fd, "1", 1) == 1 && save_fsync(fd) == 0;
    // Kept now, because close and unlink may change errno.
    const int writeErrno = errno;
    ::close(fd);
    if (::unlink(probe.c_str()) != 0 && errno != ENOENT) return errno_text(errno);
    return written ? "" : errno_text(writeErrno);
}
}  // namespace

// On the save writer, as every durable step is.
std::string data_folder_probe(const std::filesystem::path& dir) {
    std::string why;
    // The reason is filled in by reference, so this relies on the job having run when the call
    // returns.
    save_writer_run([&] { why = probe_once(dir / kProbeFile); });
    return why;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A folder that cannot be written still shows whether another run holds its lock.
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) {
        reason_ = errno_text(errno);
        return;
    }
    // LOCK_NB fails at once instead of waiting for the other run to end.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    const int e = errno;
    ::close(fd_);
    fd_ = -1;
    busy_ = e == EWOULDBLOCK;
    reason_ = busy_ ? "another run of the app uses it" : errno_text(e);
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the lock; the file itself stays for the next run.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace fortivo
