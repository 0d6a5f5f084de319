#pragma once

namespace fortivo {

// SIGTERM and SIGINT are taken by the app itself (SDL is told to leave them alone): the run
// ends at the end of the frame in which one arrives, as the app's own end does. A second
// one ends the process at once.
void stop_signals_install();
// The signal that asked the run to end, or 0.
int stop_signal_received();

}  // namespace fortivo
