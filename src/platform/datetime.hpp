#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services.hpp"

namespace fortivo {

// Calendar arithmetic on local time taken as if it were UTC.
std::int64_t days_from_civil(int y, int m, int d);
DateTime datetime_from_seconds(std::int64_t secs);
std::int64_t seconds_from_datetime(const DateTime& t);
// "YYYY-MM-DD HH:MM:SS"
std::optional<DateTime> parse_datetime(const std::string& text);

// Removes from `entries` those due at `now` and returns them, earliest first.
std::vector<LocalNotifications::Entry> take_due_entries(std::vector<LocalNotifications::Entry>& entries,
                                                        const DateTime& now);

}  // namespace fortivo
