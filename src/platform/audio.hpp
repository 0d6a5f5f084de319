#pragma once
#include <cstdint>
#include <string_view>

namespace fortivo {

using SoundId = std::uint64_t;  // one playing instance; 0 when nothing played

class Audio {
public:
    virtual ~Audio() = default;
    virtual bool exists(std::string_view clip) = 0;
    // A higher priority takes a channel from a lower one when every channel is busy.
    virtual SoundId play(std::string_view clip, int priority, bool loop) = 0;
    virtual void stop(SoundId id) = 0;
    virtual void stopClip(std::string_view clip) = 0;
    virtual void stopAll() = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual bool isPlaying(std::string_view clip) = 0;
    virtual bool isPlaying(SoundId id) = 0;
    // Gain 0..1 reached over fadeMs milliseconds, for every instance of the clip.
    virtual void setGain(std::string_view clip, double gain, int fadeMs) = 0;
    // Advances fades; called once a frame.
    virtual void update(double elapsedMs) = 0;
    // Clips are about to play: what playing needs may be readied beside the caller's thread.
    virtual void prepare() {}
};

}  // namespace fortivo
