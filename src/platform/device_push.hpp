#pragma once
#include <deque>
#include <filesystem>
#include <string>

#include "platform/services.hpp"

namespace fortivo {

// The remote push service of a machine that has none: a registration id made once from the
// secure random source and kept in the data folder, reported unasked at every app start,
// a second of frames after it, as a device's service answers a moment after launch.
class DevicePush : public RemotePush {
public:
    static constexpr const char* kIdFile = "RegistrazionePush_1.txt";
    static constexpr int kReportAfterPolls = 30;

    explicit DevicePush(std::filesystem::path dataFolder);
    void registerDevice() override;
    std::string registrationId() const override { return id_; }
    void poll(std::vector<AsyncReply>& out) override;
    void appStarted() override { countdown_ = kReportAfterPolls; }
    void receive(const std::string& data) override;

    // Pushes from outside the app: one file a push in the data folder's kInbox, holding the
    // push's data text, read and removed once a second. Only regular files of the user's own,
    // at most kMostBytes, count; a name starting with "." or ending in ".tmp" is a file still
    // being written and waits.
    static constexpr const char* kInbox = "push-inbox";
    static constexpr int kInboxEveryPolls = 30;
    static constexpr std::size_t kMostBytes = 4096;
    static constexpr int kMostFilesAPoll = 16;  // pushes taken at one reading; the rest wait
    void watchInbox();

private:
    void queueRegistration();
    void readInbox();
    std::filesystem::path folder_;
    std::string id_;
    int countdown_ = -1;
    bool inbox_ = false;
    int inboxPolls_ = 0;
    std::deque<AsyncReply> queue_;
};

}  // namespace fortivo
