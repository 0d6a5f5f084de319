/*
 * Keeps settings in ini files and supplies the file steps for reading, replacing, moving and
 * cleaning up files in the data folder. An IniFile loads its file when built, answers from memory
 * and, on close, hands the full text to the save queue if something changed. Reads look for a save
 * still waiting before they open the disk file, so a caller sees its own latest write. atomic_save
 * goes through a temporary file, fsync and rename, and failures collect in one list behind a mutex
 * until save_failures_take empties it.
 */
#include "platform/ini_file.hpp"

// UTF-8 is kept byte for byte, so no wide-character build (and no ICU) is needed; the
// template bodies are compiled here, in the one file that uses them.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <fcntl.h>
#include <signal.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <system_error>

namespace fortivo {

namespace {

// Every escaped value starts with the escape character, and a plain value never holds
// one, so no plain value can be mistaken for an escaped one.
constexpr char kEscape = '\\';
// The '~' tells an escaped value from a plain one with a backslash in it, say one typed by hand,
// which is read back unchanged.
constexpr std::string_view kEscapedPrefix = "\\~";

// Test-only: the step at which the next atomic_save fails (0: none).
std::atomic<int> testOnlyFailNextSaveStep{0};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool needsEscape(const std::string& v) {
    // front() and back() below need at least one character.
    if (v.empty()) return false;
    if (v.front() == '[' || isBlank(v.front()) || isBlank(v.back())) return true;
    for (unsigned char c : v) {
        // A quote forces escaping because unescapeValue strips a surrounding pair from plain
        // values; "a" in quotes would come back without them.
        if (c == '\n' || c == '\r' || c == '"' || c == kEscape || c == '\0') return true;
    }
    return false;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Section and key names are written as they are, so a name that would break the file
// layout is refused.
bool validName(const std::string& name, bool isSection) {
    // The reader trims blanks around names, so such a name would not be found again.
    if (!name.empty() && (isBlank(name.front()) || isBlank(name.back()))) return false;
    for (char c : name) {
        if (c == '\n' || c == '\r' || c == '\0') return false;
        // The first ']' would end a section header, and the first '=' would end a key.
        if (isSection ? c == ']' : c == '=') return false;
    }
    if (isSection) return true;
    // A key line that begins with one of these would be read as a section or a comment. An empty
    // section name is allowed, an empty key is not.
    return !name.empty() && name.front() != '[' && name.front() != ';' && name.front() != '#';
}

std::string formatReal(double value) {
    if (value == 0) return "0";  // also turns -0 into 0
    // Room for the largest double in fixed form, 309 digits and a sign.
    char buf[400];
    // Whole numbers are written without an exponent, so 1e21 becomes a 1 and 21 zeros; others take
    // the shortest text that reads back to the same value, such as 0.1. Infinity and NaN come out
    // as words, which parseReal refuses.
    const bool whole = std::isfinite(value) && value == std::trunc(value);
    const auto res = whole ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                           : std::to_chars(buf, buf + sizeof buf, value);
    return res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("0");
}

bool parseReal(const std::string& text, double& out) {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    // from_chars does not accept a leading plus.
    if (b < e && text[b] == '+') ++b;
    if (b == e) return false;
    double v = 0;
    const auto res = std::from_chars(text.data() + b, text.data() + e, v);
    // The number must fill the text, so "12abc" is refused. On failure the caller's value is left
    // as it was.
    if (res.ec != std::errc() || res.ptr != text.data() + e || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool writeAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take just part of the bytes; the loop goes on from there.
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes a rename durable: the new name is an entry of the folder, which the file's own fsync need
// not cover.
bool fsyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = save_fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Renames without ever replacing an existing file; errno is EEXIST when `to` exists.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two mean the kernel or the file system lacks the flag; other errors, EEXIST among
    // them, are final.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // link fails with EEXIST when the target exists, so the promise holds here too. Until the
    // unlink the file has both names.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}
}  // namespace

std::string IniFile::escapeValue(const std::string& value) {
    if (!needsEscape(value)) return value;
    // A value of a, line break, b, blank is stored as \~a\nb\s.
    std::string out(kEscapedPrefix);
    for (size_t i = 0; i < value.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '"': out += "\\\""; break;
            case ' ':
                // The reader trims blanks at the end of a line.
                out += (i + 1 == value.size()) ? "\\s" : " ";
                break;
            default:
                // Other control bytes become hex, so byte 1 is written \x01. Bytes from 0x80 up
                // are parts of UTF-8 characters and pass unchanged.
                if (c < 0x20 || c == 0x7f) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

std::string IniFile::unescapeValue(const std::string& stored) {
    if (stored.compare(0, kEscapedPrefix.size(), kEscapedPrefix) != 0) {
        // A plain value in quotes loses one pair. The size test keeps a lone quote from counting
        // as both ends.
        if (stored.size() >= 2 && stored.front() == '"' && stored.back() == '"')
            return stored.substr(1, stored.size() - 2);
        return stored;
    }
    std::string out;
    for (size_t i = kEscapedPrefix.size(); i < stored.size(); ++i) {
        const char c = stored[i];
        // A backslash that ends the value has nothing to escape and is kept.
        if (c != kEscape || i + 1 == stored.size()) {
            out += c;
            continue;
        }
        const char n = stored[++i];
        switch (n) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case 's': out += ' '; break;
            case 'x': {
                // Both digits are checked against the end first, so a cut value such as \x4 is not
                // read past its end.
                const int hi = i + 1 < stored.size() ? hexDigit(stored[i + 1]) : -1;
                const int lo = i + 2 < stored.size() ? hexDigit(stored[i + 2]) : -1;
                if (hi >= 0 && lo >= 0) {
                    out += static_cast<char>(hi * 16 + lo);
                    i += 2;
                } else {
                    // The characters after the x were not consumed, so the next rounds copy them
                    // as they are.
                    out += "\\x";
                }
                break;
            }
            default:  // unknown sequences are kept as written
                out += kEscape;
                out += n;
        }
    }
    return out;
}

struct IniFile::Impl {
    std::filesystem::path path;
    // UTF-8 on, repeated keys off, multi-line values off: a key has one value on one line, which
    // is why line breaks are escaped.
    CSimpleIniA ini{true, false, false};
    FileStatus status = FileStatus::Missing;
    // Set by writes and deletions that altered something; without it close() saves nothing.
    bool changed = false;
    bool closed = false;
};

IniFile::IniFile(std::filesystem::path path) : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(path);
    impl_->ini.SetSpaces(false);
    // The library leaves quotes in the value, and unescapeValue deals with them.
    impl_->ini.SetQuotes(false);
    const FileBytes file = file_read_limited(impl_->path, kIniFileLimit);
    impl_->status = file.status;
    // A missing, empty or unreadable file leaves the store empty, so reads give their defaults;
    // the status tells the cases apart.
    if (!file.bytes.empty()) impl_->ini.LoadData(file.bytes.data(), file.bytes.size());
}

// A file left open at the end of an event is saved as if closed.
IniFile::~IniFile() {
    if (!impl_->closed) close();
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    // The null default tells an absent key from one with an empty value.
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return v ? unescapeValue(v) : def;
}

double IniFile::readReal(const std::string& section, const std::string& key, double def) const {
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    double out = def;
    if (v && parseReal(unescapeValue(v), out)) return out;
    return def;
}

bool IniFile::sectionExists(const std::string& section) const {
    return impl_->ini.GetSection(section.c_str()) != nullptr;
}

std::vector<std::string> IniFile::sections() const {
    CSimpleIniA::TNamesDepend names;
    impl_->ini.GetAllSections(names);
    // Puts the names in the order they were loaded.
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& n : names) out.emplace_back(n.pItem);
    return out;
}

FileStatus IniFile::status() const { return impl_->status; }

bool IniFile::keyExists(const std::string& section, const std::string& key) const {
    return impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
}

void IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value) {
    // A refused name drops the write without a report.
    if (!validName(section, true) || !validName(key, false)) return;
    const std::string stored = escapeValue(value);
    const char* old = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    // Compared in stored form. Writing the same value again does not mark the file changed, so it
    // causes no save.
    if (old && stored == old) return;
    impl_->ini.SetValue(section.c_str(), key.c_str(), stored.c_str());
    impl_->changed = true;
}

void IniFile::writeReal(const std::string& section, const std::string& key, double value) {
    writeString(section, key, formatReal(value));
}

void IniFile::deleteKey(const std::string& section, const std::string& key) {
    if (impl_->ini.Delete(section.c_str(), key.c_str())) impl_->changed = true;
}

void IniFile::deleteSection(const std::string& section) {
    // A null key removes the whole section.
    if (impl_->ini.Delete(section.c_str(), nullptr)) impl_->changed = true;
}

bool IniFile::close() {
    // Set first, so the destructor does not close again. Writes made after this need another
    // close() to be saved.
    impl_->closed = true;
    if (!impl_->changed) return true;
    // Cleared before the outcome is known: a failure is reported once, and a further close()
    // without new changes does nothing and returns true.
    impl_->changed = false;
    // What could not be read is not known, so it is never replaced.
    if (impl_->status == FileStatus::Unreadable) {
        save_failure_report({impl_->path, "the file there cannot be read, so it is kept"});
        return false;
    }
    std::string bytes;
    if (impl_->ini.Save(bytes) < 0) {
        save_failure_report({impl_->path, "the settings cannot be written out"});
        return false;
    }
    save_queue(impl_->path, std::move(bytes));
    // True means the bytes were handed to the queue, not that they are on disk.
    return true;
}

namespace {
// Built on first use, so a report made during static initialisation finds it ready; the list below
// works the same way.
std::mutex& saveFailuresMutex() {
    static std::mutex m;
    return m;
}
std::vector<SaveFailure>& saveFailures() {
    static std::vector<SaveFailure> v;
    return v;
}
}  // namespace

void save_failure_report(SaveFailure failure) {
    std::lock_guard lock(saveFailuresMutex());
    saveFailures().push_back(std::move(failure));
}

std::vector<SaveFailure> save_failures_take() {
    std::lock_guard lock(saveFailuresMutex());
    // Swaps in an empty list under the lock, so a failure is handed out once.
    return std::exchange(saveFailures(), {});
}

bool atomic_save(const std::filesystem::path& target, const std::string& bytes, SaveMode mode) {
    // Reading the step also clears it, so an injected failure hits one save.
    const int failStep = testOnlyFailNextSaveStep.exchange(0);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    auto report = [&](const char* step, int e) {
        save_failure_report({target, std::string(step) + ": " + std::strerror(e)});
        return false;
    };
    std::filesystem::path tmp;
    // The temporary file sits beside the target, because rename cannot cross file systems.
    const int fd = temp_file_open(target, tmp);
    if (fd < 0) return report("temporary file", errno);
    auto fail = [&](bool stillOpen, const char* step) {
        // An injected failure reads as an input/output error.
        const int e = failStep != 0 ? EIO : errno;
        if (stillOpen) ::close(fd);
        ::unlink(tmp.c_str());
        return report(step, e);
    };
    if (failStep == 1 || !writeAll(fd, bytes)) return fail(true, "write");
    // The bytes must be on disk before the rename, or a power cut could leave the target's name on
    // an incomplete file.
    if (failStep == 2 || save_fsync(fd) != 0) return fail(true, "fsync");
    // After a failed close the descriptor is not closed again, since its number may already be in
    // use elsewhere.
    if (::close(fd) != 0) return fail(false, "close");
    // Other than in Replace mode an existing target makes this fail, and the temporary file is
    // removed.
    const bool placed = failStep != 3 && (mode == SaveMode::Replace
                                              ? ::rename(tmp.c_str(), target.c_str()) == 0
                                              : renameNoReplace(tmp, target));
    if (!placed) return fail(false, "rename");
    // The new file is in place; a failed folder sync cannot bring the old one back, so
    // the save counts as done.
    fsyncFolder(folder);
    return true;
}

// On success the caller owns both the descriptor and the file named by tmp, and must close the one
// and rename or remove the other.
int temp_file_open(const std::filesystem::path& target, std::filesystem::path& tmp) {
    if (sodium_init() < 0) return -1;
    for (int attempt = 0; attempt < 8; ++attempt) {
        char suffix[32];
        // tempFileName parses this shape; change one without the other and leftovers are no longer
        // recognised.
        std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%08x", static_cast<long>(::getpid()),
                      randombytes_random());
        tmp = target;
        tmp += suffix;
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // A name already taken is the one error worth another try. O_EXCL makes the test and the
        // creation one step.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Picks a name and creates nothing, unlike temp_file_open. If eight names in a row are taken, the
// last is returned.
std::filesystem::path temp_file_name(const std::filesystem::path& target) {
    std::filesystem::path tmp;
    for (int attempt = 0; attempt < 8; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%08x", static_cast<long>(::getpid()),
                      sodium_init() < 0 ? 0u : randombytes_random());
        tmp = target;
        tmp += suffix;
        struct stat st {};
        // lstat also sees a link that leads nowhere, so its name counts as taken.
        if (::lstat(tmp.c_str(), &st) != 0) break;
    }
    return tmp;
}

// Step 1 fails the write, 2 the fsync, 3 the rename.
void atomic_save_fail_next(int step) { testOnlyFailNextSaveStep.store(step); }

bool file_exists(const std::filesystem::path& path) {
    // A file whose first save is still waiting already counts as existing.
    if (save_pending(path)) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// A file deleted after a save still waiting stays deleted: the save is dropped.
bool file_delete(const std::filesystem::path& path) {
    // Asked before the cancel, after which the answer would be lost.
    const bool wasPending = save_pending(path).has_value();
    save_cancel(path);
    std::error_code ec;
    // True when a file was removed, or when there was just a waiting save to drop.
    return std::filesystem::remove(path, ec) || wasPending;
}

std::string file_first_line(const std::filesystem::path& path) {
    std::string line = file_read_all(path);
    // Without a line break find gives npos, the largest size, so the whole text stays.
    line.resize(std::min(line.size(), line.find('\n')));
    while (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string file_read_all(const std::filesystem::path& path) {
    // Missing, unreadable and empty files all give an empty text here; callers that must tell them
    // apart use file_read_limited.
    return file_read_limited(path, kIniFileLimit).bytes;
}

FileBytes file_read_limited(const std::filesystem::path& path, std::size_t limit, bool followLink) {
    FileBytes out;
    if (std::optional<std::string> saved = save_pending(path)) {
        // The limit holds for waiting bytes as it does for the disk.
        out.status = saved->size() > limit ? FileStatus::Unreadable : FileStatus::Ok;
        if (out.status == FileStatus::Ok) out.bytes = std::move(*saved);
        return out;
    }
    // O_NONBLOCK keeps the open from hanging on a pipe that has no writer; the type is checked
    // below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                            (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        // ENOTDIR means a part of the path is not a folder, so no file can be there. A refused
        // link counts as unreadable.
        out.status = errno == ENOENT || errno == ENOTDIR ? FileStatus::Missing : FileStatus::Unreadable;
        return out;
    }
    out.status = FileStatus::Unreadable;
    struct stat st {};
    // Asked of the open descriptor, so the file checked is the one read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > limit) {
        ::close(fd);
        return out;
    }
    // The size is checked again while reading: the file may grow meanwhile.
    std::string bytes(std::min(limit, static_cast<std::size_t>(st.st_size)) + 1, '\0');
    // The buffer has one byte more than the size: a file of 100 bytes fills 100 of 101, and the
    // next read returns 0 without growing it.
    std::size_t got = 0;
    bool ok = true;
    while (ok) {
        if (got == bytes.size()) {
            // The buffer grows no further than limit + 1, so a full one of that size proves the
            // file too large.
            if (bytes.size() > limit) {
                ok = false;
                break;
            }
            // With a limit of 1000, a buffer of 101 grows to 202, 404, 808 and then 1001.
            bytes.resize(std::min(limit + 1, bytes.size() * 2));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        else got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // A partial read is dropped whole, and the status stays Unreadable.
    if (!ok || got > limit) return out;
    bytes.resize(got);
    out.status = FileStatus::Ok;
    out.bytes = std::move(bytes);
    return out;
}

namespace {

// "NAME.tmp-PID-HEX", as temp_file_open names its files; the pid is returned.
bool tempFileName(const std::string& name, long& pid) {
    // Parsed from the end, since NAME may hold dashes too: "a.ini.tmp-42-0a1b2c3d" gives pid 42.
    const std::size_t dash = name.rfind('-');
    const std::size_t tag = name.rfind(".tmp-", dash);
    if (dash == std::string::npos || tag == std::string::npos || tag == 0) return false;
    const std::string pidText = name.substr(tag + 5, dash - tag - 5);
    const std::string hex = name.substr(dash + 1);
    if (pidText.empty() || pidText.size() > 10 || hex.empty() || hex.size() > 16) return false;
    for (char c : pidText)
        if (c < '0' || c > '9') return false;
    for (char c : hex)
        if (hexDigit(c) < 0) return false;
    pid = std::atol(pidText.c_str());
    return true;
}

}  // namespace

std::string file_move_aside(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    // What goes aside is the file as last saved.
    save_wait(path);
    // Takes the first free number, so earlier files set aside are kept.
    for (int n = 1; n < 100000; ++n) {
        std::filesystem::path aside = path;
        aside += ".unreadable-" + std::to_string(n);
        if (renameNoReplace(path, aside)) {
            // The folder is captured by copy, as the job may run after this function has returned.
            save_writer_post([folder] { fsyncFolder(folder); });
            return aside.filename().string();
        }
        // Any error but a taken name, such as a missing file, would repeat for the next number.
        if (errno != EEXIST) return "";
    }
    return "";
}

bool data_folder_prepare(const std::filesystem::path& dir) {
    std::filesystem::path part;
    // For a/b/c this tries a, a/b and a/b/c. mkdir fails on those that exist and leaves them as
    // they are; the stat below judges the result.
    for (const auto& piece : dir) {
        part /= piece;
        // A folder made here is the user's alone, whatever the umask.
        if (::mkdir(part.c_str(), 0700) == 0) ::chmod(part.c_str(), 0700);
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // An existing folder of mode 0755 has 055 in the masked bits and is closed to others, if this
    // user owns it.
    if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid()) ::chmod(dir.c_str(), 0700);
    return true;
}

namespace {
int remove_stale_temps_in(const std::filesystem::path& dir, int depth) {
    constexpr std::time_t kStaleSeconds = 3600;
    int removed = 0;
    std::error_code ec;
    // A folder that cannot be opened gives an empty loop and a count of 0.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        struct stat st {};
        // Links are not followed, so the search stays inside the folder.
        if (::lstat(entry.path().c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if (depth > 0) removed += remove_stale_temps_in(entry.path(), depth - 1);
            continue;
        }
        long pid = 0;
        if (!tempFileName(entry.path().filename().string(), pid) || !S_ISREG(st.st_mode)) continue;
        // A save still running in another process keeps its file.
        const bool ownerGone = pid <= 0 || pid > 0x7fffffffL ||
                               (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        // Age also decides, because the pid may since have gone to another process. Signal 0 above
        // sends nothing and just asks whether the process exists; a refusal other than ESRCH
        // counts as alive.
        const bool old = std::time(nullptr) - st.st_mtime > kStaleSeconds;
        if ((ownerGone || old) && ::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}
}  // namespace

// The picture caches are folders of the data folder; nothing of ours lies deeper.
int data_folder_remove_stale_temps(const std::filesystem::path& dir) { return remove_stale_temps_in(dir, 1); }

}  // namespace fortivo
