/*
 * Turns stored key names into catalogue entries and back, and seeds first values, working from the
 * constant table kPrefKeys.
 */
#include "game/common/pref_keys.h"

#include <cctype>

#include "engine/prefs/preference_store.h"

namespace sc::game {
namespace {

// Refusing empty text keeps a bare prefix such as "Player" from matching. The cast is needed
// because isdigit is undefined for negative char values.
bool IsDecimalNumber(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

const PrefKeyInfo* FindPrefKey(std::string_view key) {
  // Exact names first: "Player" is a prefix, but "PlayerKillPref" is a key of its own.
  for (const PrefKeyInfo& k : kPrefKeys) {
    if (k.form == PrefKeyForm::Exact && k.name == key) return &k;
  }
  for (const PrefKeyInfo& k : kPrefKeys) {
    // "Player3" leaves "3" and matches the "Player" entry.
    if (k.form != PrefKeyForm::Prefix || !key.starts_with(k.name)) continue;
    if (IsDecimalNumber(key.substr(k.name.size()))) return &k;
  }
  return nullptr;
}

std::string PrefKeyName(const PrefKeyInfo& key, int number) {
  std::string name(key.name);
  if (key.form == PrefKeyForm::Prefix) name += std::to_string(number);
  return name;
}

bool CreatePrefKeyIfAbsent(sc::PreferenceStore& store, const PrefKeyInfo& key) {
  // The firstValue test must precede the dereferences below. A key already stored as 0 counts as
  // present and is kept.
  if (!key.firstValue || key.form != PrefKeyForm::Exact || store.HasKey(key.name)) return false;
  if (key.type == sc::PrefType::Int) {
    store.SetInt(key.name, static_cast<int>(*key.firstValue));
  } else {
    store.SetFloat(key.name, static_cast<float>(*key.firstValue));
  }
  return true;
}

}  // namespace sc::game
