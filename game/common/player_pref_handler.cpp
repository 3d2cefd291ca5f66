/*
 * Maps the driving totals and the per-level claim flags onto integer entries of a store that the
 * caller passes in. A total lives under one fixed key, while a flag's key is first built by
 * LevelKey, so the setter and getter of a pair must use the same prefix to meet at the same entry.
 * Setters overwrite: a caller that wants to add to a total reads it first.
 */
#include "game/common/player_pref_handler.h"

#include <string>

#include "engine/prefs/preference_store.h"

namespace sc::game {
namespace {

// Copies the prefix because a string_view cannot be appended to. The level is neither checked nor
// padded: "TotalScoreStatus" with level 2 gives "TotalScoreStatus2".
std::string LevelKey(std::string_view prefix, int level) {
  return std::string(prefix) + std::to_string(level);
}

}  // namespace

void PlayerPrefHandler::SetTotalDistanceCovered(sc::PreferenceStore& store, int distance) {
  store.SetInt(totalDistanceCovered, distance);
}
int PlayerPrefHandler::GetTotalDistanceCovered(const sc::PreferenceStore& store) {
  return store.GetInt(totalDistanceCovered, 0);
}

void PlayerPrefHandler::SetTotalNearMiss(sc::PreferenceStore& store, int nearMiss) {
  store.SetInt(totalNearMiss, nearMiss);
}
int PlayerPrefHandler::GetTotalNearMiss(const sc::PreferenceStore& store) {
  return store.GetInt(totalNearMiss, 0);
}

void PlayerPrefHandler::SetTotalScore(sc::PreferenceStore& store, int score) {
  store.SetInt(totalScore, score);
}
int PlayerPrefHandler::GetTotalScore(const sc::PreferenceStore& store) {
  return store.GetInt(totalScore, 0);
}

void PlayerPrefHandler::SetTotalDistanceCoveredStatus(sc::PreferenceStore& store, int level,
                                                      int status) {
  store.SetInt(LevelKey(totalDistanceCoveredStatus, level), status);
}
// An unwritten status and a stored 0 both read as 0, so callers cannot tell them apart.
int PlayerPrefHandler::GetTotalDistanceCoveredStatus(const sc::PreferenceStore& store, int level) {
  return store.GetInt(LevelKey(totalDistanceCoveredStatus, level), 0);
}

void PlayerPrefHandler::SetTotalNearMissStatus(sc::PreferenceStore& store, int level, int status) {
  store.SetInt(LevelKey(totalNearMissStatus, level), status);
}
int PlayerPrefHandler::GetTotalNearMissStatus(const sc::PreferenceStore& store, int level) {
  return store.GetInt(LevelKey(totalNearMissStatus, level), 0);
}

void PlayerPrefHandler::SetTotalScoreStatus(sc::PreferenceStore& store, int level, int status) {
  store.SetInt(LevelKey(totalScoreStatus, level), status);
}
int PlayerPrefHandler::GetTotalScoreStatus(const sc::PreferenceStore& store, int level) {
  return store.GetInt(LevelKey(totalScoreStatus, level), 0);
}

}  // namespace sc::game
