/*
 * Drives a program through a scripted backend and turns the way it stops into an Outcome. Keys are
 * queued in the backend before run(), which calls the entry function in the scratch directory and
 * maps each exception that ends it to a kind. Screen, printer file and recorded commands belong to
 * the session, so they can be read after run() returns. The free functions below read report and
 * golden files into UTF-8 lines and compare them.
 */
#include "session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cp866.h"

namespace lum::testing {

namespace {

std::tm testMoment() {
  std::tm t{};
  FixedClock::parse("1995-03-14 09:26:53", t);
  return t;
}

}  // namespace

Session::Session()
    : console_(backend_),
      clock_(testMoment()),
      printer_((scratch_ / ".printer").string()),
      machine_("TEST", console_, speaker_, clock_, printer_, scratch_.path(),
               [this](const std::string& line) {
                 // Recorded before the action runs, so the action already finds its own line in
                 // commands().
                 commands_.push_back(line);
                 if (onCommand_) onCommand_(line);
                 return true;
               }) {
  machine_.setCheckProgramFiles(false);
}

void PrintTo(Outcome::Kind kind, std::ostream* os) {
  // Indexed by the enum's value, so the names must stay in the order of Outcome::Kind.
  static constexpr const char* kNames[] = {"WaitingForKey", "Started", "Ended", "Failed", "Aborted"};
  *os << kNames[kind];
}

Session::~Session() = default;

void Session::setPackageDir(const std::filesystem::path& dir) { machine_.setPackageDir(dir); }

Session& Session::keys(std::initializer_list<Key> ks) {
  for (const Key& k : ks) backend_.type(k);
  return *this;
}

Session& Session::keys(const std::vector<Key>& ks) {
  for (const Key& k : ks) backend_.type(k);
  return *this;
}

Session& Session::type(std::string_view utf8) {
  // One key per CP866 byte, not per UTF-8 byte; the cast keeps Cyrillic codes above 0x7F from
  // turning negative where char is signed.
  for (char c : utf8ToCp866(utf8)) backend_.type(Key::character(static_cast<std::uint8_t>(c)));
  return *this;
}

Outcome Session::run(const std::function<void(Machine&)>& entry, const std::string& module) {
  machine_.setModule(module);
  auto here = std::filesystem::current_path();
  std::filesystem::current_path(dir());
  // The destructor restores the working directory on every way out, also when an exception not
  // caught below passes through.
  struct Back {
    std::filesystem::path p;
    ~Back() { std::filesystem::current_path(p); }
  } back{here};

  // A signal's end noted by an earlier run is not this one's.
  clearEndRequest();
  Outcome out;
  try {
    if (auto f = runEntry(machine_, entry)) {
      printer_.abandon();
      // The outcome is filled in before the failure screen is shown, because the key wait there
      // can throw ScriptEnd and skip whatever follows.
      out.kind = Outcome::Failed;
      out.error = f->kind();
      out.detail = f->detail();
      showFailureScreen(console_, module, *f);
    } else {
      out.kind = Outcome::Ended;
    }
  } catch (const ScriptEnd&) {
    // A script used up on the failure screen must stay Failed; only otherwise was the program
    // itself waiting.
    if (out.kind != Outcome::Failed) out.kind = Outcome::WaitingForKey;
  } catch (const StartRequest& s) {
    out.kind = Outcome::Started;
    out.program = s.file;
  } catch (const EndRequest& e) {
    out.kind = Outcome::Ended;
    out.status = e.status;
  } catch (const ProgramAbort&) {
    out.kind = Outcome::Aborted;
  }
  printer_.abandon();
  return out;
}

std::string Session::text(int row, int col, int length) const {
  return console_.screen().text(row, col, length);
}

std::string Session::trimmed(int row) const {
  std::string t = text(row);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

std::string Session::snapshot() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) out += trimmed(r) + "\n";
  return out;
}

std::vector<std::string> Session::printedLines() const {
  std::vector<std::string> lines;
  std::string bytes = readFileBytes(dir() / ".printer");
  std::size_t start = 0;
  // A last line without CR LF still counts: "AB\r\nC" gives "AB" and "C", while "AB\r\n" gives
  // "AB" alone, with no empty line after it.
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(cp866ToUtf8(bytes.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

std::filesystem::path sourceDir() { return LUM_SOURCE_DIR_PATH; }
std::filesystem::path binDir() { return LUM_BIN_DIR_PATH; }

std::string readFileBytes(const std::filesystem::path& path) {
  // Binary mode keeps CR LF intact. A file that can't be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> reportLines(const std::filesystem::path& path) {
  const std::string bytes = readFileBytes(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "last line without CR LF";
    // The check above doesn't stop the test; the unterminated rest is dropped and the lines before
    // it are returned.
    if (end == std::string::npos) break;
    lines.push_back(cp866ToUtf8(bytes.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> goldenLines(const std::string& sourcePath) {
  std::ifstream in(sourceDir() / sourcePath);
  EXPECT_TRUE(in) << sourcePath;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void expectLinesEqual(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i)
    EXPECT_EQ(i < actual.size() ? actual[i] : "<missing>", i < expected.size() ? expected[i] : "<extra>")
        << "line " << i + 1;
}

}  // namespace lum::testing
