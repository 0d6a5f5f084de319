/*
 * Holds the notification schedule in memory and mirrors it in an ini file, one section an entry,
 * named by its id. The scheduling, listing, cancelling and due calls run load() first; it reads
 * the file once, and from then on the vector and the id counter are the working copy. Calls that
 * change the list end in save(), which rewrites the sections and passes them on through
 * IniFile::close().
 */
#include "file_notifications.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/datetime.hpp"
#include "platform/ini_file.hpp"

namespace fortivo {

namespace {
// Not digits, so entry_id gives 0 for it and load() does not take it for an entry.
constexpr const char* kInfo = "Schedule";
constexpr const char* kNext = "NextId";

std::string when_text(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

// A section name is an entry's id: digits only, above 0.
int entry_id(const std::string& section) {
    // Nine digits at most, so atoi stays inside an int.
    if (section.empty() || section.size() > 9) return 0;
    for (char c : section)
        if (c < '0' || c > '9') return 0;
    return std::atoi(section.c_str());
}
}  // namespace

FileNotifications::FileNotifications(std::filesystem::path dataFolder, Log* log)
    : file_(std::move(dataFolder) / kFile), log_(log) {}

void FileNotifications::load() const {
    if (loaded_) return;
    loaded_ = true;
    // Must come before the IniFile: one built on an unreadable file refuses to save, so the
    // schedule could not be kept.
    if (file_read_limited(file_, kIniFileLimit).status == FileStatus::Unreadable) {
        const std::string aside = file_move_aside(file_);
        if (log_) log_->write({"FILE ILLEGGIBILE", kFile, aside.empty() ? "NON SPOSTATO" : "SPOSTATO IN " + aside});
    }
    IniFile ini(file_);
    int highest = 0;
    for (const std::string& s : ini.sections()) {
        const int id = entry_id(s);
        if (id <= 0) continue;
        const auto when = parse_datetime(ini.readString(s, "when", ""));
        // An entry that cannot fire, or that lost its tag (a file cut short) and so could
        // never be cancelled, is dropped at the next save.
        if (!when || ini.readString(s, "tag", "").empty()) continue;
        entries_.push_back({id, *when, ini.readString(s, "title", ""), ini.readString(s, "body", ""),
                            ini.readString(s, "tag", "")});
        highest = std::max(highest, id);
    }
    const double next = ini.readReal(kInfo, kNext, 1);
    // Kept entries 3 and 7 with a stored counter of 5 give max(1, 8, 5) = 8. A counter of 1e9 or
    // more is ignored.
    nextId_ = std::max({1, highest + 1, next < 1e9 ? static_cast<int>(next) : 1});
}

void FileNotifications::save() const {
    IniFile ini(file_);
    // Clears cancelled and fired entries too; sections() returns copies, so the loop may delete as
    // it goes.
    for (const std::string& s : ini.sections()) ini.deleteSection(s);
    ini.writeReal(kInfo, kNext, nextId_);
    for (const Entry& e : entries_) {
        const std::string s = std::to_string(e.id);
        ini.writeString(s, "when", when_text(e.when));
        ini.writeString(s, "title", e.title);
        ini.writeString(s, "body", e.body);
        ini.writeString(s, "tag", e.tag);
    }
    ini.close();
}

int FileNotifications::schedule(const DateTime& when, const std::string& title,
                                const std::string& body, const std::string& tag) {
    load();
    const int id = nextId_++;
    entries_.push_back({id, when, title, body, tag});
    save();
    return id;
}

std::vector<LocalNotifications::Entry> FileNotifications::scheduled() const {
    load();
    return entries_;
}

void FileNotifications::cancel(int id) {
    load();
    // An unknown id leaves the file untouched.
    if (std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0) save();
}

std::vector<LocalNotifications::Entry> FileNotifications::takeDue(const DateTime& now) {
    load();
    std::vector<Entry> due = take_due_entries(entries_, now);
    if (!due.empty()) save();
    return due;
}

}  // namespace fortivo
