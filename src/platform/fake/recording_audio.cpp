/*
 * Records the plays asked for and leaves the channel rules to state_, so a test can check both
 * what was requested and what is sounding. A play first passes exists(), then gets its length,
 * then asks state_ for a channel.
 */
#include "recording_audio.hpp"

#include <algorithm>

namespace fortivo {

RecordingAudio::RecordingAudio(int channels) : state_(channels) {}

void RecordingAudio::addClip(std::string_view clip, double lengthMs) {
    // The first added clip ends the mode where every name exists; from then on only added names
    // do.
    everything_ = false;
    clips_[std::string(clip)] = lengthMs;
}

bool RecordingAudio::exists(std::string_view clip) {
    return everything_ || clips_.find(clip) != clips_.end();
}

SoundId RecordingAudio::play(std::string_view clip, int priority, bool loop) {
    if (!exists(clip)) {
        if (std::find(missing_.begin(), missing_.end(), clip) == missing_.end())
            missing_.emplace_back(clip);
        // A missing clip is listed once in missing_ and makes no Play entry, unlike a refused one.
        return 0;
    }
    auto it = clips_.find(clip);
    // A clip added with length 0 also takes the default: 250 stays 250, but 0 becomes
    // defaultLengthMs_.
    const double length = it != clips_.end() && it->second > 0 ? it->second : defaultLengthMs_;
    const auto started = state_.start(clip, priority, loop, length);
    plays_.push_back({std::string(clip), priority, loop, started.id, ++seq_, nowMs_});
    return started.id;
}

void RecordingAudio::stop(SoundId id) { state_.stop(id); }
void RecordingAudio::stopClip(std::string_view clip) { state_.stopClip(clip); }
void RecordingAudio::stopAll() { state_.stopAll(); }
void RecordingAudio::pauseAll() { state_.pauseAll(); }
void RecordingAudio::resumeAll() { state_.resumeAll(); }
bool RecordingAudio::isPlaying(std::string_view clip) { return state_.isPlaying(clip); }
bool RecordingAudio::isPlaying(SoundId id) { return state_.isPlaying(id); }

void RecordingAudio::setGain(std::string_view clip, double gain, int fadeMs) {
    state_.setGain(clip, gain, fadeMs);
}

void RecordingAudio::update(double elapsedMs) {
    if (elapsedMs > 0) nowMs_ += elapsedMs;
    state_.update(elapsedMs);
}

bool RecordingAudio::played(std::string_view clip) const {
    // A refused play has id 0 and doesn't count as played.
    return std::any_of(plays_.begin(), plays_.end(),
                       [clip](const Play& p) { return p.clip == clip && p.id != 0; });
}

}  // namespace fortivo
