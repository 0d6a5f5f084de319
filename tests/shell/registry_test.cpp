#include <gtest/gtest.h>

#include <string>

#include "shell/registry.hpp"

namespace fortivo {
namespace {

enum class Kind { A, B, C };
using Fn = std::function<int(int)>;

// An entry nobody offered, or offered empty, is found nowhere and runs nothing; an offer
// under the same kind replaces the earlier one and leaves the other kinds alone.
TEST(Registry, EntriesAreFoundByKindAndAMissingKindRunsNothing) {
    Entries<Kind, Fn> e;
    int calls = 0;
    e.offer(Kind::A, [&](int x) { ++calls; return x + 1; });
    e.offer(Kind::B, Fn());

    for (Kind k : {Kind::B, Kind::C}) {
        EXPECT_EQ(e.find(k), nullptr);
        EXPECT_FALSE(e.get(k));
        EXPECT_FALSE(e.run(k, 1));
    }
    EXPECT_EQ(calls, 0);

    ASSERT_NE(e.find(Kind::A), nullptr);
    EXPECT_EQ((*e.find(Kind::A))(1), 2);
    EXPECT_TRUE(e.run(Kind::A, 1));
    EXPECT_EQ(e.get(Kind::A)(5), 6);
    EXPECT_EQ(calls, 3);

    e.offer(Kind::A, [](int x) { return x * 10; });
    EXPECT_EQ(e.get(Kind::A)(5), 50);
    EXPECT_EQ(e.find(Kind::C), nullptr);
}

}  // namespace
}  // namespace fortivo
