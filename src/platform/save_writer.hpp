#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace fortivo {

// Durable saves leave the frame thread: one writer thread for the process takes them in the
// order they were handed over, each with atomic_save's steps. A save handed over while an
// earlier one of the same file still waits replaces it, so the newest is the one written and an
// older file never lands over a newer one. A kill may lose what still waits, never half a file.
// A failed save is reported through save_failure_report, as on the frame thread.

// How the writer puts a file in place: over what is there, or only where nothing is yet.
enum class SaveMode { Replace, NoReplace };

// Hands the writer a save of `bytes` over `target` and returns at once.
void save_queue(const std::filesystem::path& target, std::string bytes,
                SaveMode mode = SaveMode::Replace);
// Runs `job` on the writer once everything handed over before it is done; returns at once.
void save_writer_post(std::function<void()> job);
// Runs `job` on the writer after everything handed over before it, and waits for it.
void save_writer_run(const std::function<void()>& job);

// The bytes of the newest save of `target` not yet in place (waiting or being written), so a
// read sees what was saved last.
std::optional<std::string> save_pending(const std::filesystem::path& target);
// Waits until no save of `target` waits or is being written.
void save_wait(const std::filesystem::path& target);
// Waits until the writer has done everything handed to it.
void save_wait_all();
// Drops the saves of `target` that wait and waits for one being written.
void save_cancel(const std::filesystem::path& target);

// fsync through the one place that knows which thread asks; the thread of every durable step.
int save_fsync(int fd);
// fsync calls made on a thread other than the writer's since the process started (test aid).
std::uint64_t save_fsyncs_off_writer();

}  // namespace fortivo
