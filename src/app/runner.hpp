#pragma once
#include "app/options.hpp"

namespace fortivo {

// The exit statuses of a run; when several failures meet, the smallest code is the run's.
inline constexpr int kExitDone = 0;
inline constexpr int kExitBadInput = 2;       // bad arguments, unusable folders, no display
inline constexpr int kExitCheckFailed = 3;    // a failed expect-room or wait-room, or one left unrun
inline constexpr int kExitLayoutFinding = 4;  // a finding of the layout check
inline constexpr int kExitSaveFailed = 5;     // a save that failed during the run
inline constexpr int kExitShotNotWritten = 6;
// 128 + the signal's number when SIGTERM or SIGINT ended the run.

// Builds the services for the options, runs the app in a window or headless, and returns the
// exit status.
int run_app(const Options& options);

}  // namespace fortivo
