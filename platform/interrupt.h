// Whether Ctrl+C (Ctrl+Break) or a terminating signal has asked the running
// program to end, and the end it asks for.
//
// The terminal's signal handlers note the request; the program takes it at
// its next step boundary (every console operation) or in a long loop that
// takes no key (a file being read), which calls stopIfEndRequested(). The
// signals also interrupt a call that blocks (opening a FIFO, writing to a
// printer command that has stopped reading, waiting for it): the code that
// made the call gives up at once when endRequested() is true, and the run
// loop ends the program as for the signal.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace lum {

// Thrown when Ctrl+C or a terminating signal ends the program; `signal` is
// the one that asked (SIGINT for a Break key of a test script).
struct ProgramAbort {
  int signal = 0;
};

namespace interrupt_detail {
// The first signal that asked for the end, or 0; set from signal handlers.
inline std::atomic<int> endSignal{0};
// A ProgramAbort was thrown for it.
inline std::atomic<bool> taken{false};
}  // namespace interrupt_detail

inline bool endRequested() { return interrupt_detail::endSignal.load(std::memory_order_relaxed) != 0; }
// The signal that asked for the end, or 0.
inline int endSignal() { return interrupt_detail::endSignal.load(); }

// Notes a request to end (async-signal-safe); false if one was noted before.
bool requestEnd(int signal);
// Forgets a request (a new terminal, a test).
void clearEndRequest();
// Whether the program has taken the request (a ProgramAbort was thrown): a
// program that has not, a moment after the signal, is stuck in a loop
// without a step boundary.
inline bool endTaken() { return interrupt_detail::taken.load(); }

// Ends the program for the request: throws ProgramAbort.
[[noreturn]] void abortForEnd();
// The check of a long loop that takes no key, and of every step boundary:
// ends the program at once when a signal has asked for it. Once the abort
// is on its way it does nothing, so that a step taken while the program
// unwinds never throws again. Inline: a reader calls it every few thousand
// bytes.
inline void stopIfEndRequested() {
  if (endRequested() && !endTaken()) [[unlikely]]
    abortForEnd();
}

// Sleeps for `seconds` (a tone, a pause), ending the program as soon as a
// signal asks for it rather than at the end of the pause.
void sleepUnlessEnded(double seconds);

// A thread of the program's own (sending the screen, writing a report
// file's blocks) that takes no signal, so that Ctrl+C and the terminating
// signals go to the program's thread and interrupt the call it blocks in.
std::thread startWithoutSignals(std::function<void()> body);

}  // namespace lum
