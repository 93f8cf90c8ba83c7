// Work that a step boundary does only now and then: looking at the keyboard,
// sending pending screen changes. A step boundary comes at every console
// operation, millions of times in a long report, so the gate reads the
// coarse monotonic clock (no system call), and in a fast run of calls only
// every few of them, and opens once its interval has passed since it last
// opened.
#pragma once

#include <time.h>

#include <chrono>
#include <cstdint>

namespace lum {

class StepGate {
 public:
  explicit StepGate(std::chrono::milliseconds interval) : interval_(interval.count() * 1000000) {}

  // True when the interval has passed since the gate last opened (the first
  // time at once); the interval then counts from now. Calls that come much
  // faster than the interval (the lines of a report) read the clock only
  // every few calls: the stride doubles, up to kMaxStride, while reads come
  // less than an eighth of the interval apart, and is one call again as
  // soon as they come further apart.
  bool due() {
    if (--untilRead_ > 0) return false;
    const std::int64_t now = nowNs();
    stride_ = now - lastRead_ < interval_ / 8 ? (stride_ < kMaxStride ? stride_ * 2 : kMaxStride) : 1;
    lastRead_ = now;
    untilRead_ = stride_;
    if (now - last_ < interval_) return false;
    last_ = now;
    return true;
  }
  // The work was done another way (a key wait presented the screen): the
  // interval counts from now.
  void restart() { last_ = nowNs(); }

  // The most calls between two reads of the clock.
  static constexpr int kMaxStride = 16;

 private:
  static std::int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
  }

  std::int64_t interval_;
  std::int64_t last_ = INT64_MIN / 2;
  std::int64_t lastRead_ = INT64_MIN / 2;
  int stride_ = 1;
  int untilRead_ = 0;
};

}  // namespace lum
