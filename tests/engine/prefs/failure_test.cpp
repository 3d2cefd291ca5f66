// What the store does when the disk lets it down: unreadable files and failed writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace sc::test {
namespace {

using PrefsBadFile = ScratchFolder;
using PrefsWriteFailure = ScratchFolder;

// Adds each comparison as 0 or 1, so the tests can demand exactly one line at a level, which a
// plain "was it logged" check could not.
int CountLevel(const LogCapture& log, LogLevel level) {
  int n = 0;
  for (const LogLine& line : log.Lines()) n += line.level == level;
  return n;
}

// The level and the text must match in the same line; a warning that holds the text does not count
// when an error is asked for.
bool LoggedWith(const LogCapture& log, LogLevel level, const std::string& part) {
  for (const LogLine& line : log.Lines()) {
    if (line.level == level && line.text.find(part) != std::string::npos) return true;
  }
  return false;
}

const char kGoodFile[] =
    "{\n"
    "  \"CashEarned\": {\"type\": \"int\", \"value\": 1200},\n"
    "  \"Player3\": {\"type\": \"string\", \"value\": \"Ana\"}\n"
    "}\n";

TEST_F(PrefsBadFile, IsKeptAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::string text;
  };
  // An empty file counts as damaged here, not as a store without entries. The text is a
  // std::string because "cut short" takes the first half of kGoodFile by length.
  const Case cases[] = {
      {"not JSON", "not json {"},
      {"empty", ""},
      {"cut short", std::string(kGoodFile, sizeof kGoodFile / 2)},
      {"trailing bytes", "{} x"},
      {"an array", "[1, 2]"},
      {"a bare value", R"({"A": 3})"},
      {"a nested value", R"({"A": {"type": "int", "value": {"x": 1}}})"},
      {"an array as value", R"({"A": {"type": "int", "value": [1]}})"},
      {"invalid UTF-8", "{\"A\xFF\": {\"type\": \"int\", \"value\": 1}}"},
      // A file that is not of the store's shape loads not at all, good entries before the
      // fault included: nothing says where the damage ends. Bad values alone drop only their
      // key (bad_store_test.cpp).
      {"good then garbage", R"({"Good": {"type": "int", "value": 1}, "A": 3})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a folder of its own, so the first free number is 1 every time and the copy's
    // name can be fixed below.
    std::filesystem::path file = Path(std::string("case ") + c.name + "/prefs.json");
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file, c.text);
    LogCapture log;
    PreferenceStore store(file);
    // Gives the store a value and a reason to be dirty before loading, so the checks below show
    // that a failed Load clears both rather than leaving memory as it was.
    store.SetInt("Stale", 1);
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(store.IsDirty());
    std::filesystem::path aside = file.string() + ".corrupt-1";
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ReadBytes(aside), c.text);
    EXPECT_EQ(CountLevel(log, LogLevel::Error), 1);
    // The closing quote matters: the copy's path begins with the file's path, so without it a
    // message naming only the copy would pass.
    EXPECT_TRUE(LoggedWith(log, LogLevel::Error, file.string() + "\""));
    EXPECT_TRUE(LoggedWith(log, LogLevel::Error, aside.string()));
  }
}

TEST_F(PrefsBadFile, EarlierCopiesAreNeverOverwritten) {
  const std::string bad[] = {"first bad", "second bad", "third bad"};
  // Takes number 2 in advance. The first bad file gets 1, the second finds 1 and 2 in use and gets
  // 3, the third gets 4.
  WriteBytes(Path("prefs.json.corrupt-2"), "kept by someone else");
  for (const std::string& text : bad) {
    WriteBytes(Path("prefs.json"), text);
    // A new store each round means the next free number has to come from the folder, not from a
    // count kept in memory.
    PreferenceStore store(Path("prefs.json"));
    EXPECT_FALSE(store.Load());
  }
  EXPECT_EQ(ReadBytes(Path("prefs.json.corrupt-1")), "first bad");
  EXPECT_EQ(ReadBytes(Path("prefs.json.corrupt-2")), "kept by someone else");
  EXPECT_EQ(ReadBytes(Path("prefs.json.corrupt-3")), "second bad");
  EXPECT_EQ(ReadBytes(Path("prefs.json.corrupt-4")), "third bad");

  // Starting over writes a fresh file beside the copies.
  PreferenceStore store(Path("prefs.json"));
  store.SetInt("TotalCoins", 5);
  ASSERT_TRUE(store.Save());
  ASSERT_TRUE(store.Load());
  EXPECT_EQ(store.GetInt("TotalCoins"), 5);
  // Four copies and the new prefs.json make five, so the save has left no temporary file behind.
  EXPECT_EQ(Names().size(), 5u);
}

// A folder is not a bad file: it is reported but never renamed.
TEST_F(PrefsBadFile, FolderInPlaceOfTheFileIsLeftAlone) {
  std::filesystem::create_directory(Path("prefs.json"));
  LogCapture log;
  PreferenceStore store(Path("prefs.json"));
  EXPECT_FALSE(store.Load());
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_TRUE(LoggedWith(log, LogLevel::Error, Path("prefs.json").string()));
  EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

// Lowers the largest file this process may write, the way a full disk cuts a write short.
class FileSizeLimit {
 public:
  // Ignores the signal before lowering the limit, so no write can meet the limit while the signal
  // still kills. Only the soft limit changes; the hard one stays, which lets the destructor raise
  // it again without privileges. The limit holds for the whole process, writer thread included.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);  // get EFBIG rather than being killed
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse: the limit goes back up before the signal gets its old
  // handler, so the two never bite together.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  sighandler_t oldSignal_;
};

TEST_F(PrefsWriteFailure, KeepsTheOldFileWarnsAndStaysDirty) {
  // A callable that does nothing, because calling an empty std::function would throw.
  auto nothing = [](PrefsWriteFailure&) {};
  struct Case {
    const char* name;
    // A flag rather than a breakDisk step, since the limit has to end right after Save while the
    // other faults last until fixDisk.
    bool cutWritesShort;
    std::function<void(PrefsWriteFailure&)> breakDisk;
    std::function<void(PrefsWriteFailure&)> fixDisk;
  };
  // A folder called prefs.json.tmp stops a file of that name from being opened for writing, so
  // that save fails before any byte is written; the other case fails partway through.
  const Case cases[] = {
      {"temporary name taken", false,
       [](PrefsWriteFailure& t) { std::filesystem::create_directory(t.Path("prefs.json.tmp")); },
       [](PrefsWriteFailure& t) { std::filesystem::remove(t.Path("prefs.json.tmp")); }},
      {"write cut short", true, nothing, nothing},
  };
  // The writer thread meets the same disk: nothing it does may differ from a write in place.
  for (SaveMode mode : {SaveMode::Now, SaveMode::Background, SaveMode::Lockstep})
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + std::string(" in mode ") + std::to_string(static_cast<int>(mode)));
      // Written anew each round, because the round before ended with a successful save of all 200
      // keys.
      WriteBytes(Path("prefs.json"), kGoodFile);
      PreferenceStore store(Path("prefs.json"));
      store.SetSaveMode(mode);
      ASSERT_TRUE(store.Load());
      // Makes the new content far larger than the limit: the values alone take 200 * 10 = 2000
      // bytes, while the limit is sizeof kGoodFile + 100 = 201.
      for (int n = 0; n < 200; ++n) store.SetString("Key" + std::to_string(n), "some value");
      c.breakDisk(*this);
      // Starts after Load, so that only messages from the failing save are counted.
      LogCapture log;
      bool saved = true;
      {
        // The optional sets the limit only for the case that wants it, and the block lifts it
        // before the second Save, which must succeed.
        std::optional<FileSizeLimit> limit;
        if (c.cutWritesShort) limit.emplace(sizeof kGoodFile + 100);
        saved = store.Save();
      }
      EXPECT_FALSE(saved);
      EXPECT_TRUE(store.IsDirty());
      EXPECT_EQ(store.GetString("Key199"), "some value") << "memory keeps what the disk refused";
      EXPECT_EQ(ReadBytes(Path("prefs.json")), kGoodFile);
      EXPECT_EQ(CountLevel(log, LogLevel::Warning), 1);
      EXPECT_TRUE(LoggedWith(log, LogLevel::Warning, Path("prefs.json").string()));
      c.fixDisk(*this);
      EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"}) << "no temporary file left";
      ASSERT_TRUE(store.Save());
      EXPECT_FALSE(store.IsDirty());
      // A second store reads the file itself; asking the first would only show what it holds in
      // memory.
      PreferenceStore loaded(Path("prefs.json"));
      ASSERT_TRUE(loaded.Load());
      EXPECT_EQ(loaded.GetString("Key199"), "some value");
    }
}

TEST_F(PrefsWriteFailure, FolderThatCannotBeCreated) {
  // A plain file stands where a parent folder is needed, so neither the folder nor the file in it
  // can be made.
  WriteBytes(Path("blocker"), "a file where the folder should be");
  LogCapture log;
  PreferenceStore store(Path("blocker/prefs.json"));
  store.SetInt("TotalCoins", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.IsDirty());
  EXPECT_TRUE(LoggedWith(log, LogLevel::Warning, Path("blocker/prefs.json").string()));
}

TEST_F(PrefsWriteFailure, ReadOnlyFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  WriteBytes(Path("prefs.json"), kGoodFile);
  // Without write permission no name can be added or replaced in the folder, yet the file can
  // still be read, so Load works and only Save fails.
  std::filesystem::permissions(
      dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  LogCapture log;
  PreferenceStore store(Path("prefs.json"));
  ASSERT_TRUE(store.Load());
  store.SetInt("CashEarned", 1300);
  bool saved = store.Save();
  // Given back before the checks, as TearDown cannot delete entries from a folder it may not write
  // to.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(ReadBytes(Path("prefs.json")), kGoodFile);
  EXPECT_EQ(CountLevel(log, LogLevel::Warning), 1);
}

}  // namespace
}  // namespace sc::test
