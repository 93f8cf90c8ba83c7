// The date and time of the report heads and the service screens, from one
// source that tests can fix.
#pragma once

#include <ctime>
#include <string>

namespace lum {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::tm now() const;
  virtual void sleepSeconds(double seconds) const;
  // "MM-DD-YYYY" and "HH:MM:SS".
  std::string date() const;
  std::string time() const;
};

// A clock standing at one moment; pauses take no time.
class FixedClock : public Clock {
 public:
  explicit FixedClock(std::tm moment) : moment_(moment) {}
  // "YYYY-MM-DD HH:MM:SS"; false if the text is not of that form.
  static bool parse(const std::string& text, std::tm& out);
  std::tm now() const override { return moment_; }
  void sleepSeconds(double) const override {}

 private:
  std::tm moment_;
};

}  // namespace lum
