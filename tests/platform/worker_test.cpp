#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/worker.hpp"

namespace fortivo {
namespace {

// Waiting for the worker to be idle hands nothing over: the finishes run at the next delivery,
// in the order the jobs were posted.
TEST(Worker, WaitingUntilIdleHandsNothingOver) {
    Worker worker;
    std::atomic<int> made{0};
    std::vector<int> finished;
    for (int i = 0; i < 3; ++i)
        worker.post([&, i]() -> Worker::Finish {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++made;
            return [&finished, i] { finished.push_back(i); };
        });
    worker.waitIdle();
    EXPECT_EQ(made.load(), 3);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(worker.pending(), 3u);
    worker.deliver(false);
    EXPECT_EQ(finished, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(worker.pending(), 0u);
    worker.waitIdle();  // nothing posted: returns at once
}

}  // namespace
}  // namespace fortivo
