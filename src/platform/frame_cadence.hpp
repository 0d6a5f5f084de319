#pragma once
#include <chrono>
#include <thread>

namespace fortivo {

// A device's frame: the app steps 30 frames a second.
inline constexpr std::chrono::nanoseconds kDeviceFrame{1'000'000'000 / 30};

// Frames a device's frame apart: waitNext() sleeps until the next one is due. After a long
// frame the cadence restarts rather than rushing to catch up.
class FrameCadence {
public:
    void waitNext() {
        const auto now = std::chrono::steady_clock::now();
        if (next_ == std::chrono::steady_clock::time_point{} || now - next_ > kDeviceFrame) next_ = now;
        next_ += kDeviceFrame;
        std::this_thread::sleep_until(next_);
    }

private:
    std::chrono::steady_clock::time_point next_{};
};

}  // namespace fortivo
