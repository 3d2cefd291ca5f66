// The catalogue of every preference key the game reads or writes: its stored name, its type,
// what a plain read gives while it is absent, and who creates it with a first value.
//
// This table is the one place a key is spelled. Code names a key through PrefKey("..."),
// which is evaluated while compiling: a name that is not in the table does not build.
// Keys whose name ends in a number ("Player3", "TotalScoreStatus2") are listed once, by
// prefix; PrefKeyName joins the prefix and the decimal number. Keys whose names come from
// scene data (the shooter's weapon flags and statistics) and keys kept by packages are not
// listed. Every catalogued key is an int or a float.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/pref_value.h"

namespace sc {
class PreferenceStore;
}

namespace sc::game {

enum class PrefKeyForm {
  Exact,   // the name is the key
  Prefix,  // the key is the name followed by a number in decimal, without padding
};

struct PrefKeyInfo {
  std::string_view name;
  sc::PrefType type = sc::PrefType::Int;
  PrefKeyForm form = PrefKeyForm::Exact;
  // What a typed read without a caller's default gives while the key is absent.
  double absent = 0;
  // The component that creates the key with `firstValue` where it is absent; empty if none.
  std::string_view firstWriter;
  std::optional<double> firstValue;
  // Some readers pass their own default instead of `absent`; they are named here.
  std::optional<double> otherReadersDefault;
  std::string_view otherReaders;

  constexpr PrefKeyInfo CreatedBy(std::string_view writer, double value) const {
    PrefKeyInfo k = *this;
    k.firstWriter = writer;
    k.firstValue = value;
    return k;
  }
  constexpr PrefKeyInfo ReadWithDefault(double value, std::string_view readers) const {
    PrefKeyInfo k = *this;
    k.otherReadersDefault = value;
    k.otherReaders = readers;
    return k;
  }
  constexpr PrefKeyInfo Numbered() const {
    PrefKeyInfo k = *this;
    k.form = PrefKeyForm::Prefix;
    return k;
  }
};

constexpr PrefKeyInfo IntKey(std::string_view name) {
  PrefKeyInfo k;
  k.name = name;
  return k;
}
constexpr PrefKeyInfo FloatKey(std::string_view name) {
  PrefKeyInfo k;
  k.name = name;
  k.type = sc::PrefType::Float;
  return k;
}

inline constexpr PrefKeyInfo kPrefKeys[] = {
    // Robot-city wallet and progress.
    IntKey("CashEarned")
        .CreatedBy("FakeLoading", 0)
        .ReadWithDefault(500,
                         "MainMenuManager.UpdateCash, MainManager, "
                         "HR_AchievementHandler.OnClaimReward"),
    IntKey("DiamondsEarned"),
    IntKey("LevelsCompleted").CreatedBy("MainMenuManager", 0),
    IntKey("LevelsCompleted1"),
    IntKey("LevelsCompleted4"),
    IntKey("openworld"),
    IntKey("FirstSession").CreatedBy("LevelCompleteBtnManager", 1),
    FloatKey("TotalCoins"),
    // Robots and vehicles of the robot city.
    IntKey("Player").Numbered(),
    IntKey("selectedPlayerIndex").CreatedBy("PlayerSelection", 0),
    // One-time and first-run flags.
    IntKey("firstopen").CreatedBy("AdsManager", 0),
    IntKey("MainMenu"),
    IntKey("isOpenTrue"),
    IntKey("PlayOnce"),
    IntKey("firstTime"),
    FloatKey("GameSounds").CreatedBy("FakeLoading", -80),
    FloatKey("GameVolume").CreatedBy("FakeLoading", -80),
    // Menu settings.
    FloatKey("music").CreatedBy("Settings", 0.5),
    FloatKey("sound").CreatedBy("Settings", 0.5),
    IntKey("controls").CreatedBy("Settings", 0),
    // Gang city, kept by Preferences.
    IntKey("_score"),
    IntKey("_diamond"),
    IntKey("_Mode"),
    IntKey("GameLevels"),
    IntKey("_levels"),
    IntKey("_graphicSelection"),
    IntKey("_sound"),
    IntKey("_music"),
    FloatKey("_soundVolume"),
    FloatKey("_musicVolume"),
    IntKey("GunsUnlocked"),
    IntKey("shirtID"),
    IntKey("TshirtID"),
    IntKey("PantID"),
    IntKey("shoesID"),
    IntKey("Guns"),
    IntKey("TotalKill"),
    IntKey("_medKit"),
    IntKey("_Greanade"),
    IntKey("_megaLevel"),
    IntKey("_Weather"),
    IntKey("_LevelUnlockCareerMode"),
    IntKey("levelComplete"),
    // Driving totals and achievement claims, through PlayerPrefHandler.
    IntKey("TotalDistanceCovered"),
    IntKey("TotalNearMiss"),
    IntKey("TotalScore"),
    IntKey("TotalDistanceCoveredStatus").Numbered(),
    IntKey("TotalNearMissStatus").Numbered(),
    IntKey("TotalScoreStatus").Numbered(),
    // Shooter modes.
    IntKey("haveCoins"),
    IntKey("PlayerKills"),
    IntKey("MediKitCounter"),
    IntKey("playOnce"),
    IntKey("isAutoFire"),
    IntKey("isSound"),
    FloatKey("sensitivity"),
    IntKey("initialStoryData"),
    IntKey("SelectedCompanion"),
    // Arena deathmatch.
    IntKey("NoOfKills").CreatedBy("MyMenuManager", 10),
    IntKey("PlayerKillPref"),
    IntKey("PlayerScorePref"),
    IntKey("EnemyScorePref"),
};

// The catalogue entry of a key name, checked while compiling.
consteval const PrefKeyInfo& PrefKey(std::string_view name) {
  for (const PrefKeyInfo& k : kPrefKeys) {
    if (k.name == name) return k;
  }
  throw "this key is not in the preference key catalogue";
}

// The entry whose exact name, or prefix followed by decimal digits, is `key`; null when the
// key is not catalogued. Walks the table: not for per-frame use.
const PrefKeyInfo* FindPrefKey(std::string_view key);

// The stored name: the entry's name, followed by `number` in decimal for a numbered key.
std::string PrefKeyName(const PrefKeyInfo& key, int number);

// Writes the entry's first value with its type where the key is absent; true if it wrote.
// An entry without a first value writes nothing.
bool CreatePrefKeyIfAbsent(sc::PreferenceStore& store, const PrefKeyInfo& key);

}  // namespace sc::game
