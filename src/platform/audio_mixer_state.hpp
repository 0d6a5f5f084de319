#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "audio.hpp"

namespace fortivo {

// The channel, priority and gain rules every audio backend shares. A backend asks it
// which channel a new instance takes and mirrors the answer on its own mixer.
class AudioMixerState {
public:
    static constexpr int kDefaultChannels = 16;

    struct Instance {
        SoundId id = 0;
        std::string clip;
        int priority = 0;
        bool loop = false;
        int channel = -1;
        bool paused = false;
        double elapsedMs = 0;  // time played, paused time excluded
        double lengthMs = 0;   // <= 0: unknown, ends only when stopped or told
    };

    struct Start {
        SoundId id = 0;       // 0: not played
        int channel = -1;
        SoundId stolen = 0;   // the instance whose channel was taken, if any
    };

    explicit AudioMixerState(int channels = kDefaultChannels);

    int channels() const { return channels_; }
    // A free channel, else the channel of the lowest-priority instance (the oldest among
    // equals) when it is lower than the new one; else nothing plays.
    Start start(std::string_view clip, int priority, bool loop, double lengthMs);
    // Each returns the channels that were stopped.
    std::vector<int> stop(SoundId id);
    std::vector<int> stopClip(std::string_view clip);
    std::vector<int> stopAll();
    void pauseAll();
    void resumeAll();
    bool allPaused() const { return paused_; }

    bool isPlaying(std::string_view clip) const;
    bool isPlaying(SoundId id) const;
    const Instance* instance(SoundId id) const;
    const Instance* onChannel(int channel) const;
    const std::vector<Instance>& instances() const { return live_; }

    // The gain belongs to the clip: it applies to the instances playing and those to come.
    void setGain(std::string_view clip, double gain, int fadeMs);
    double gain(std::string_view clip) const;
    // Advances fades and play time; returns the channels of instances that ran out.
    std::vector<int> update(double elapsedMs);
    // The backend saw the channel finish on its own.
    void finished(int channel);

private:
    struct Fade {
        double gain = 1.0, target = 1.0, perMs = 0;
    };
    std::vector<int> removeWhere(const std::function<bool(const Instance&)>& pred);

    int channels_;
    SoundId nextId_ = 1;
    std::vector<Instance> live_;  // oldest first
    std::map<std::string, Fade, std::less<>> gains_;
    bool paused_ = false;
};

}  // namespace fortivo
