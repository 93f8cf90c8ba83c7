// Whether Ctrl+C (Ctrl+Break) or a terminating signal has asked the running
// program to end. The signals interrupt a call that blocks (opening a FIFO,
// writing to a printer command that has stopped reading, waiting for it):
// the code that made the call gives up at once when this is true, and the
// run loop ends the program as for the signal.
#pragma once

#include <functional>
#include <thread>

namespace lum {

bool endRequested();

// A thread of the program's own (sending the screen, writing a report
// file's blocks) that takes no signal, so that Ctrl+C and the terminating
// signals go to the program's thread and interrupt the call it blocks in.
std::thread startWithoutSignals(std::function<void()> body);

}  // namespace lum
