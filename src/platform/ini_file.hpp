#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/save_writer.hpp"

namespace fortivo {

// What reading a file found: its bytes, no file at all, or a file that exists and cannot be
// read (no access, not a regular file, larger than the limit).
enum class FileStatus { Ok, Missing, Unreadable };
struct FileBytes {
    FileStatus status = FileStatus::Missing;
    std::string bytes;
};

// The largest INI or list file read; a longer one is unreadable.
inline constexpr std::size_t kIniFileLimit = std::size_t{4} << 20;

// Opens without blocking (a FIFO never stalls the caller), accepts regular files only and
// reads at most `limit` bytes. Without `followLink`, a link is unreadable, never followed.
FileBytes file_read_limited(const std::filesystem::path& path, std::size_t limit,
                            bool followLink = true);

// Renames an unreadable file to "<name>.unreadable-<n>" with the first free n, never
// replacing a file; returns the new file name, or "" when it could not be moved.
std::string file_move_aside(const std::filesystem::path& path);

// Every file the app writes reaches its place through a temporary file beside it named
// "NAME.tmp-PID-HEX" (saves, downloads, pictures checked before they enter a cache), so that
// one start-up clean-up finds what a killed run left. Opens a new one for writing (0600), or
// returns -1.
int temp_file_open(const std::filesystem::path& target, std::filesystem::path& tmp);
// A fresh name of that pattern for `target`, not yet taken.
std::filesystem::path temp_file_name(const std::filesystem::path& target);

// Creates the data folder 0700, or tightens it to 0700 when it is looser and the user's own.
bool data_folder_prepare(const std::filesystem::path& dir);
// Removes the temporary files of saves and downloads killed midway ("NAME.tmp-PID-HEX" whose
// process no longer runs, or older than an hour) in the data folder and its own folders
// (links are not followed); returns how many went.
int data_folder_remove_stale_temps(const std::filesystem::path& dir);

// A section/key file opened, read or written, and closed within one event.
// A read never creates the file; close() hands an atomic save to the writer when something was
// written (a read sees it at once), and a file that was never closed is saved the same way when
// destroyed. Section and key names
// are matched without regard to ASCII case. A file that exists but cannot be read reads as
// empty and is never saved over.
class IniFile {
public:
    explicit IniFile(std::filesystem::path path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    std::string readString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // Non-numeric text reads as the default; never throws.
    double readReal(const std::string& section, const std::string& key, double def) const;
    bool sectionExists(const std::string& section) const;
    // Section names in file order.
    std::vector<std::string> sections() const;
    FileStatus status() const;
    bool keyExists(const std::string& section, const std::string& key) const;

    void writeString(const std::string& section, const std::string& key, const std::string& value);
    // Whole values are written without a decimal point.
    void writeReal(const std::string& section, const std::string& key, double value);
    void deleteKey(const std::string& section, const std::string& key);
    void deleteSection(const std::string& section);

    // Saves when changed; returns false when the save is refused at once (the old file is then
    // intact). A save that fails on the writer is reported through save_failure_report.
    bool close();

    // The escaped form of a value and its reading, as stored in the file. Escaped values
    // start with a backslash and a tilde and use backslash sequences; plain values never
    // hold a backslash.
    static std::string escapeValue(const std::string& value);
    static std::string unescapeValue(const std::string& stored);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Write a temporary file in the same folder, flush and fsync it, rename it over the
// target (NoReplace: only where no file is), fsync the folder. Returns false, leaving the
// target as it was, on any failure. The writer's steps; the app hands saves to save_queue.
bool atomic_save(const std::filesystem::path& target, const std::string& bytes,
                 SaveMode mode = SaveMode::Replace);

// A save that failed: the file and why. Every failed save reports into one queue for the
// process, from whatever thread it ran on; the frame thread takes them once a frame.
struct SaveFailure {
    std::filesystem::path file;
    std::string reason;
};
void save_failure_report(SaveFailure failure);
std::vector<SaveFailure> save_failures_take();

// Test aid: makes the next atomic_save fail at the given step (1 write, 2 fsync, 3 rename).
void atomic_save_fail_next(int step);

// These, file_read_limited and file_move_aside see a save still on its way to the writer as
// the file's content; a delete drops such saves.
bool file_exists(const std::filesystem::path& path);
bool file_delete(const std::filesystem::path& path);
// The first line of a text file without its line break; "" when missing.
std::string file_first_line(const std::filesystem::path& path);
// The whole of a regular file up to kIniFileLimit; "" when missing or unreadable.
std::string file_read_all(const std::filesystem::path& path);

}  // namespace fortivo
