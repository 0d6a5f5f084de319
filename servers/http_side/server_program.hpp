// What the local servers' programs share: number options and the stop on SIGINT or SIGTERM.
#pragma once

#include <signal.h>

#include <string>

namespace fortivo {

// The whole text as an int, nothing else.
inline bool option_int(const std::string& text, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Blocks SIGINT and SIGTERM for every thread started after it, so that wait() alone takes them.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&set_);
        sigaddset(&set_, SIGINT);
        sigaddset(&set_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &set_, nullptr);
    }
    void wait() const {
        int sig = 0;
        sigwait(&set_, &sig);
    }

private:
    sigset_t set_;
};

}  // namespace fortivo
