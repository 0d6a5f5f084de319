#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.hpp"
#include "platform/audio_mixer_state.hpp"

namespace fortivo {

// Audio for tests: keeps every play and follows the shared channel rules; time moves
// only through update().
class RecordingAudio : public Audio {
public:
    struct Play {
        std::string clip;
        int priority = 0;
        bool loop = false;
        SoundId id = 0;           // 0: refused, every channel held by an equal or higher one
        std::uint64_t seq = 0;    // order of the play among all plays
        double atMs = 0;          // time passed through update() when it was asked
    };

    explicit RecordingAudio(int channels = AudioMixerState::kDefaultChannels);

    // Which clips exist: every name, or only those added.
    void setEverythingExists(bool on) { everything_ = on; }
    void addClip(std::string_view clip, double lengthMs = 0);
    // A clip of unknown length plays until stopped; this one for clips not added.
    void setDefaultLength(double ms) { defaultLengthMs_ = ms; }

    bool exists(std::string_view clip) override;
    SoundId play(std::string_view clip, int priority, bool loop) override;
    void stop(SoundId id) override;
    void stopClip(std::string_view clip) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    bool isPlaying(std::string_view clip) override;
    bool isPlaying(SoundId id) override;
    void setGain(std::string_view clip, double gain, int fadeMs) override;
    void update(double elapsedMs) override;
    void prepare() override { ++prepares_; }
    int prepares() const { return prepares_; }  // times the sound was asked to be readied

    const std::vector<Play>& plays() const { return plays_; }
    bool played(std::string_view clip) const;
    const std::vector<std::string>& missing() const { return missing_; }
    double gain(std::string_view clip) const { return state_.gain(clip); }
    const AudioMixerState& state() const { return state_; }
    void clear() { plays_.clear(); missing_.clear(); }

private:
    AudioMixerState state_;
    bool everything_ = true;
    std::map<std::string, double, std::less<>> clips_;
    double defaultLengthMs_ = 0;
    double nowMs_ = 0;
    std::uint64_t seq_ = 0;
    std::vector<Play> plays_;
    int prepares_ = 0;
    std::vector<std::string> missing_;
};

}  // namespace fortivo
