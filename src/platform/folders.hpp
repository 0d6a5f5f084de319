#pragma once
#include <filesystem>
#include <string>

namespace fortivo {

// The file in the content folder that lists, one path a line, the files the app cannot run
// without ('#' starts a comment).
inline constexpr const char* kContentListFile = "required_files.txt";

// "" when the content folder holds its list and every file on it; otherwise one line saying
// what is missing.
std::string content_folder_check(const std::filesystem::path& dir);

// Proves the data folder writable: creates, writes and removes a probe file of a fixed name
// (one that a killed run left is removed first). "" when it could; otherwise the reason.
std::string data_folder_probe(const std::filesystem::path& dir);

// The one run on a data folder: an exclusive lock on a lock file in it, held while this
// object lives (the descriptor is closed on exec, so the processes the app starts do not keep
// it).
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& dir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why the lock is not held: another run holds it (busy) or the file cannot be opened.
    bool busy() const { return busy_; }
    const std::string& reason() const { return reason_; }

    static constexpr const char* kFileName = "fortivo.lock";

private:
    int fd_ = -1;
    bool busy_ = false;
    std::string reason_;
};

}  // namespace fortivo
