/*
 * Runs posted jobs one at a time on a single thread and keeps their finishes until the frame
 * thread collects them. Jobs leave the queue in posting order, so the one number completed_ tells
 * that every job up to it is done. The mutex guards the queue, the finishes and the counters, and
 * neither jobs nor finishes run under it.
 */
#include "platform/worker.hpp"

namespace fortivo {

Worker::Worker() : thread_([this] { run(); }) {}

Worker::~Worker() {
    {
        std::lock_guard lock(m_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

std::uint64_t Worker::post(Job job) {
    std::uint64_t n = 0;
    {
        std::lock_guard lock(m_);
        n = ++posted_;
        queue_.emplace_back(n, std::move(job));
        ++undelivered_;
    }
    wake_.notify_one();
    return n;
}

void Worker::deliver(bool all) {
    std::uint64_t upTo = 0;
    if (all) {
        std::lock_guard lock(m_);
        upTo = posted_;
    }
    deliverThrough(upTo);
}

void Worker::deliverThrough(std::uint64_t job) {
    std::vector<std::pair<std::uint64_t, Finish>> ready;
    {
        std::unique_lock lock(m_);
        // Job 0 never waits, which is how deliver(false) takes just what is ready; a number not
        // yet posted would block here until it is.
        done_.wait(lock, [&] { return completed_ >= job; });
        // Swapped out so that a finish can post new jobs without deadlocking on m_.
        ready.swap(finished_);
        undelivered_ -= ready.size();
    }
    for (auto& [n, finish] : ready)
        if (finish) finish();
}

void Worker::waitIdle() {
    std::unique_lock lock(m_);
    const std::uint64_t upTo = posted_;
    done_.wait(lock, [&] { return completed_ >= upTo; });
}

std::size_t Worker::pending() const {
    std::lock_guard lock(m_);
    return undelivered_;
}

void Worker::run() {
    for (;;) {
        std::pair<std::uint64_t, Job> job;
        {
            std::unique_lock lock(m_);
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        Finish finish;
        try {
            if (job.second) finish = job.second();
        } catch (...) {
            // A job that fails hands over nothing.
        }
        {
            std::lock_guard lock(m_);
            // A failed or empty job still leaves an entry, or undelivered_ would never come down
            // for it.
            finished_.emplace_back(job.first, std::move(finish));
            completed_ = job.first;
        }
        done_.notify_all();
    }
}

}  // namespace fortivo
