/*
 * Turns a data folder into one stable text and compares it with a stored golden file. data_listing
 * waits for pending saves, sorts the files and prints each by its kind, masking values that differ
 * between installations; expect_golden puts a header naming the test before that text, then
 * compares it or rewrites the file. Two runs that store the same data must give the same bytes, so
 * anything random has to be masked or left out here.
 */
#include "data_listing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/protected_store.hpp"
#include "platform/save_writer.hpp"

namespace fortivo::test {

namespace fs = std::filesystem;

namespace {
std::string read_all(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The installation identity's random draws: uuid and the two numbers, kept in shape.
std::string mask(const std::string& text) {
    // Static, so the pattern is compiled once. The part after the uuid is kept as $1: an identity
    // ending in "-abc-12-34-" becomes "<uuid>-abc-<n>-<n>-".
    static const std::regex identity(
        "[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}-([0-9A-Za-z]+)-[0-9]+-[0-9]+-");
    return std::regex_replace(text, identity, "<uuid>-$1-<n>-<n>-");
}

std::string number(double v) {
    // to_chars gives the shortest text that reads back as the same double, whatever the locale, so
    // 0.1 prints as 0.1. It writes no terminating zero, hence the string built from the two
    // pointers.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string data_listing(const fs::path& dir) {
    // What is on disk once the writer has done what it was handed.
    save_wait_all();
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), dir));
    // Directory iteration has no fixed order.
    std::sort(files.begin(), files.end());
    std::ostringstream out;
    for (const fs::path& rel : files) {
        const std::string body = read_all(dir / rel);
        out << "== " << rel.generic_string() << "\n";
        if (rel == ".fortivo.key") {
            // The size alone is listed; the key's bytes stay out of the golden file.
            out << "(the store's key, " << body.size() << " bytes)\n";
        } else if (body.starts_with("FTVP1") && !rel.has_parent_path()) {
            // Only files directly in the folder are loaded as maps. A load that fails becomes a
            // line of the listing, so it surfaces as a difference from the golden file.
            const auto loaded = ProtectedStore(dir).load(rel.string());
            if (loaded.status != ProtectedStore::LoadStatus::Ok) {
                out << "(a protected map that does not load)\n";
                continue;
            }
            out << "(protected map)\n";
            for (const auto& [key, value] : loaded.map) {
                out << key << " = ";
                if (const double* d = std::get_if<double>(&value)) out << number(*d) << "\n";
                else out << '"' << mask(std::get<std::string>(value)) << "\"\n";
            }
        } else if (body.find('\0') != std::string::npos) {
            out << "(" << body.size() << " bytes of binary data)\n";
        } else {
            out << mask(body);
            // Tells a text without its final newline from one that has it, and keeps the next
            // file's header on its own line.
            if (!body.empty() && body.back() != '\n') out << "\n(no newline at the end)\n";
        }
    }
    return out.str();
}

void expect_golden(const std::string& body, const std::string& relative) {
    const fs::path golden = fs::path(FORTIVO_TESTS_DIR) / relative;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "*";
    // The header is compared too, so renaming a test calls for rewriting its golden file.
    const std::string listing =
        "# The data folder after " + name + " (tests/support/data_listing.hpp).\n"
        "# After a meant change: FORTIVO_UPDATE_GOLDEN=1 build/tests/fortivo_tests --gtest_filter=" + name +
        "\n# and review the diff.\n" + body;
    const char* update = std::getenv("FORTIVO_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        fs::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << listing;
        // An update run compares nothing: it passes with whatever was written, which is why the
        // diff has to be read.
        return;
    }
    // A fatal failure returns from this function only; the calling test goes on.
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; FORTIVO_UPDATE_GOLDEN=1 writes it";
    EXPECT_EQ(read_all(golden), listing)
        << "the listing differs from " << golden
        << "; if the change is meant, FORTIVO_UPDATE_GOLDEN=1 rewrites it (review its diff)";
}

}  // namespace fortivo::test
