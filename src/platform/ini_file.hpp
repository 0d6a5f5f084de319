#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace fortivo {

// A section/key file opened, read or written, and closed within one event.
// A read never creates the file; close() saves atomically when something was written, and
// a file that was never closed is saved the same way when destroyed. Section and key names
// are matched without regard to ASCII case.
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
    bool keyExists(const std::string& section, const std::string& key) const;

    void writeString(const std::string& section, const std::string& key, const std::string& value);
    // Whole values are written without a decimal point.
    void writeReal(const std::string& section, const std::string& key, double value);
    void deleteKey(const std::string& section, const std::string& key);
    void deleteSection(const std::string& section);

    // Saves when changed; returns false when the save failed (the old file is then intact).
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
// target, fsync the folder. Returns false, leaving the target as it was, on any failure.
bool atomic_save(const std::filesystem::path& target, const std::string& bytes);

// Test aid: makes the next atomic_save fail at the given step (1 write, 2 fsync, 3 rename).
void atomic_save_fail_next(int step);

bool file_exists(const std::filesystem::path& path);
bool file_delete(const std::filesystem::path& path);
// The first line of a text file without its line break; "" when missing.
std::string file_first_line(const std::filesystem::path& path);
std::string file_read_all(const std::filesystem::path& path);

}  // namespace fortivo
