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

private:
    void queueRegistration();
    std::filesystem::path folder_;
    std::string id_;
    int countdown_ = -1;
    std::deque<AsyncReply> queue_;
};

}  // namespace fortivo
