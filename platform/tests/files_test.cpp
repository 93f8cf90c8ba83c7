/*
 * Checks listing, renaming, wildcard matching and deleting, mostly against real files in a scratch
 * directory that each such test makes for itself. A test creates files, calls the function, then
 * looks at the disk again, because a refused operation must also leave the files as they were.
 * Failures arrive as exceptions, which failureOf turns into an ErrorKind to compare. Steps within
 * a test build on each other: later expectations count on what earlier renames and deletions left
 * behind.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/cp866.h"
#include "platform/failure.h"
#include "testing/session.h"

namespace lum {
namespace {

namespace fs = std::filesystem;

// A scratch directory, removed afterwards, with its files.
struct Scratch {
  testing::ScratchDir scratch;
  // Initialised from scratch, so it must stay declared after it: members are built in declaration
  // order.
  fs::path dir = scratch.path();
  explicit Scratch(const fs::path& base = fs::temp_directory_path()) : scratch(base) {}
  // A file holding `content`; returns its path as CP866 (the paths are ASCII).
  std::string file(const std::string& name, const std::string& content = "x") const {
    testing::writeFileBytes(dir / name, content);
    return (dir / name).string();
  }
  // Only builds the name and creates nothing, so it serves for rename targets and for files meant
  // to be missing.
  std::string path(const std::string& name) const { return (dir / name).string(); }
};

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file exists.
std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using testing::failureOf;

TEST(Files, ListingIsSortedWithDirectoriesMarkedAndNamesAsCp866) {
  Scratch s;
  s.file("b.dat");
  s.file(".hidden");
  s.file("A.DAT");
  s.file("выборка.dat");
  s.file("esc\x1b[2J");  // a name that would be a terminal command if sent raw
  fs::create_directory(s.dir / "sub");
  fs::create_directory_symlink(s.dir / "sub", s.dir / "link");

  // The expected order is by byte value, not alphabetical without case: "." before "A", capitals
  // before "b", Cyrillic last. A link to a directory is marked as a directory, and the escape byte
  // comes back as the glyph ←.
  auto entries = listDirectory(s.dir.string());
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(cp866ToUtf8(e.nameCp866) + (e.isDirectory ? "/" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "A.DAT", "b.dat", "esc←[2J", "link/", "sub/",
                                             "выборка.dat"}));
  EXPECT_EQ(failureOf([&] { listDirectory(s.path("none")); }), ErrorKind::PathNotFound);
  EXPECT_GT(freeBytes(s.dir.string()), 0u);
}

TEST(Files, RenameMovesAndNeverReplaces) {
  Scratch s;
  fs::create_directory(s.dir / "sub");
  std::string a = s.file("a.dat", "AAA"), b = s.file("b.dat", "BBB");

  renameNoReplace(a, s.path("sub/c.dat"));
  EXPECT_FALSE(fs::exists(a));
  EXPECT_EQ(contents(s.dir / "sub/c.dat"), "AAA");

  // Some pairs break two rules at once and fix which one is reported. A missing source with an
  // existing target gives FileNotFound, not FileAlreadyExists, and renaming a file to itself
  // counts as an existing target.
  struct Case {
    std::string from, to;
    ErrorKind kind;
  } cases[] = {
      {s.path("sub/c.dat"), b, ErrorKind::FileAlreadyExists},
      {b, s.path("sub"), ErrorKind::FileAlreadyExists},
      {b, b, ErrorKind::FileAlreadyExists},
      {s.path("none.dat"), s.path("d.dat"), ErrorKind::FileNotFound},
      {s.path("none.dat"), b, ErrorKind::FileNotFound},
      {b, s.path("nodir/d.dat"), ErrorKind::PathNotFound},
      {s.path("nodir/x.dat"), s.path("d.dat"), ErrorKind::PathNotFound},
      {b, s.path("d*.dat"), ErrorKind::BadFileName},
      {b, s.path("d?.dat"), ErrorKind::BadFileName},
      {b, "", ErrorKind::BadFileName},
      {"", s.path("d.dat"), ErrorKind::BadFileName},
  };
  for (const auto& c : cases)
    EXPECT_EQ(failureOf([&] { renameNoReplace(c.from, c.to); }), c.kind) << c.from << " -> " << c.to;
  // None of the refused renames may have touched either file or left a new d.dat.
  EXPECT_EQ(contents(s.dir / "b.dat"), "BBB");
  EXPECT_EQ(contents(s.dir / "sub/c.dat"), "AAA");
  EXPECT_FALSE(fs::exists(s.dir / "d.dat"));
}

TEST(Files, RenameByLinkNeverReplaces) {
  Scratch s;
  std::string a = s.file("a", "A"), b = s.file("b", "B");
  // This layer returns an errno value, or 0 for success, instead of throwing.
  EXPECT_EQ(files_detail::renameByLink(a, b), EEXIST);
  EXPECT_EQ(contents(a), "A");
  EXPECT_EQ(contents(b), "B");
  EXPECT_EQ(files_detail::renameByLink(a, s.path("c")), 0);
  EXPECT_FALSE(fs::exists(a));
  EXPECT_EQ(contents(s.path("c")), "A");
}

TEST(Files, RenameToAnotherFileSystemIsAcrossDisks) {
  Scratch here, there("/dev/shm");
  struct stat a {
  }, b{};
  // The test means something only if the two directories have different device numbers; on one
  // file system the rename would simply succeed.
  if (stat(here.dir.c_str(), &a) != 0 || stat(there.dir.c_str(), &b) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "no second file system";
  std::string f = here.file("a.dat");
  EXPECT_EQ(failureOf([&] { renameNoReplace(f, there.path("a.dat")); }), ErrorKind::RenameAcrossDisks);
  EXPECT_TRUE(fs::exists(f));
}

// The pattern must cover the whole name: in "xaxxb" the stars of "*a*b" take "x" and "xx", but in
// "xaxxbc" the final c is left over. Square brackets stand for themselves, and case matters.
TEST(Files, WildCards) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*", "a.dat", true},       {"*.dat", "a.dat", true},    {"*.dat", "a.datx", false},
      {"a?.dat", "ab.dat", true}, {"a?.dat", "a.dat", false},  {"*a*b", "xaxxb", true},
      {"*a*b", "xaxxbc", false},  {"[a].dat", "a.dat", false}, {"[a].dat", "[a].dat", true},
      {"A*", "a1", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wildCardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Files, DeleteWithWildCardsTakesRegularFilesOnly) {
  Scratch s;
  for (const char* n : {"a1.dat", "a2.dat", "a10.dat", "b1.dat", ".a3.dat"}) s.file(n);
  fs::create_directory(s.dir / "a4.dat");
  fs::create_directory(s.dir / "sub");
  s.file("sub/a5.dat");

  // Only a1.dat and a2.dat count. In a10.dat two characters stand where "?" takes one, .a3.dat
  // starts with a dot, and a4.dat fits the pattern but is a directory.
  EXPECT_EQ(deleteMatching(s.path("a?.dat")), 2);
  EXPECT_FALSE(fs::exists(s.dir / "a1.dat"));
  EXPECT_FALSE(fs::exists(s.dir / "a2.dat"));
  EXPECT_TRUE(fs::exists(s.dir / "a10.dat"));
  EXPECT_EQ(deleteMatching(s.path("*")), 2);  // a10.dat, b1.dat
  EXPECT_TRUE(fs::exists(s.dir / ".a3.dat"));
  EXPECT_TRUE(fs::is_directory(s.dir / "a4.dat"));
  EXPECT_TRUE(fs::exists(s.dir / "sub/a5.dat"));

  // What is left here is a hidden file and two directories, so "*" finds nothing to delete, which
  // is a failure and not a count of 0.
  EXPECT_EQ(failureOf([&] { deleteMatching(s.path("*")); }), ErrorKind::FileNotFound);
  EXPECT_EQ(failureOf([&] { deleteMatching(s.path("a4.dat")); }), ErrorKind::FileNotFound);
  EXPECT_EQ(failureOf([&] { deleteMatching(s.path("none/*")); }), ErrorKind::PathNotFound);
  EXPECT_EQ(failureOf([&] { deleteMatching(s.path("none/x")); }), ErrorKind::PathNotFound);
  EXPECT_EQ(failureOf([&] { deleteMatching(""); }), ErrorKind::FileNotFound);
  EXPECT_EQ(deleteMatching(s.path("sub/a5.dat")), 1);
  EXPECT_EQ(deleteMatching(s.path(".a3.dat")), 1);  // a name typed whole may start with a dot
}

TEST(Files, DeleteThatCannotRemoveEveryFileFails) {
  Scratch s;
  for (const char* n : {"x1", "x2", "x3"}) s.file(n);
  std::vector<std::string> tried;
  // Takes the place of the real removal and follows its convention of 0 or an errno value. It
  // refuses x2, really deletes the others and records the order of the attempts.
  auto busy = [&](const std::string& p) {
    tried.push_back(fs::path(p).filename().string());
    if (p.ends_with("x2")) return EBUSY;
    return fs::remove(p) ? 0 : ENOENT;
  };
  try {
    deleteMatching(s.path("x*"), busy);
    ADD_FAILURE() << "no failure";
  } catch (const RuntimeFailure& f) {
    EXPECT_EQ(f.detail(), s.path("x2"));
  }
  // The failure on x2 does not stop the run: x3 is still tried and removed, and the exception
  // comes afterwards, naming x2.
  EXPECT_EQ(tried, (std::vector<std::string>{"x1", "x2", "x3"}));
  EXPECT_TRUE(fs::exists(s.dir / "x2"));
  EXPECT_FALSE(fs::exists(s.dir / "x3"));
}

}  // namespace
}  // namespace lum
