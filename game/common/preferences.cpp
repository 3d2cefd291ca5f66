/*
 * Moves a fixed set of preference keys between the store and the fields of a Preferences object,
 * driven by one table. Construction loads, and each setter in the header changes one field and
 * then calls Save. Load and Save walk the same table, so a row added there is both read and
 * written. Objects do not see each other's writes, so fetch one through Instance just before
 * changing a value.
 */
#include "game/common/preferences.h"

#include <algorithm>

#include "engine/prefs/preference_store.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"

namespace sc::game {

// One stored field: its catalogue entry and the member it mirrors (exactly one of the two
// member pointers is set, by the key's type).
struct Preferences::Slot {
  // Points into the constant catalogue, so a slot owns nothing.
  const PrefKeyInfo* key;
  int Preferences::*intField;
  float Preferences::*floatField;
};

const std::array<Preferences::Slot, Preferences::kKeyCount>& Preferences::SaveTable() {
  using P = Preferences;
  // Row order is the write order of Save and the order KeysInSaveOrder reports.
  static constexpr std::array<Slot, kKeyCount> table{{
      {&PrefKey("_sound"), &P::_sound, nullptr},
      {&PrefKey("_soundVolume"), nullptr, &P::_soundVolume},
      {&PrefKey("_music"), &P::_music, nullptr},
      {&PrefKey("_musicVolume"), nullptr, &P::_musicVolume},
      {&PrefKey("_graphicSelection"), &P::_graphicSelection, nullptr},
      {&PrefKey("Guns"), &P::_guns, nullptr},
      {&PrefKey("GunsUnlocked"), &P::_isGunUnlocked, nullptr},
      {&PrefKey("GameLevels"), &P::_isGameLevel, nullptr},
      {&PrefKey("_levels"), &P::_Levels, nullptr},
      {&PrefKey("_LevelUnlockCareerMode"), &P::_LevelUnlockCareerMode, nullptr},
      {&PrefKey("_Mode"), &P::_Mode, nullptr},
      {&PrefKey("_score"), &P::_score, nullptr},
      {&PrefKey("_medKit"), &P::_medKit, nullptr},
      {&PrefKey("_diamond"), &P::_diamond, nullptr},
      {&PrefKey("shirtID"), &P::_shirtID, nullptr},
      {&PrefKey("TshirtID"), &P::_TshirtID, nullptr},
      {&PrefKey("PantID"), &P::_PantID, nullptr},
      {&PrefKey("shoesID"), &P::_ShoesID, nullptr},
      {&PrefKey("_megaLevel"), &P::_MegaLevel, nullptr},
      {&PrefKey("_Greanade"), &P::_Greanade, nullptr},
      {&PrefKey("_Weather"), &P::_Weather, nullptr},
      {&PrefKey("TotalKill"), &P::_totalKill, nullptr},
  }};
  // The field that mirrors a key must have the key's catalogued type.
  static_assert(std::all_of(table.begin(), table.end(), [](const Slot& s) {
    // For "_soundVolume" the type is Float, so intField must be null and floatField set. A missing
    // row also stops the build, because its null key cannot be dereferenced in a constant
    // expression.
    return (s.intField != nullptr) == (s.key->type == sc::PrefType::Int) &&
           (s.floatField != nullptr) == (s.key->type == sc::PrefType::Float);
  }));
  return table;
}

std::array<std::string_view, Preferences::kKeyCount> Preferences::KeysInSaveOrder() {
  std::array<std::string_view, kKeyCount> keys;
  for (size_t i = 0; i < kKeyCount; ++i) keys[i] = SaveTable()[i].key->name;
  return keys;
}

std::shared_ptr<Preferences> Preferences::Instance(sc::PreferenceStore& store) {
  // Dropping the previous pointer frees that object unless a caller still holds it.
  _instance = std::make_shared<Preferences>(store);
  return _instance;
}

std::shared_ptr<Preferences> Preferences::Instance(sc::World& world) {
  return Instance(sc::GetPrefs(world));
}

Preferences::Preferences(sc::PreferenceStore& store) : store_(&store) { Load(); }

void Preferences::Load() {
  for (const Slot& s : SaveTable()) {
    const std::string_view key = s.key->name;
    // The non-null member pointer selects the typed call, so an int key is never read as a float.
    if (s.intField) {
      this->*s.intField = store_->GetInt(key, 0);
    } else {
      this->*s.floatField = store_->GetFloat(key, 0.0f);
    }
  }
}

void Preferences::Save() {
  for (const Slot& s : SaveTable()) {
    const std::string_view key = s.key->name;
    if (s.intField) {
      store_->SetInt(key, this->*s.intField);
    } else {
      store_->SetFloat(key, this->*s.floatField);
    }
  }
}

void Preferences::Reset() {
  // Load has to come after the delete. With the old values still in the fields, the next setter
  // would write them all back through Save.
  store_->DeleteAll();
  store_->RequestSave();
  Load();
}

}  // namespace sc::game
