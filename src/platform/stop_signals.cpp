/*
 * Keeps the latest SIGTERM or SIGINT in one flag that the frame loop polls, since a handler may do
 * little more than set it.
 */
#include "platform/stop_signals.hpp"

#include <signal.h>

#include <cstdlib>

namespace fortivo {

namespace {
// A signal handler can only reach process-wide state.
volatile sig_atomic_t receivedSignal = 0;

void onStopSignal(int sig) { receivedSignal = sig; }
}  // namespace

void stop_signals_install() {
    // SDL reads this variable as it starts, so the install has to come before SDL's own start.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    // The default action returns after the first delivery, for each signal separately.
    sa.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

int stop_signal_received() { return receivedSignal; }

}  // namespace fortivo
