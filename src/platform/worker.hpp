#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fortivo {

// One thread beside the frame thread for work no frame may wait on (decoding downloaded
// pictures, rasterising). A job runs on the worker and returns what is to be done with its
// result on the frame thread; deliver() runs those, in the order the jobs were posted.
class Worker {
public:
    using Finish = std::function<void()>;
    using Job = std::function<Finish()>;

    Worker();
    // Unstarted jobs are dropped; the running one is waited for. Finishes never run are
    // destroyed, so they must free what they hold in their destructor.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Returns the job's number, counting from 1.
    std::uint64_t post(Job job);
    // Runs the finishes of the jobs done; with `all`, first waits until every job posted
    // before is done. Frame thread only.
    void deliver(bool all);
    // Waits until job number `job` is done, then runs the finishes of the jobs done. Frame thread only.
    void deliverThrough(std::uint64_t job);
    // Waits until every job posted before is done, delivering nothing. Any thread.
    void waitIdle();
    // Jobs posted and not yet delivered.
    std::size_t pending() const;

private:
    void run();

    mutable std::mutex m_;
    std::condition_variable wake_, done_;
    std::deque<std::pair<std::uint64_t, Job>> queue_;
    std::vector<std::pair<std::uint64_t, Finish>> finished_;
    std::uint64_t posted_ = 0, completed_ = 0;
    std::size_t undelivered_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace fortivo
