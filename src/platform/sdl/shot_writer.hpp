#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/worker.hpp"

struct SDL_Surface;

namespace fortivo {

// Writes shot frames as PNG files on two workers, so that a run's frames do not wait on the
// encoding. Every write of one path goes to the same worker, so the last one given is the one
// kept; the copies waiting hold at most kHeldBytes (one always may wait).
class ShotWriter {
public:
    static constexpr std::size_t kHeldBytes = std::size_t{5} << 20;

    ShotWriter() = default;
    ~ShotWriter();
    ShotWriter(const ShotWriter&) = delete;
    ShotWriter& operator=(const ShotWriter&) = delete;

    // Takes the frame (a copy of its own); it is freed once written. `name` is the shot's.
    void write(SDL_Surface* frame, std::string path, std::string name);
    // Waits for every write; the name and path of each that failed, in the order they ended.
    std::vector<std::pair<std::string, std::string>> finish();

private:
    struct Posted {
        std::size_t worker;
        std::uint64_t job;
    };

    Worker workers_[2];
    std::deque<Posted> posted_;  // the writes not yet waited for, oldest first
    std::size_t held_ = 0;
    std::vector<std::pair<std::string, std::string>> failed_;
};

}  // namespace fortivo
