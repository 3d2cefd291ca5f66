// Stores that cannot be taken whole: what survives the load, what the log says and what
// happens to the file on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace sc::test {
namespace {

using PrefsBadStore = ScratchFolder;

// A plain substring search over each captured line, so callers can look for a key name or a word
// without fixing the full message.
bool Logged(const LogCapture& log, const std::string& part) {
  for (const LogLine& line : log.Lines()) {
    if (line.text.find(part) != std::string::npos) return true;
  }
  return false;
}

// Two good keys around the one under test: they must load whatever the middle one holds.
std::string Around(const std::string& entry) {
  // The entry is spliced in as raw text between two commas, so it must be exactly one JSON member
  // without a comma of its own.
  return "{\n  \"CashEarned\": {\"type\": \"int\", \"value\": 1200},\n  " + entry +
         ",\n  \"Player3\": {\"type\": \"string\", \"value\": \"Ana\"}\n}\n";
}

TEST_F(PrefsBadStore, OneBadKeyIsDroppedAloneAndTheFileIsCopiedAsideOnce) {
  struct Case {
    const char* name;
    std::string entry;
  };
  // Each entry is well-formed JSON, so the file as a whole parses and only the one key can be at
  // fault. The range cases sit outside -2147483648 to 2147483647: 3000000000 is well above it and
  // -2147483649 is one below.
  const Case cases[] = {
      {"a word as int", R"("GameVolume": {"type": "int", "value": "x"})"},
      {"a string holding digits as int", R"("GameVolume": {"type": "int", "value": "3"})"},
      {"a fraction as int", R"("GameVolume": {"type": "int", "value": 1.5})"},
      {"an int past 32 bits", R"("GameVolume": {"type": "int", "value": 3000000000})"},
      {"an int below 32 bits", R"("GameVolume": {"type": "int", "value": -2147483649})"},
      {"a number as string", R"("GameVolume": {"type": "string", "value": 1})"},
      {"null as float", R"("GameVolume": {"type": "float", "value": null})"},
      {"a word as float", R"("GameVolume": {"type": "float", "value": "many"})"},
      {"a boolean as int", R"("GameVolume": {"type": "int", "value": true})"},
      {"an unknown type", R"("GameVolume": {"type": "bool", "value": true})"},
      {"a number as type", R"("GameVolume": {"type": 1, "value": 1})"},
      {"no value", R"("GameVolume": {"type": "int"})"},
      {"no type", R"("GameVolume": {"value": 1})"},
      {"an extra field", R"("GameVolume": {"type": "int", "value": 1, "note": "x"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder per case keeps the numbered copies apart; the case name becomes part of the path,
    // so it must be usable as a file name.
    const std::filesystem::path file = Path(std::string(c.name) + "/prefs.json");
    std::filesystem::create_directories(file.parent_path());
    const std::string text = Around(c.entry);
    WriteBytes(file, text);
    const std::string copy = file.string() + ".corrupt-1";
    // The second pass loads the same bytes with the copy already there. It must report the same
    // loss again but reuse .corrupt-1, which the check for .corrupt-2 after the loop confirms.
    for (int load = 0; load < 2; ++load) {
      LogCapture log;
      PreferenceStore store(file);
      // Load returns false even though two keys were kept; LastLoad is what tells a partial load
      // from a total one.
      EXPECT_FALSE(store.Load());
      EXPECT_EQ(store.LastLoad(), LoadResult::KeysDropped);
      EXPECT_EQ(store.GetInt("CashEarned"), 1200);
      EXPECT_EQ(store.GetString("Player3"), "Ana");
      EXPECT_FALSE(store.HasKey("GameVolume"));
      EXPECT_TRUE(Logged(log, "\"GameVolume\"")) << "the dropped key is named";
      EXPECT_EQ(ReadBytes(file), text) << "the file stays until the next save";
      EXPECT_EQ(ReadBytes(copy), text);
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt-2")) << "one copy only";
    // The next save writes a sound file; the copy keeps what it left out.
    PreferenceStore store(file);
    // The result is ignored because the file still has its bad key. The load is needed so that
    // Save writes the two surviving keys; the reload returning true then shows that the bad one is
    // gone.
    store.Load();
    ASSERT_TRUE(store.Save());
    PreferenceStore reloaded(file);
    EXPECT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.GetInt("CashEarned"), 1200);
    EXPECT_EQ(ReadBytes(copy), text);
  }
}

// A file that cannot be read may hold every bit of progress: it is never moved, copied or
// written over, and the game goes on in memory.
TEST_F(PrefsBadStore, UnreadableFileIsLeftAloneAndNeverWrittenOver) {
  // make puts something unreadable at the path, and state describes it as text, so that the same
  // description can be compared before and after the store has run.
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::function<std::string(const std::filesystem::path&)> state;
  };
  // read_symlink returns the link's own target without following it; following a link that points
  // to itself would fail.
  auto linkState = [](const std::filesystem::path& f) {
    return std::filesystem::read_symlink(f).string();
  };
  const Case cases[] = {
      {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
       [](const std::filesystem::path& f) {
         return std::to_string(std::filesystem::is_directory(f));
       }},
      {"a link loop", [](const std::filesystem::path& f) { ::symlink(f.c_str(), f.c_str()); },
       linkState},
  };
  for (SaveMode mode : {SaveMode::Now, SaveMode::Background, SaveMode::Lockstep}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(static_cast<int>(mode)));
      // The mode number in the folder name gives each of the six combinations of mode and case a
      // directory of its own, so the listing at the end shows only what that run left.
      const std::filesystem::path dir = Path(c.name + std::to_string(static_cast<int>(mode)));
      std::filesystem::create_directory(dir);
      const std::filesystem::path file = dir / "prefs.json";
      c.make(file);
      const std::string before = c.state(file);
      LogCapture log;
      {
        // The inner scope destroys the store before the log and the folder are checked, so
        // anything it does while shutting down, in the background modes too, is counted.
        PreferenceStore store(file);
        store.SetSaveMode(mode);
        EXPECT_FALSE(store.Load());
        EXPECT_EQ(store.LastLoad(), LoadResult::Unreadable);
        store.SetInt("CashEarned", 1300);
        store.RequestSave();
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.GetInt("CashEarned"), 1300) << "the game runs on in memory";
        // The ticks are six seconds apart, longer than the autosave interval, so the changed key
        // would be due for writing if the store did not hold back.
        for (double t : {0.0, 6.0, 12.0}) store.Tick(t);
      }
      // One line covers the load, both save calls and the ticks together.
      EXPECT_EQ(log.Lines().size(), 1u) << "said once";
      EXPECT_TRUE(Logged(log, "in-memory"));
      EXPECT_EQ(c.state(file), before);
      std::vector<std::string> names;
      for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
      }
      // Finding only the original name rules out a leftover temporary file as well as a .corrupt
      // copy.
      EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
    }
  }
}

// Showing a store must change nothing on disk, however bad the file.
TEST_F(PrefsBadStore, ReadOnlyLoadReportsButTouchesNothing) {
  struct Case {
    const char* name;
    std::string text;
    LoadResult result;
    bool cashSurvives;
  };
  const Case cases[] = {
      {"bad key", Around(R"("GameVolume": {"type": "int", "value": "x"})"), LoadResult::KeysDropped,
       true},
      {"not JSON", "not json {", LoadResult::Corrupt, false},
      {"good", Around(R"("GameVolume": {"type": "float", "value": 0.5})"), LoadResult::Loaded,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = Path(std::string(c.name) + ".json");
    WriteBytes(file, c.text);
    LogCapture log;
    PreferenceStore store(file);
    // Only the fully good file makes Load return true; a dropped key and text that is not JSON
    // both give false, and LastLoad separates them.
    EXPECT_EQ(store.Load(LoadMode::ReadOnly), c.result == LoadResult::Loaded);
    EXPECT_EQ(store.LastLoad(), c.result);
    // After a corrupt file the key is missing, so GetInt falls back to 0.
    EXPECT_EQ(store.GetInt("CashEarned"), c.cashSurvives ? 1200 : 0);
    EXPECT_EQ(log.Lines().empty(), c.result == LoadResult::Loaded);
    EXPECT_EQ(ReadBytes(file), c.text);
  }
  // Three cases leave exactly three files, so the two bad ones were not copied aside as a normal
  // load would do for a dropped key.
  EXPECT_EQ(Names(), (std::vector<std::string>{"bad key.json", "good.json", "not JSON.json"}));
}

TEST(PrefsSetParsed, RefusesWhatDoesNotFitItsType) {
  struct Case {
    PrefType type;
    const char* text;
    bool ok;
  };
  // An Int must be plain decimal digits with an optional minus sign: 1e3 is refused although it
  // equals 1000. A Float may be inf when written that way, but 1e300 is refused because it is
  // finite and too large for a float.
  const Case cases[] = {
      {PrefType::Int, "2147483647", true},   {PrefType::Int, "-2147483648", true},
      {PrefType::Int, "2147483648", false},  {PrefType::Int, "99999999999", false},
      {PrefType::Int, "-2147483649", false}, {PrefType::Int, "1e3", false},
      {PrefType::Int, "2.5", false},         {PrefType::Int, "", false},
      {PrefType::Int, "0x10", false},        {PrefType::Int, "12abc", false},
      {PrefType::Float, "0.25", true},       {PrefType::Float, "inf", true},
      {PrefType::Float, "1e300", false},     {PrefType::Float, "many", false},
      {PrefType::String, "anything", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PreferenceStore store;
    // The key starts as the Int 7, so a refused value can be seen to leave it alone, while the
    // accepted Float and String cases show that setting may change a key's type.
    store.SetInt("Key", 7);
    std::string error;
    EXPECT_EQ(store.SetParsed("Key", c.type, c.text, error), c.ok);
    // The error text is filled exactly when the value is refused, so a caller can show it as it
    // stands.
    EXPECT_EQ(error.empty(), c.ok);
    if (!c.ok) {
      EXPECT_EQ(store.GetInt("Key"), 7) << "a refused value changes nothing";
    }
  }
  PreferenceStore store;
  std::string error;
  ASSERT_TRUE(store.SetParsed("Key", PrefType::Int, "-5", error));
  EXPECT_EQ(store.GetInt("Key"), -5);
  EXPECT_FALSE(store.SetParsed("Key", PrefType::Int, "99999999999", error));
  // The message has to name the 32-bit limit, so that a number that is too large is not reported
  // as mere bad text.
  EXPECT_NE(error.find("32-bit"), std::string::npos) << error;
}

}  // namespace
}  // namespace sc::test
