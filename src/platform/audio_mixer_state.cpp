/*
 * Keeps the books for the sound channels without playing anything itself. start places an instance
 * in live_ on a channel of its own, and the stop calls, update and finished take it out again.
 * Gains are kept apart from instances, by clip name, so a fade goes on whether or not the clip is
 * playing.
 */
#include "audio_mixer_state.hpp"

#include <algorithm>
#include <cmath>

namespace fortivo {

AudioMixerState::AudioMixerState(int channels) : channels_(std::max(1, channels)) {}

AudioMixerState::Start AudioMixerState::start(std::string_view clip, int priority, bool loop,
                                              double lengthMs) {
    Start out;
    std::vector<bool> busy(static_cast<std::size_t>(channels_), false);
    for (const Instance& i : live_) busy[static_cast<std::size_t>(i.channel)] = true;
    const auto freeIt = std::find(busy.begin(), busy.end(), false);
    // The lowest free channel wins. With none free, a newcomer must beat the lowest priority
    // outright: against 5 and 3 on two channels, a 4 takes the channel of the 3, while another 3
    // gets id 0 and nothing changes.
    if (freeIt != busy.end()) {
        out.channel = static_cast<int>(freeIt - busy.begin());
    } else {
        // live_ is oldest first, so the first of the lowest priority is the oldest one.
        auto lowest = std::min_element(live_.begin(), live_.end(),
                                       [](const Instance& a, const Instance& b) {
                                           return a.priority < b.priority;
                                       });
        if (lowest == live_.end() || lowest->priority >= priority) return out;
        out.channel = lowest->channel;
        out.stolen = lowest->id;
        live_.erase(lowest);
    }
    Instance inst;
    // Ids only go up, so an id kept after its sound ended does not match a later sound.
    inst.id = nextId_++;
    inst.clip = std::string(clip);
    inst.priority = priority;
    inst.loop = loop;
    inst.channel = out.channel;
    inst.lengthMs = lengthMs;
    live_.push_back(std::move(inst));
    out.id = live_.back().id;
    return out;
}

// Erasing keeps the order of the rest, which start relies on to find the oldest instance.
std::vector<int> AudioMixerState::removeWhere(const std::function<bool(const Instance&)>& pred) {
    std::vector<int> channels;
    std::erase_if(live_, [&](const Instance& i) {
        if (!pred(i)) return false;
        channels.push_back(i.channel);
        return true;
    });
    return channels;
}

std::vector<int> AudioMixerState::stop(SoundId id) {
    return removeWhere([id](const Instance& i) { return i.id == id; });
}

std::vector<int> AudioMixerState::stopClip(std::string_view clip) {
    return removeWhere([clip](const Instance& i) { return i.clip == clip; });
}

std::vector<int> AudioMixerState::stopAll() {
    return removeWhere([](const Instance&) { return true; });
}

void AudioMixerState::pauseAll() {
    paused_ = true;
    for (Instance& i : live_) i.paused = true;
}

void AudioMixerState::resumeAll() {
    paused_ = false;
    for (Instance& i : live_) i.paused = false;
}

bool AudioMixerState::isPlaying(std::string_view clip) const {
    return std::any_of(live_.begin(), live_.end(),
                       [clip](const Instance& i) { return i.clip == clip; });
}

bool AudioMixerState::isPlaying(SoundId id) const { return instance(id) != nullptr; }

// The pointer leads into live_, so it holds only until an instance is next added or removed.
const AudioMixerState::Instance* AudioMixerState::instance(SoundId id) const {
    for (const Instance& i : live_)
        if (i.id == id) return &i;
    return nullptr;
}

const AudioMixerState::Instance* AudioMixerState::onChannel(int channel) const {
    for (const Instance& i : live_)
        if (i.channel == channel) return &i;
    return nullptr;
}

void AudioMixerState::setGain(std::string_view clip, double gain, int fadeMs) {
    gain = std::clamp(gain, 0.0, 1.0);
    auto it = gains_.find(clip);
    // A clip met for the first time fades from full gain.
    if (it == gains_.end()) it = gains_.emplace(std::string(clip), Fade{}).first;
    Fade& f = it->second;
    // Asked again on its way to the same gain, a fade keeps its pace.
    if (fadeMs > 0 && f.target == gain) return;
    f.target = gain;
    if (fadeMs <= 0) {
        f.gain = gain;
        f.perMs = 0;
    } else {
        // The pace is measured from the current gain: going from 0.5 to 1 over 100 ms gives 0.005
        // per ms.
        f.perMs = std::abs(gain - f.gain) / fadeMs;
    }
}

double AudioMixerState::gain(std::string_view clip) const {
    auto it = gains_.find(clip);
    return it == gains_.end() ? 1.0 : it->second.gain;
}

std::vector<int> AudioMixerState::update(double elapsedMs) {
    if (elapsedMs <= 0) return {};
    for (auto& [clip, f] : gains_) {
        if (f.gain == f.target) continue;
        const double step = f.perMs * elapsedMs;
        // The small margin absorbs rounding, so the gain lands exactly on the target and the
        // equality test above ends the fade.
        if (std::abs(f.target - f.gain) <= step + 1e-9) f.gain = f.target;
        else f.gain += f.target > f.gain ? step : -step;
    }
    // Pausing stops play time but not the fades above.
    for (Instance& i : live_)
        if (!i.paused) i.elapsedMs += elapsedMs;
    return removeWhere([](const Instance& i) {
        return !i.loop && i.lengthMs > 0 && i.elapsedMs >= i.lengthMs;
    });
}

// Removes whatever holds the channel now, so a backend must report the end before start gives that
// channel to another sound.
void AudioMixerState::finished(int channel) {
    removeWhere([channel](const Instance& i) { return i.channel == channel; });
}

}  // namespace fortivo
