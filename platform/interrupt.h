// Whether Ctrl+C (Ctrl+Break) or a terminating signal has asked the running
// program to end. The signals interrupt a call that blocks (opening a FIFO,
// writing to a printer command that has stopped reading, waiting for it):
// the code that made the call gives up at once when this is true, and the
// run loop ends the program as for the signal.
#pragma once

namespace lum {

bool endRequested();

}  // namespace lum
