/*
 * Runs file saves and other jobs one at a time on a single background thread, so that callers need
 * not wait for the disk. queue keeps the newest bytes of a file in waiting_ and adds a job; run
 * takes jobs in order and writes a save only if it is still the newest for its file. pending
 * answers from those same bytes until the write is over. One mutex guards the shared state and is
 * released while a job works. The waiting calls do not block on the writer thread itself, which
 * would be waiting for its own progress.
 */
#include "platform/save_writer.hpp"

#include <sodium.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/ini_file.hpp"

namespace fortivo {

namespace {

// Atomic because any thread may add to it without holding the writer's mutex.
std::atomic<std::uint64_t> fsyncsOffWriter{0};

// Makes spellings such as "a/./b" and "a/b" share one entry. It works on the text alone, so
// symbolic links are not resolved.
std::string key_of(const std::filesystem::path& p) { return p.lexically_normal().string(); }

class SaveWriter {
public:
    SaveWriter() {
        // The failure queue outlives the writer, which may still report at the process's end.
        save_failures_take();
        thread_ = std::thread([this] { run(); });
    }
    // The process's end writes what still waits.
    ~SaveWriter() {
        waitAll();
        {
            // Setting stop_ under the lock keeps it from slipping in between the writer's test and
            // its sleep, where the wake-up would be lost.
            std::lock_guard lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    bool onWriter() const { return std::this_thread::get_id() == thread_.get_id(); }

    void queue(const std::filesystem::path& target, std::string bytes, SaveMode mode) {
        {
            std::lock_guard lock(m_);
            const std::uint64_t seq = ++seq_;
            std::string key = key_of(target);
            // Replaces an older save still waiting, whose job stays in the list. With saves 1 and
            // 2 of one file, job 1 finds number 2 here and does nothing, then job 2 writes.
            waiting_[key] = Save{seq, std::make_shared<const std::string>(std::move(bytes)), mode};
            jobs_.push_back(Job{seq, std::move(key), target, nullptr});
        }
        wake_.notify_one();
    }

    void post(std::function<void()> job) {
        {
            std::lock_guard lock(m_);
            jobs_.push_back(Job{++seq_, {}, {}, std::move(job)});
        }
        wake_.notify_one();
    }

    void runAndWait(const std::function<void()>& job) {
        // Posting from the writer and then waiting would deadlock, so the job runs right here.
        if (onWriter()) {
            job();
            return;
        }
        std::mutex doneM;
        std::condition_variable doneCv;
        bool done = false;
        post([&] {
            job();
            std::lock_guard lock(doneM);
            done = true;
            // Notified while doneM is held: the caller cannot return and destroy these locals
            // before the call is finished.
            doneCv.notify_all();
        });
        std::unique_lock lock(doneM);
        doneCv.wait(lock, [&] { return done; });
    }

    std::optional<std::string> pending(const std::filesystem::path& target) {
        std::lock_guard lock(m_);
        // Spares the path work when no save is open.
        if (waiting_.empty() && !writing_) return std::nullopt;
        const std::string key = key_of(target);
        // The waiting save is looked up first because it is newer than one being written for the
        // same file.
        if (auto it = waiting_.find(key); it != waiting_.end()) return *it->second.bytes;
        if (writing_ && writingKey_ == key) return *writing_;
        return std::nullopt;
    }

    void wait(const std::filesystem::path& target) {
        if (onWriter()) return;
        const std::string key = key_of(target);
        std::unique_lock lock(m_);
        // A further save of the same file queued in the meantime prolongs the wait.
        idle_.wait(lock, [&] { return !waiting_.count(key) && !(writing_ && writingKey_ == key); });
    }

    void waitAll() {
        if (onWriter()) return;
        std::unique_lock lock(m_);
        // busy_ covers the job that has left the list but is still running.
        idle_.wait(lock, [&] { return jobs_.empty() && !busy_; });
    }

    void cancel(const std::filesystem::path& target) {
        const std::string key = key_of(target);
        std::unique_lock lock(m_);
        // Erasing the entry is enough: the job left in the list finds nothing to write.
        waiting_.erase(key);
        if (onWriter()) return;
        // A write already under way is not stopped, only waited for, so the file may still change
        // before this returns.
        idle_.wait(lock, [&] { return !(writing_ && writingKey_ == key); });
    }

private:
    // The bytes are shared so that pending can read them through writing_ while the disk write
    // runs without the lock.
    struct Save {
        std::uint64_t seq = 0;
        std::shared_ptr<const std::string> bytes;
        SaveMode mode = SaveMode::Replace;
    };
    struct Job {
        std::uint64_t seq = 0;
        std::string key;  // a save's file; empty for other work
        std::filesystem::path target;
        std::function<void()> work;
    };

    void run() {
        std::unique_lock lock(m_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
            // Reached with an empty list only when stopping, so jobs still queued are run before
            // the thread ends.
            if (jobs_.empty()) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock as the removal, so waitAll cannot see an empty list while
            // this job is unaccounted for.
            busy_ = true;
            if (job.work) {
                // Released so that others can queue meanwhile and the job itself can call back
                // into the writer.
                lock.unlock();
                job.work();
                lock.lock();
            } else if (auto it = waiting_.find(job.key); it != waiting_.end() && it->second.seq == job.seq) {
                // Only the newest save of a file is written; the older ones it replaced are gone.
                Save save = std::move(it->second);
                waiting_.erase(it);
                // Set before the lock is released, so pending finds the bytes either in waiting_
                // or here, with no gap.
                writing_ = save.bytes;
                writingKey_ = job.key;
                lock.unlock();
                atomic_save(job.target, *save.bytes, save.mode);
                lock.lock();
                writing_.reset();
                writingKey_.clear();
                if (save.mode == SaveMode::NoReplace) {
                    // A key's last copy in memory goes with this save.
                    auto& b = const_cast<std::string&>(*save.bytes);
                    sodium_memzero(b.data(), b.size());
                }
            }
            busy_ = false;
            // Sent after every job, skipped saves included, and to all waiters because each tests
            // its own condition.
            idle_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    // Holds at most one save per file, the newest.
    std::map<std::string, Save> waiting_;
    // Null unless a save is being written; writingKey_ names its file.
    std::shared_ptr<const std::string> writing_;
    std::string writingKey_;
    std::uint64_t seq_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

SaveWriter& writer() {
    // Built on first use, and destroyed at the normal end of the process, which is when remaining
    // saves are flushed.
    static SaveWriter w;
    return w;
}

}  // namespace

void save_queue(const std::filesystem::path& target, std::string bytes, SaveMode mode) {
    writer().queue(target, std::move(bytes), mode);
}

void save_writer_post(std::function<void()> job) { writer().post(std::move(job)); }

void save_writer_run(const std::function<void()>& job) { writer().runAndWait(job); }

std::optional<std::string> save_pending(const std::filesystem::path& target) {
    return writer().pending(target);
}

void save_wait(const std::filesystem::path& target) { writer().wait(target); }

void save_wait_all() { writer().waitAll(); }

void save_cancel(const std::filesystem::path& target) { writer().cancel(target); }

int save_fsync(int fd) {
    // A call from another thread is only counted; the sync is done either way.
    if (!writer().onWriter()) fsyncsOffWriter.fetch_add(1);
    return ::fsync(fd);
}

std::uint64_t save_fsyncs_off_writer() { return fsyncsOffWriter.load(); }

}  // namespace fortivo
