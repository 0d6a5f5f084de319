/*
 * Queues frames for PNG encoding on workers while keeping a running total of the bytes that wait.
 * A job encodes and frees its frame, then returns a closure that settles the total and notes a
 * failure, so the shared fields are changed only on delivery.
 */
#include "platform/sdl/shot_writer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <functional>

namespace fortivo {

ShotWriter::~ShotWriter() { finish(); }

void ShotWriter::write(SDL_Surface* frame, std::string path, std::string name) {
    const std::size_t bytes = static_cast<std::size_t>(frame->pitch) * static_cast<std::size_t>(frame->h);
    for (Worker& w : workers_) w.deliver(false);
    // Over the bound, the oldest writes are waited for (those delivered already return at once).
    while (!posted_.empty() && held_ + bytes > kHeldBytes) {
        const Posted oldest = posted_.front();
        posted_.pop_front();
        workers_[oldest.worker].deliverThrough(oldest.job);
    }
    const std::size_t worker = std::hash<std::string>{}(path) % std::size(workers_);
    held_ += bytes;
    const std::uint64_t job = workers_[worker].post([this, frame, bytes, path = std::move(path),
                                                     name = std::move(name)]() -> Worker::Finish {
        const bool ok = IMG_SavePNG(frame, path.c_str()) == 0;
        SDL_FreeSurface(frame);
        return [this, ok, bytes, path, name] {
            held_ -= bytes;
            if (!ok) failed_.emplace_back(name, path);
        };
    });
    posted_.push_back({worker, job});
}

std::vector<std::pair<std::string, std::string>> ShotWriter::finish() {
    for (Worker& w : workers_) w.deliver(true);
    posted_.clear();
    // The list is emptied, so a later call reports only newer failures.
    return std::exchange(failed_, {});
}

}  // namespace fortivo
