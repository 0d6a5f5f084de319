#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <thread>

#include "platform/audio.hpp"
#include "platform/audio_mixer_state.hpp"

struct Mix_Chunk;
struct _Mix_Music;

namespace fortivo {

// Clips from a sounds folder (<name>.wav or <name>.ogg) on SDL2_mixer, one mixer channel per
// channel of the shared rules; a looped clip takes the mixer's one music stream instead while it
// is free. The mixer is loaded and the device opened when the first clip plays; without either
// it runs silent and keeps the same state (the log says why, once).
class SdlAudio : public Audio {
public:
    using LogFn = std::function<void(const std::string&)>;

    SdlAudio(std::filesystem::path soundsDir, LogFn log,
             int channels = AudioMixerState::kDefaultChannels);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool silent() const { return !opened_; }  // true until the first clip plays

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
    // Loads the mixer's library on a thread of its own, so that the first clip played does not.
    void prepare() override;

    const AudioMixerState& state() const { return state_; }
    std::size_t loadedBytes() const { return loadedBytes_; }  // of the clips held in memory

private:
    struct Clip {
        std::filesystem::path path;  // empty: no such clip
        Mix_Chunk* chunk = nullptr;
        double lengthMs = 0;
        bool loaded = false;
        bool reported = false;
        std::size_t bytes = 0;  // of the loaded chunk
        std::uint64_t used = 0;  // when last played, in plays
    };
    void open();
    Clip& lookup(std::string_view name);
    bool load(Clip& c, std::string_view name);
    bool startStream(std::string_view name, const Clip& c);
    void halt(const std::vector<int>& channels);
    void applyVolumes();
    // Frees the chunks played longest ago, none playing, while the loaded ones pass the budget.
    void trim(const Clip& keep);

    std::filesystem::path dir_;
    LogFn log_;
    AudioMixerState state_;
    std::thread preparing_;  // loading the mixer's library, when asked ahead
    bool tried_ = false;
    bool opened_ = false;
    bool subsystem_ = false;
    std::map<std::string, Clip, std::less<>> clips_;
    std::size_t loadedBytes_ = 0;
    std::uint64_t plays_ = 0;
    // The one looped clip played from its file, and the channel of the rules it holds.
    _Mix_Music* music_ = nullptr;
    std::string streamClip_;
    int streamChannel_ = -1;
};

}  // namespace fortivo
