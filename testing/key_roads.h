// A table of key roads through a program: the keys typed from a starting
// point and where they lead (a screen showing a text, another program
// started, the end of the program).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "testing/session.h"

namespace lum::testing {

struct KeyRoad {
  const char* name = "";
  bool data = false;  // from the point after the data entry
  std::vector<Key> keys{};
  Outcome::Kind kind = Outcome::WaitingForKey;
  std::string program{};  // Started
  int row = 0, col = 0;   // WaitingForKey: the text found there
  std::string text{};
};

// Waits at a screen showing `text` at (row, col).
inline KeyRoad At(const char* name, bool data, std::vector<Key> keys, int row, int col, std::string text) {
  return {name, data, std::move(keys), Outcome::WaitingForKey, "", row, col, std::move(text)};
}
inline KeyRoad Starts(const char* name, bool data, std::vector<Key> keys, std::string program) {
  return {name, data, std::move(keys), Outcome::Started, std::move(program)};
}
inline KeyRoad Ends(const char* name, bool data, std::vector<Key> keys) {
  return {name, data, std::move(keys), Outcome::Ended};
}

// Runs each road in a session of its own; `prepare` writes the data and,
// for roads from after the data entry, types it.
inline void CheckKeyRoads(const std::vector<KeyRoad>& roads,
                          const std::function<void(Session&, bool)>& prepare,
                          const std::function<void(Machine&)>& entry, const std::string& module) {
  for (const KeyRoad& c : roads) {
    SCOPED_TRACE(c.name);
    Session s;
    prepare(s, c.data);
    s.keys(c.keys);
    const Outcome o = s.run(entry, module);
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.program, c.program);
    if (c.row > 0) {
      EXPECT_EQ(s.text(c.row, c.col, static_cast<int>(utf8ToCp866(c.text).size())), c.text);
    }
  }
}

}  // namespace lum::testing
