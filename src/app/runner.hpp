#pragma once
#include "app/options.hpp"

namespace fortivo {

// Builds the services for the options, runs the app in a window or headless, and
// returns the exit status: 0 done, 2 bad arguments or unreadable input, 3 a failed expect-room
// or an expect-room or shot the app's end (or the frame limit) left unrun, 128 + the signal's
// number when SIGTERM or SIGINT ended the run.
int run_app(const Options& options);

}  // namespace fortivo
