/*
 * Plays scripted keys: timed presses come due by a count of polls, while waited-for keys leave a
 * separate queue in order.
 */
#include "headless.h"

#include <algorithm>

namespace lum {

void HeadlessBackend::pressDuring(Key k, int afterSteps) { during_.push_back({k, polls_ + afterSteps}); }

bool HeadlessBackend::pollKey(Key& out) {
  ++polls_;
  // Overdue keys still match, and the earliest added goes first.
  auto it = std::find_if(during_.begin(), during_.end(), [&](const Pending& p) { return p.at <= polls_; });
  if (it == during_.end()) return false;
  out = it->key;
  during_.erase(it);
  return true;
}

Key HeadlessBackend::waitKey(const Screen&) {
  if (waiting_.empty()) throw ScriptEnd{};
  Key k = waiting_.front();
  waiting_.pop_front();
  if (onWaitKey) onWaitKey(k);
  return k;
}

}  // namespace lum
