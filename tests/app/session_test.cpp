/*
 * Checks what happens between reading the options and starting the game: the script is loaded, its
 * option lines are merged in, and the data folder and output paths are tried out. A refusal is
 * status 2 with a message, while an empty result means the session is ready. Tests call Prepare on
 * the fixture, which supplies a data folder where none is set and collects the error text.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/session.h"

namespace sc::app {
namespace {
namespace fs = std::filesystem;

class SessionTest : public ::testing::Test {
 protected:
  // The folder is named after the running test, so tests do not share files. It is deleted first
  // because a previous run leaves its files behind.
  void SetUp() override {
    dir_ = fs::path(STEELCITY_BINARY_DIR) / "session-test" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  std::string Write(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  // Prepares a session on `options` with a data folder of its own.
  std::optional<int> Prepare(Options o, Session& s, std::string& err) {
    // A folder already named in the options is kept, which lets a test try a bad one.
    if (o.dataDir.empty()) o.dataDir = (dir_ / "data").string();
    std::ostringstream e;
    auto code = PrepareSession(o, s, e);
    err = e.str();
    return code;
  }
  fs::path dir_;
};

TEST_F(SessionTest, RefusesScriptsThatAreNoFilesOrTooLarge) {
  // One byte over the limit, the smallest size that must be refused.
  std::string big = Write("big.play", std::string(kMaxScriptBytes + 1, '#'));
  struct Row {
    std::string script;
    const char* words;
  } rows[] = {
      {dir_.string(), "is not a file"},
      {"/dev/zero", "is not a file"},
      {(dir_ / "missing.play").string(), "no such script"},
      {big, "larger than 16 MB"},
  };
  for (const Row& r : rows) {
    Options o;
    o.script = r.script;
    Session s;
    std::string err;
    EXPECT_EQ(Prepare(o, s, err), 2) << r.script;
    EXPECT_NE(err.find(r.words), std::string::npos) << err;
  }
}

// The script starts with a UTF-8 byte-order mark, followed by two option lines and one command.
// Scene and fps come from the script, but its seed 3 must lose to the 7 set below.
TEST_F(SessionTest, AppliesTheScriptsOptionLinesUnderTheCommandLines) {
  Options o;
  o.script = Write("t.play", "\xEF\xBB\xBF#! --scene \"Sand box\" --seed 3\n#! --fps 30\nwait 1\n");
  o.seed = 7;
  // given lists the options that came from the command line; it is what marks the seed as not to
  // be replaced.
  o.given = {"--seed"};
  Session s;
  std::string err;
  ASSERT_EQ(Prepare(o, s, err), std::nullopt) << err;
  EXPECT_EQ(s.options.scene, "Sand box");
  EXPECT_EQ(s.options.fps, 30);
  EXPECT_EQ(s.options.seed, 7u) << "the command line wins";
  ASSERT_EQ(s.script.size(), 1u) << "a byte-order mark is skipped";
  EXPECT_EQ(s.script[0].tokens[0], "wait");
  // Option lines are taken out of the script but still count, so wait keeps line number 3.
  EXPECT_EQ(s.script[0].number, 3);
}

TEST_F(SessionTest, RefusesBadOptionLinesWithFileAndLine) {
  struct Row {
    const char* text;
    const char* where;
    const char* words;
  } rows[] = {
      {"wait 1\n#! --bogus 1\n", ":2: ", "--bogus"},
      {"#! --fps nan\n", ":1: ", "--fps"},
      {"#! --scene A stray\n", ":1: ", "stray"},
      {"#! --frames 10\n", ":1: ", "--frames"},
  };
  for (const Row& r : rows) {
    Options o;
    o.script = Write("bad.play", r.text);
    Session s;
    std::string err;
    EXPECT_EQ(Prepare(o, s, err), 2) << r.text;
    EXPECT_EQ(err.rfind(o.script + r.where, 0), 0u) << r.text << "-> " << err;
    EXPECT_NE(err.find(r.words), std::string::npos) << r.text << "-> " << err;
  }
}

TEST_F(SessionTest, RefusesDataFoldersAndOutputsItCannotWriteBeforeStarting) {
  std::string file = Write("a-file", "keep me");
  struct Row {
    Options options;
    const char* words;
  } rows[3];
  // Three paths that cannot work: a file where the folder should be, a folder beneath a file, and
  // a recording in a folder that does not exist.
  rows[0].options.dataDir = file;
  rows[0].words = "is not a folder";
  rows[1].options.dataDir = file + "/sub";
  rows[1].words = "cannot create the data folder";
  rows[2].options.record = "/nonexistent/dir/r.play";
  rows[2].words = "cannot write the recording /nonexistent/dir/r.play";
  for (const Row& r : rows) {
    Session s;
    std::string err;
    EXPECT_EQ(Prepare(r.options, s, err), 2) << r.words;
    EXPECT_NE(err.find(r.words), std::string::npos) << err;
  }
  // The refused attempts must not have replaced or emptied the file that was named as data folder.
  std::stringstream kept;
  kept << std::ifstream(file).rdbuf();
  EXPECT_EQ(kept.str(), "keep me");

  // Neither new nor data exists yet, so both levels have to be created.
  Options o;
  o.dataDir = (dir_ / "new" / "data").string();
  o.screenshot = (dir_ / "shot.png").string();
  Session s;
  std::string err;
  EXPECT_EQ(Prepare(o, s, err), std::nullopt) << err;
  EXPECT_TRUE(fs::is_directory(o.dataDir)) << "a new data folder is created at start";
  EXPECT_TRUE(fs::is_empty(o.dataDir));
  EXPECT_FALSE(fs::exists(o.screenshot)) << "the check leaves no empty file behind";
}

TEST_F(SessionTest, RefusesAFolderItMayNotWriteIn) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  fs::path locked = dir_ / "locked";
  fs::create_directories(locked);
  // Reading and entering stay allowed; just the right to write is missing.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  EXPECT_FALSE(PrepareDataDir(locked.string(), error));
  EXPECT_NE(error.find("not writable"), std::string::npos) << error;
  // A failed EXPECT does not end the test, so the permissions are restored either way.
  fs::permissions(locked, fs::perms::owner_all);
}

}  // namespace
}  // namespace sc::app
