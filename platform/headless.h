// The backend of tests: keys come from a script, the screen is read by the
// test cell by cell.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "backend.h"

namespace lum {

// Thrown when a program waits for a key and the script has none left: the
// test run ends there and the test reads the screen.
struct ScriptEnd {};

class HeadlessBackend : public Backend {
 public:
  // Keys typed when the program next waits for one.
  void type(Key k) { waiting_.push_back(k); }
  // A key pressed while the program works: it arrives at the n-th step
  // boundary from now.
  void pressDuring(Key k, int afterSteps);

  void present(const Screen&) override {}
  // Sees each screen the console offers after a change (what the terminal
  // would show while the program works).
  void offer(const Screen& screen) override {
    if (onOffer) onOffer(screen);
  }
  std::function<void(const Screen&)> onOffer;
  bool pollKey(Key& out) override;
  Key waitKey(const Screen&) override;
  // Sees each key of the script as a key wait takes it (a benchmark times
  // what follows a key).
  std::function<void(const Key&)> onWaitKey;
  void bell() override { ++bells_; }

  int bells() const { return bells_; }
  bool scriptDone() const { return waiting_.empty(); }
  // The step boundaries passed so far (a measure for pressDuring).
  long polls() const { return polls_; }

 private:
  struct Pending {
    Key key;
    long at;
  };
  std::deque<Key> waiting_;
  std::vector<Pending> during_;
  long polls_ = 0;
  int bells_ = 0;
};

}  // namespace lum
