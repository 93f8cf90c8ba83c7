/*
 * Signal requests are noted in one atomic and become a ProgramAbort when a thread checks; the
 * taken flag, set before the throw, stops later checks from throwing again.
 */
#include "interrupt.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <csignal>

namespace lum {

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the request is noted and read in signal handlers");

bool requestEnd(int signal) {
  int none = 0;
  // Only 0 is replaced: SIGTERM after SIGINT returns false and leaves SIGINT noted.
  return interrupt_detail::endSignal.compare_exchange_strong(none, signal);
}

void clearEndRequest() {
  interrupt_detail::endSignal.store(0);
  interrupt_detail::taken.store(false);
}

void abortForEnd() {
  const int signal = endSignal();
  if (signal) interrupt_detail::taken.store(true);
  throw ProgramAbort{signal ? signal : SIGINT};
}

void sleepUnlessEnded(double seconds) {
  using namespace std::chrono;
  const auto end = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds));
  // Short slices: a signal interrupts none of them (sleep_for goes on after
  // EINTR), and the end is looked at after each.
  constexpr auto kSlice = milliseconds(20);
  for (auto now = steady_clock::now(); now < end; now = steady_clock::now()) {
    stopIfEndRequested();
    std::this_thread::sleep_for(std::min<steady_clock::duration>(kSlice, end - now));
  }
  // Catches a request from the last slice, or one already noted when seconds is not positive.
  stopIfEndRequested();
}

std::thread startWithoutSignals(std::function<void()> body) {
  sigset_t all, old;
  sigfillset(&all);
  // The new thread inherits this mask, so blocking must precede its start; both exits restore the
  // caller's.
  pthread_sigmask(SIG_SETMASK, &all, &old);
  try {
    std::thread started(std::move(body));
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return started;
  } catch (...) {
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    throw;
  }
}

}  // namespace lum
