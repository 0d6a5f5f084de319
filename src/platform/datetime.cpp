/*
 * Converts calendar fields to seconds since 1970-01-01 00:00:00 and back, without time zones or
 * leap seconds, and builds text parsing and the choice of due notifications on that count. Both
 * directions pass through a day number reckoned in 400-year eras of 146097 days that start on 1
 * March.
 */
#include "datetime.hpp"

#include <algorithm>
#include <cstdio>

namespace fortivo {

std::int64_t days_from_civil(int y, int m, int d) {
    // January and February count as the end of the year before, so a leap day is the last day of
    // its year and shifts no other month.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const unsigned doy = (153u * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2u) / 5u +
                         static_cast<unsigned>(d) - 1u;
    const unsigned doe = yoe * 365u + yoe / 4u - yoe / 100u + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

DateTime datetime_from_seconds(std::int64_t secs) {
    std::int64_t days = secs / 86400;
    std::int64_t rem = secs % 86400;
    // Division truncates towards zero, so times before 1970 need a step back: -1 becomes day -1,
    // second 86399.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    DateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    // The remainder lies between -6 and 6; adding 11 keeps it positive. Day 0 gives 4, with Sunday
    // as 0.
    t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return t;
}

std::int64_t seconds_from_datetime(const DateTime& t) {
    return days_from_civil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 +
           t.second;
}

std::optional<DateTime> parse_datetime(const std::string& text) {
    DateTime t;
    char tail = 0;
    // Text after the seconds fills tail and makes the count 7, so only exactly six conversions
    // pass.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6)
        return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    // A day the month does not have (30 February) is refused, never carried into the next.
    const DateTime d = datetime_from_seconds(seconds_from_datetime(t));
    // 2023-02-30 comes back as 2 March and is refused here.
    if (d.year != t.year || d.month != t.month || d.day != t.day) return std::nullopt;
    // d is returned because it also carries the weekday, which the text does not give.
    return d;
}

std::vector<LocalNotifications::Entry> take_due_entries(std::vector<LocalNotifications::Entry>& entries,
                                                        const DateTime& now) {
    const std::int64_t t = seconds_from_datetime(now);
    std::vector<LocalNotifications::Entry> due;
    std::erase_if(entries, [&](const LocalNotifications::Entry& e) {
        if (seconds_from_datetime(e.when) > t) return false;
        due.push_back(e);
        return true;
    });
    // Entries due at the same second keep the order they had in the list.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return seconds_from_datetime(a.when) < seconds_from_datetime(b.when);
    });
    return due;
}

}  // namespace fortivo
