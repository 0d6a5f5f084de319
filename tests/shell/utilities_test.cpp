/*
 * Exercises the shell's free helper functions for ids, text splitting, number text and elapsed
 * seconds, mostly through tables of inputs with literal expected results. A frozen clock and a
 * canned device take the place of the real ones, so the time, version and region parts of an
 * identity can be predicted exactly. The random parts cannot, so they are checked by shape, by
 * range and by being different from one draw to the next.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/datetime.hpp"
#include "shell/utilities.hpp"

namespace fortivo {
namespace {

// Time never advances here, so repeated calls see the same instant. The millisecond reading is set
// apart from the date and is not derived from it.
class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime t, std::int64_t millis = 0) : t_(t), millis_(millis) {}
    DateTime now() const override { return t_; }
    std::int64_t millisSinceStart() const override { return millis_; }
    std::int64_t localSeconds() const override { return seconds_from_datetime(t_); }

private:
    DateTime t_;
    std::int64_t millis_;
};

class StubDevice : public Device {
public:
    StubDevice(std::string version, std::string region)
        : version_(std::move(version)), region_(std::move(region)) {}
    SystemProfile system() const override { return SystemProfile::Android; }
    std::string systemVersion() const override { return version_; }
    std::string deviceName() const override { return "Stub"; }
    std::string region() const override { return region_; }
    std::string language() const override { return "en"; }
    bool online() const override { return true; }
    Size displaySize() const override { return {1080, 1920}; }
    void setKeepAwake(bool) override {}
    bool keepAwake() const override { return false; }

private:
    std::string version_, region_;
};

// Converts the fields to seconds and back, so tests use a DateTime as datetime_from_seconds
// produces it.
DateTime at(int year, int month, int day, int hour, int minute, int second) {
    return datetime_from_seconds(seconds_from_datetime({year, month, day, hour, minute, second}));
}

TEST(Utilities, UuidHasVersionFourShape) {
    // The third group must start with 4 and the fourth with 8, 9, A or B. Letters must be upper
    // case, and regex_match covers the whole string.
    const std::regex shape("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    const FixedClock clock(at(2024, 7, 4, 14, 5, 9), 123456);
    std::set<std::string> seen;
    std::set<char> variants;
    for (int i = 0; i < 400; ++i) {
        const std::string u = uuid_generate(clock);
        ASSERT_EQ(u.size(), 36u) << u;
        ASSERT_TRUE(std::regex_match(u, shape)) << u;
        seen.insert(u);
        // Index 19 is the first digit of the fourth group: 8 + 1 + 4 + 1 + 4 + 1 characters
        // precede it.
        variants.insert(u[19]);
    }
    EXPECT_EQ(seen.size(), 400u) << "draws at the same instant must still differ";
    // With 400 evenly spread draws, missing one of the four digits is practically impossible, so a
    // failure means a skewed choice.
    EXPECT_EQ(variants, (std::set<char>{'8', '9', 'A', 'B'}));
}

TEST(Utilities, UuidBeforeOriginKeepsShape) {
    // 2010 lies before the 2016 origin used by epoch, so a count of seconds from there is
    // negative. No minus sign may leak into the id.
    const FixedClock clock(at(2010, 3, 1, 0, 0, 0));
    const std::regex shape("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(std::regex_match(uuid_generate(clock), shape));
}

TEST(Utilities, ImplodeGroupsFirst32Digits) {
    std::vector<std::string> digits;
    // Supplies 36 symbols, four more than an id holds; W to Z must be dropped.
    for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) digits.emplace_back(1, c);
    EXPECT_EQ(uuid_array_implode(digits), "01234567-89AB-CDEF-GHIJ-KLMNOPQRSTUV");
}

TEST(Utilities, DecToHex) {
    const std::pair<int, const char*> cases[] = {{0, "0"}, {9, "9"}, {10, "A"}, {15, "F"}};
    for (const auto& [n, hex] : cases) EXPECT_EQ(dec_to_hex(n), hex) << n;
}

TEST(Utilities, Iff) {
    EXPECT_EQ(iff(true, 3, 4), 3);
    EXPECT_EQ(iff(false, std::string("a"), "bc"), "bc");
}

TEST(Utilities, IdentityText) {
    struct Case {
        const char* version;
        const char* region;
        DateTime when;
        // Hour, minute, second, day and month joined without zero padding: 14:05:09 on 4 July
        // gives 14, 5, 9, 4, 7.
        const char* timePart;
    };
    const Case cases[] = {
        {"12", "GB", at(2024, 7, 4, 14, 5, 9), "145947"},
        {"33", "IT", at(2025, 12, 31, 23, 59, 59), "2359593112"},
        {"16", "", at(2026, 1, 1, 0, 0, 0), "00011"},  // no region reported
    };
    // Accepts 0 to 99999 with no leading zeros.
    const std::regex number("0|[1-9][0-9]{0,4}");
    for (const auto& c : cases) {
        const FixedClock clock(c.when, 5000);
        const StubDevice device(c.version, c.region);
        const std::string id = identity_text(clock, device);
        EXPECT_NE(id.size(), 36u) << id;
        // The uuid's four hyphens make parts 0 to 4. Version with region is part 5, two numbers
        // follow, and the time part is last, giving nine.
        const auto parts = string_split("-", id, 0);
        ASSERT_EQ(parts.size(), 9u) << id;
        EXPECT_EQ(parts[5], std::string(c.version) + c.region) << id;
        EXPECT_TRUE(std::regex_match(parts[6], number)) << id;
        EXPECT_TRUE(std::regex_match(parts[7], number)) << id;
        EXPECT_EQ(parts[8], c.timePart) << id;
    }
}

TEST(Utilities, UuidAndPasswordOfOneStartDiffer) {
    const FixedClock clock(at(2024, 7, 4, 14, 5, 9), 200);
    const StubDevice device("12", "GB");
    const std::string uuid = identity_text(clock, device);
    const std::string password = identity_text(clock, device);
    EXPECT_NE(uuid, password);
    // Comparing the first 36 characters proves that the uuids themselves differ, not just the
    // numbers after them.
    EXPECT_NE(uuid.substr(0, 36), password.substr(0, 36));
}

TEST(Utilities, StringSplit) {
    struct Case {
        const char* delimiter;
        const char* text;
        int skipEmpty;
        std::vector<std::string> pieces;
    };
    // Matches are taken from the left without overlap, so "aaa" cut at "aa" leaves "" and "a".
    // Empty text yields one empty piece, or none when empties are skipped, and an empty delimiter
    // leaves the text whole.
    const Case cases[] = {
        {"|", "203.0.113.7|4|6", 0, {"203.0.113.7", "4", "6"}},
        {"|", "a||b", 0, {"a", "", "b"}},
        {"|", "a|", 0, {"a", ""}},
        {"|", "|", 0, {"", ""}},
        {"|", "", 0, {""}},
        {"|", "abc", 0, {"abc"}},
        {"::", "x::y::::z", 0, {"x", "y", "", "z"}},
        {"aa", "aaa", 0, {"", "a"}},
        {"aba", "ab", 0, {"ab"}},  // a tail that begins the delimiter stays whole
        {"|", "|a||b|", 1, {"a", "b"}},
        {"|", "", 1, {}},
        {"", "a|b", 0, {"a|b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(string_split(c.delimiter, c.text, c.skipEmpty), c.pieces)
            << '"' << c.delimiter << "\" in \"" << c.text << "\" skip " << c.skipEmpty;
}

TEST(Utilities, EpochCountsFromOrigin) {
    struct Case {
        DateTime when;
        std::int64_t seconds;
    };
    const Case cases[] = {
        {at(2016, 1, 1, 0, 0, 1), 0},
        {at(2016, 1, 1, 0, 0, 0), -1},
        {at(2016, 1, 2, 0, 0, 1), 86400},
        {at(2017, 1, 1, 0, 0, 1), 366 * 86400},  // 2016 is a leap year
    };
    // Zero falls at one second past midnight, and the 987 milliseconds must not affect the count.
    for (const auto& c : cases) EXPECT_EQ(epoch(FixedClock(c.when, 987)), c.seconds);
}

TEST(Utilities, NumberTextIsWholeOnTheValue) {
    struct Case {
        double v;
        const char* text;
    };
    // Wholeness is judged before rounding: 72.001 keeps its decimals as "72.00" while 73 has none.
    // Negative zero loses its sign, and 1e20 is too large for a 64-bit integer.
    const Case cases[] = {
        {73, "73"},         {72.5, "72.50"}, {72.001, "72.00"}, {0, "0"},    {-0.0, "0"},
        {159.8335, "159.83"}, {5.90544, "5.91"}, {-3, "-3"},     {1e20, "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(numero_testo(c.v), c.text) << c.v;
}

}  // namespace
}  // namespace fortivo
