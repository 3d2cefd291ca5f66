/*
 * Checks how the game's saved values are named, typed, created and rewritten in a preference
 * store. The key catalogue describes the stored keys, Preferences keeps a copy of 22 of them and
 * writes the whole set back on any change, and PlayerPrefHandler reads and writes single keys
 * directly. Most tests use a store held in memory; the reset test uses a real file, because it
 * must see what reaches the disk. The tests lean on one rule throughout: reading never creates a
 * key, so the list of entries shows exactly what was written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "game/common/player_pref_handler.h"
#include "game/common/pref_keys.h"
#include "game/common/preferences.h"

namespace sc::game {
namespace {

// ---- The key catalogue.

struct CatalogueRow {
  const char* key;  // a stored key (numbered keys with their number)
  PrefType type;
  double absent;
  const char* firstWriter;  // "" when no component creates the key with a first value
  // Empty when nothing creates the key, which keeps that case apart from a key whose first value
  // is 0.
  std::optional<double> firstValue;
};

// Several rows hold a full stored name such as Player12 or TotalScoreStatus2, so the lookup has to
// match a numbered key to its shared entry. Keys that differ only in case, like PlayOnce and
// playOnce, have rows of their own.
TEST(PrefKeyCatalogue, AbsentValuesAndFirstWriters) {
  const CatalogueRow rows[] = {
      {"CashEarned", PrefType::Int, 0, "FakeLoading", 0},
      {"GameSounds", PrefType::Float, 0, "FakeLoading", -80},
      {"GameVolume", PrefType::Float, 0, "FakeLoading", -80},
      {"firstopen", PrefType::Int, 0, "AdsManager", 0},
      {"LevelsCompleted", PrefType::Int, 0, "MainMenuManager", 0},
      {"selectedPlayerIndex", PrefType::Int, 0, "PlayerSelection", 0},
      {"music", PrefType::Float, 0, "Settings", 0.5},
      {"sound", PrefType::Float, 0, "Settings", 0.5},
      {"controls", PrefType::Int, 0, "Settings", 0},
      {"NoOfKills", PrefType::Int, 0, "MyMenuManager", 10},
      {"FirstSession", PrefType::Int, 0, "LevelCompleteBtnManager", 1},
      {"TotalCoins", PrefType::Float, 0, "", std::nullopt},
      {"sensitivity", PrefType::Float, 0, "", std::nullopt},
      {"_soundVolume", PrefType::Float, 0, "", std::nullopt},
      {"_musicVolume", PrefType::Float, 0, "", std::nullopt},
      {"_score", PrefType::Int, 0, "", std::nullopt},
      {"Player0", PrefType::Int, 0, "", std::nullopt},
      {"Player12", PrefType::Int, 0, "", std::nullopt},
      {"PlayerKillPref", PrefType::Int, 0, "", std::nullopt},
      {"TotalScoreStatus2", PrefType::Int, 0, "", std::nullopt},
      {"TotalScore", PrefType::Int, 0, "", std::nullopt},
      {"PlayOnce", PrefType::Int, 0, "", std::nullopt},
      {"playOnce", PrefType::Int, 0, "", std::nullopt},
      {"MainMenu", PrefType::Int, 0, "", std::nullopt},
  };
  for (const CatalogueRow& row : rows) {
    SCOPED_TRACE(row.key);
    const PrefKeyInfo* k = FindPrefKey(row.key);
    // Stops the test at an unknown key, as the lines below read through the pointer.
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->type, row.type);
    EXPECT_EQ(k->absent, row.absent);
    EXPECT_EQ(k->firstWriter, row.firstWriter);
    EXPECT_EQ(k->firstValue, row.firstValue);
  }
  // Readers that pass their own default see a wallet of 500 before the first loading screen.
  EXPECT_EQ(PrefKey("CashEarned").otherReadersDefault, 500);
}

TEST(PrefKeyCatalogue, NamesAreUniqueAndUnknownKeysAreNotFound) {
  std::set<std::string_view> names;
  // insert() reports false in its second member when the name is already in the set, so a
  // duplicate is named in the failure.
  for (const PrefKeyInfo& k : kPrefKeys) EXPECT_TRUE(names.insert(k.name).second) << k.name;
  EXPECT_NE(FindPrefKey("PlayOnce"), FindPrefKey("playOnce"));
  // A numbered key needs its number: Player alone, PlayerX and Player-1 all fail, and a plain key
  // takes no suffix. Matching is case-sensitive, so cashearned fails too.
  for (const char* unknown : {"", "Player", "PlayerX", "Player-1", "cashearned", "TotalScore2x"}) {
    EXPECT_EQ(FindPrefKey(unknown), nullptr) << unknown;
  }
  // PrefKey takes the catalogue's own name, so the bare Player is valid here although FindPrefKey
  // refuses it as a stored key. The number is appended for numbered keys and ignored for the
  // others.
  EXPECT_EQ(PrefKeyName(PrefKey("Player"), 8), "Player8");
  EXPECT_EQ(PrefKeyName(PrefKey("CashEarned"), 8), "CashEarned");
}

TEST(PrefKeyCatalogue, FirstValuesAreWrittenOnlyWhereAbsentWithTheirType) {
  PreferenceStore store;
  store.SetFloat("GameVolume", 0.25f);
  EXPECT_TRUE(CreatePrefKeyIfAbsent(store, PrefKey("GameSounds")));
  // GameVolume already holds 0.25, so the call must report false and leave it alone rather than
  // write -80. TotalCoins also gives false, but for want of a first value, and must stay absent.
  EXPECT_FALSE(CreatePrefKeyIfAbsent(store, PrefKey("GameVolume")));
  EXPECT_TRUE(CreatePrefKeyIfAbsent(store, PrefKey("NoOfKills")));
  EXPECT_FALSE(CreatePrefKeyIfAbsent(store, PrefKey("TotalCoins"))) << "no first writer";
  EXPECT_FLOAT_EQ(store.GetFloat("GameSounds"), -80.0f);
  EXPECT_FLOAT_EQ(store.GetFloat("GameVolume"), 0.25f);
  EXPECT_EQ(store.GetInt("NoOfKills"), 10);
  EXPECT_FALSE(store.HasKey("TotalCoins"));
  // Writing a first value with the wrong setter would store the wrong type, so each entry is
  // compared with the catalogue.
  for (const PrefEntry& e : store.Entries()) EXPECT_EQ(e.type, FindPrefKey(e.key)->type) << e.key;
}

// ---- Preferences.

// One property: how to set and read it through Preferences, and the key it is stored under.
struct PropertyRow {
  const char* property;
  const char* key;
  // Setting takes an int and reading gives a double, so one loop can handle both the integer
  // properties and the float volumes.
  std::function<void(Preferences&, int)> set;
  std::function<double(const Preferences&)> get;
};

// clang-format off
#define PREF_ROW(Prop, Key)                                         \
  PropertyRow {                                                            \
    #Prop, Key, [](Preferences& p, int v) { p.Prop(v); },                  \
        [](const Preferences& p) { return static_cast<double>(p.Prop()); } \
  }
// Volumes are floats, so the whole number is scaled to hundredths on the way in and back on the
// way out: 12 is stored as 0.12 and reads as 12 again.
#define VOLUME_ROW(Prop, Key)                                                      \
  PropertyRow {                                                                       \
    #Prop, Key, [](Preferences& p, int v) { p.Prop(static_cast<float>(v) / 100.0f); }, \
        [](const Preferences& p) { return static_cast<double>(p.Prop()) * 100.0; }    \
  }
// clang-format on

const std::vector<PropertyRow>& Properties() {
  // Built once, on the first call, and shared by the tests through the returned reference.
  static const std::vector<PropertyRow> rows = {
      PREF_ROW(Sound, "_sound"),
      VOLUME_ROW(SoundVolume, "_soundVolume"),
      PREF_ROW(Music, "_music"),
      VOLUME_ROW(MusicVolume, "_musicVolume"),
      PREF_ROW(GraphicSelection, "_graphicSelection"),
      PREF_ROW(Level, "_levels"),
      PREF_ROW(LevelUnlockCareerMode, "_LevelUnlockCareerMode"),
      PREF_ROW(TotalKill, "TotalKill"),
      PREF_ROW(ShirtID, "shirtID"),
      PREF_ROW(TshirtID, "TshirtID"),
      PREF_ROW(pantID, "PantID"),
      PREF_ROW(shoesID, "shoesID"),
      PREF_ROW(Score, "_score"),
      PREF_ROW(MedKit, "_medKit"),
      PREF_ROW(Guns, "Guns"),
      PREF_ROW(Diamond, "_diamond"),
      PREF_ROW(Mode, "_Mode"),
      PREF_ROW(MegaLevels, "_megaLevel"),
      PREF_ROW(Grenade, "_Greanade"),
      PREF_ROW(Weather, "_Weather"),
      PREF_ROW(GunUnlocked, "GunsUnlocked"),
      PREF_ROW(GameLevels, "GameLevels"),
  };
  return rows;
}
#undef PREF_ROW
#undef VOLUME_ROW

// The stored value of a Preferences key in the units of PropertyRow (volumes in hundredths).
double Stored(const PreferenceStore& store, std::string_view key) {
  // The two volumes are the only float keys here. They are scaled as in VOLUME_ROW, so the result
  // can be compared with the number that was set.
  if (key == "_soundVolume" || key == "_musicVolume") return store.GetFloat(key) * 100.0;
  return store.GetInt(key);
}

TEST(Preferences, FreshInstallReadsZeroEverywhere) {
  PreferenceStore store;
  auto p = Preferences::Instance(store);
  for (const PropertyRow& row : Properties()) EXPECT_EQ(row.get(*p), 0) << row.property;
  EXPECT_TRUE(store.Entries().empty()) << "reading creates no key";
}

TEST(Preferences, EachPropertyIsStoredUnderItsKeyAndReadBackByTheNextInstance) {
  PreferenceStore store;
  // Each row gets its own number, 11 for the first and 32 for the last, so a property stored under
  // another's key shows up as a wrong value.
  int value = 10;
  for (const PropertyRow& row : Properties()) {
    SCOPED_TRACE(row.property);
    row.set(*Preferences::Instance(store), ++value);
    EXPECT_NEAR(Stored(store, row.key), value, 1e-3);
    // A new instance is taken for the read, so the value must have gone through the store and not
    // just stayed in the object that set it. The tolerance covers float rounding of the volumes.
    EXPECT_NEAR(row.get(*Preferences::Instance(store)), value, 1e-3);
  }
}

TEST(Preferences, ASetterRewritesAll22KeysInTheStatedOrder) {
  const std::vector<std::string_view> order = {
      "_sound",   "_soundVolume", "_music",     "_musicVolume", "_graphicSelection",
      "Guns",     "GunsUnlocked", "GameLevels", "_levels",      "_LevelUnlockCareerMode",
      "_Mode",    "_score",       "_medKit",    "_diamond",     "shirtID",
      "TshirtID", "PantID",       "shoesID",    "_megaLevel",   "_Greanade",
      "_Weather", "TotalKill"};
  auto keys = Preferences::KeysInSaveOrder();
  // Compared as a sequence, not as a set, so moving a key in the save order fails here even if all
  // 22 are present.
  EXPECT_EQ(std::vector<std::string_view>(keys.begin(), keys.end()), order);

  PreferenceStore store;
  store.SetInt("_score", 750);
  store.SetFloat("_musicVolume", 0.55f);
  store.SetInt("CashEarned", 40);
  // One setter call loads the 22 values, changes one and writes them all. The score of 750 and the
  // music volume therefore survive only if they were read before the write. CashEarned is not
  // among the 22 and must be left untouched.
  Preferences::Instance(store)->Sound(1);
  std::vector<PrefEntry> entries = store.Entries();
  ASSERT_EQ(entries.size(), 23u) << "22 keys of Preferences and CashEarned";
  for (const PrefEntry& e : entries) {
    if (e.key == "CashEarned") continue;
    EXPECT_EQ(e.type, FindPrefKey(e.key)->type) << e.key;
  }
  EXPECT_EQ(store.GetInt("_sound"), 1);
  EXPECT_EQ(store.GetInt("_score"), 750) << "the other keys keep what the store held";
  EXPECT_FLOAT_EQ(store.GetFloat("_musicVolume"), 0.55f);
  EXPECT_EQ(store.GetInt("CashEarned"), 40);
}

TEST(Preferences, InstanceRereadsTheStoreAndAHeldObjectWritesWhatItRead) {
  PreferenceStore store;
  // This object copies the store while it is empty, so its score stays 0 after the store moves on
  // to 300.
  auto held = Preferences::Instance(store);
  store.SetInt("_score", 300);
  EXPECT_EQ(Preferences::Instance(store)->Score(), 300) << "nothing is cached between calls";
  EXPECT_EQ(held->Score(), 0) << "an object keeps what it read";

  // A later Instance call must not free an object a caller still holds.
  auto again = Preferences::Instance(store);
  // Changing the mode saves the object's full copy, so its old score of 0 overwrites the 300. Code
  // that changes the store directly should take a new instance before using a setter.
  held->Mode(3);
  EXPECT_EQ(store.GetInt("_Mode"), 3);
  EXPECT_EQ(store.GetInt("_score"), 0) << "the held object saves the values it read";
}

TEST(Preferences, GangMenuStartLeavesSwitchesOnAndItsVolumes) {
  PreferenceStore store;
  // What the gang-city menu does on its first start.
  Preferences::Instance(store)->Music(1);
  // Each call works on a fresh instance and saves all 22 keys. If it did not first read what the
  // previous call saved, setting a volume would put the switches back to 0.
  Preferences::Instance(store)->Sound(1);
  Preferences::Instance(store)->MusicVolume(0.55f);
  Preferences::Instance(store)->SoundVolume(0.8f);
  auto p = Preferences::Instance(store);
  EXPECT_EQ(p->Sound(), 1);
  EXPECT_EQ(p->Music(), 1);
  EXPECT_FLOAT_EQ(p->SoundVolume(), 0.8f);
  EXPECT_FLOAT_EQ(p->MusicVolume(), 0.55f);
}

// Reads the file directly, bypassing the store, so the test sees what is on disk. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Preferences, ResetDeletesEveryKeyAndFlushes) {
  std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "prefs_reset";
  // Clears what an earlier run may have left, so the store starts with no file.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  PreferenceStore store(dir / kPrefsFileName);
  store.SetInt("CashEarned", 900);
  store.SetInt("Player4", 1);
  store.SetInt("_diamond", 12);
  ASSERT_TRUE(store.Save());
  // Leaves the store with both saved and unsaved keys, so Reset has to clear memory as well as the
  // file.
  store.SetInt("LevelsCompleted", 3);  // not yet on disk

  auto p = Preferences::Instance(store);
  EXPECT_EQ(p->Diamond(), 12);
  p->Reset();
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_FALSE(store.IsDirty()) << "Reset flushes at once";
  EXPECT_EQ(ReadFile(store.File()).find("CashEarned"), std::string::npos);
  EXPECT_EQ(ReadFile(store.File()).find("_diamond"), std::string::npos);
  EXPECT_EQ(p->Diamond(), 0) << "the object loads the empty store";

  // A second store on the same path knows nothing of the first one's memory. Load() must succeed,
  // so Reset has to leave a readable file with no entries.
  PreferenceStore reread(dir / kPrefsFileName);
  ASSERT_TRUE(reread.Load());
  EXPECT_TRUE(reread.Entries().empty());
}

// ---- PlayerPrefHandler.

TEST(PlayerPrefHandler, StatusesArePerLevelKeys) {
  using Setter = void (*)(PreferenceStore&, int, int);
  using Getter = int (*)(const PreferenceStore&, int);
  // Function pointers let the three status families, which differ only in their prefix, share one
  // set of checks.
  struct Row {
    const char* prefix;
    Setter set;
    Getter get;
  };
  const Row rows[] = {
      {"TotalScoreStatus", &PlayerPrefHandler::SetTotalScoreStatus,
       &PlayerPrefHandler::GetTotalScoreStatus},
      {"TotalNearMissStatus", &PlayerPrefHandler::SetTotalNearMissStatus,
       &PlayerPrefHandler::GetTotalNearMissStatus},
      {"TotalDistanceCoveredStatus", &PlayerPrefHandler::SetTotalDistanceCoveredStatus,
       &PlayerPrefHandler::GetTotalDistanceCoveredStatus},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.prefix);
    // A new store for each row keeps the entry count meaningful. It must be 1 at the end, which
    // also shows that asking for levels 3 and 12 created nothing.
    PreferenceStore store;
    row.set(store, 2, 1);
    EXPECT_EQ(row.get(store, 2), 1);
    EXPECT_EQ(row.get(store, 3), 0);
    EXPECT_EQ(row.get(store, 12), 0) << "level 12 is not level 1 followed by 2";
    EXPECT_EQ(store.GetInt(std::string(row.prefix) + "2"), 1);
    EXPECT_EQ(store.Entries().size(), 1u);
  }
}

TEST(PlayerPrefHandler, TotalsReadZeroUntilSetAndKeepTheirOwnKeys) {
  PreferenceStore store;
  EXPECT_EQ(PlayerPrefHandler::GetTotalScore(store), 0);
  EXPECT_EQ(PlayerPrefHandler::GetTotalNearMiss(store), 0);
  EXPECT_EQ(PlayerPrefHandler::GetTotalDistanceCovered(store), 0);
  // Three different values, so totals that shared or swapped a key would read back wrong.
  PlayerPrefHandler::SetTotalScore(store, 5);
  PlayerPrefHandler::SetTotalNearMiss(store, 6);
  PlayerPrefHandler::SetTotalDistanceCovered(store, 7);
  EXPECT_EQ(store.GetInt("TotalScore"), 5);
  EXPECT_EQ(store.GetInt("TotalNearMiss"), 6);
  EXPECT_EQ(store.GetInt("TotalDistanceCovered"), 7);
  EXPECT_EQ(PlayerPrefHandler::GetTotalScoreStatus(store, 5), 0) << "totals are not statuses";
}

}  // namespace
}  // namespace sc::game
