// Work that a step boundary does only now and then: looking at the keyboard,
// sending pending screen changes. A step boundary comes at every console
// operation, millions of times in a long report, so the gate reads the
// coarse monotonic clock (a few nanoseconds, no system call) and opens once
// its interval has passed since it last opened.
#pragma once

#include <time.h>

#include <chrono>
#include <cstdint>

namespace lum {

class StepGate {
 public:
  explicit StepGate(std::chrono::milliseconds interval) : interval_(interval.count() * 1000000) {}

  // True when the interval has passed since the gate last opened (the first
  // time at once); the interval then counts from now.
  bool due() {
    const std::int64_t now = nowNs();
    if (now - last_ < interval_) return false;
    last_ = now;
    return true;
  }
  // The work was done another way (a key wait presented the screen): the
  // interval counts from now.
  void restart() { last_ = nowNs(); }

 private:
  static std::int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
  }

  std::int64_t interval_;
  std::int64_t last_ = INT64_MIN / 2;
};

}  // namespace lum
