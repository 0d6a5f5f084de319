#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services.hpp"

namespace fortivo {

// The local notification service of a machine that has none: the schedule lives in a file of
// the data folder, saved whole and atomically at every change, so that it outlasts the app as
// a device's schedule does. Ids are never reused: the next one is kept with the schedule.
class FileNotifications : public LocalNotifications {
public:
    static constexpr const char* kFile = "NotificheLocali_1.ini";

    // A schedule file that cannot be read (not a regular file, too large, no access) is moved
    // aside at the first use, with its line in `log`, and a new one is made.
    explicit FileNotifications(std::filesystem::path dataFolder, Log* log = nullptr);
    int schedule(const DateTime& when, const std::string& title, const std::string& body,
                 const std::string& tag) override;
    std::vector<Entry> scheduled() const override;
    void cancel(int id) override;
    std::vector<Entry> takeDue(const DateTime& now) override;

private:
    // The file is read at the first use: the data folder may not exist yet when this is built.
    void load() const;
    void save() const;
    std::filesystem::path file_;
    Log* log_ = nullptr;
    mutable bool loaded_ = false;
    mutable std::vector<Entry> entries_;
    mutable int nextId_ = 1;
};

}  // namespace fortivo
