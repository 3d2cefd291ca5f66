// PlayerPrefHandler: the driving totals and the achievement claim flags in the preference
// store. All operations are static and read or write one key at once; absent keys read 0.
// A status of 1 means the reward of that achievement level has been claimed.
//
// The per-level keys are a prefix followed by the level in decimal ("TotalScoreStatus2"),
// so those calls build the key text (one small allocation): not for per-frame use.
#pragma once

#include <string_view>

#include "game/common/pref_keys.h"

namespace sc {
class PreferenceStore;
}

namespace sc::game {

class PlayerPrefHandler {
 public:
  // Key names (prefixes for the three statuses).
  static constexpr std::string_view totalNearMiss = PrefKey("TotalNearMiss").name;
  static constexpr std::string_view totalDistanceCovered = PrefKey("TotalDistanceCovered").name;
  static constexpr std::string_view totalScore = PrefKey("TotalScore").name;
  static constexpr std::string_view totalNearMissStatus = PrefKey("TotalNearMissStatus").name;
  static constexpr std::string_view totalDistanceCoveredStatus =
      PrefKey("TotalDistanceCoveredStatus").name;
  static constexpr std::string_view totalScoreStatus = PrefKey("TotalScoreStatus").name;

  static void SetTotalDistanceCovered(sc::PreferenceStore& store, int distance);
  static int GetTotalDistanceCovered(const sc::PreferenceStore& store);
  static void SetTotalNearMiss(sc::PreferenceStore& store, int nearMiss);
  static int GetTotalNearMiss(const sc::PreferenceStore& store);
  static void SetTotalScore(sc::PreferenceStore& store, int score);
  static int GetTotalScore(const sc::PreferenceStore& store);

  static void SetTotalDistanceCoveredStatus(sc::PreferenceStore& store, int level, int status);
  static int GetTotalDistanceCoveredStatus(const sc::PreferenceStore& store, int level);
  static void SetTotalNearMissStatus(sc::PreferenceStore& store, int level, int status);
  static int GetTotalNearMissStatus(const sc::PreferenceStore& store, int level);
  static void SetTotalScoreStatus(sc::PreferenceStore& store, int level, int status);
  static int GetTotalScoreStatus(const sc::PreferenceStore& store, int level);
};

}  // namespace sc::game
