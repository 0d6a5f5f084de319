/*
 * Binds functions from a present and a made-up library through SharedLibrary. A failed open and a
 * failed lookup must look alike to the caller: a null function pointer, ok() false, and a one-line
 * error naming what was lacking.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/shared_library.hpp"

namespace fortivo {
namespace {

using StrlenFn = std::size_t (*)(const char*);

TEST(SharedLibrary, BindsWhatItHasAndNamesWhatItLacks) {
    struct Case {
        const char* file;
        const char* function;
        bool ok;
        const char* errorNames;  // what the one-line error must name; "" when ok
    };
    const Case kCases[] = {
        {"libc.so.6", "strlen", true, ""},
        {"libc.so.6", "no_such_function_here", false, "no_such_function_here"},
        {"libfortivo-no-such-library.so.1", "strlen", false, "libfortivo-no-such-library.so.1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.function);
        SharedLibrary lib(c.file);
        StrlenFn fn = nullptr;
        lib.bind(fn, c.function);
        EXPECT_EQ(lib.ok(), c.ok);
        if (c.ok) {
            // ASSERT, because the next check calls through the pointer. "fortivo" has seven
            // characters, so a rightly bound strlen returns 7.
            ASSERT_NE(fn, nullptr);
            EXPECT_EQ(fn("fortivo"), 7u);
            EXPECT_EQ(lib.error(), "");
        } else {
            EXPECT_EQ(fn, nullptr);
            EXPECT_NE(lib.error().find(c.errorNames), std::string::npos) << lib.error();
            EXPECT_EQ(lib.error().find('\n'), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace fortivo
