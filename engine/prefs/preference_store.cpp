/*
 * Keeps typed values in a hash map and turns them into key-sorted JSON text that replaces the
 * backing file. Setters go through FindOrCreate and raise dirty_ only when something really
 * changes; Tick and Save both end in Write, which serializes through Sorted and clears dirty_ on
 * success. Since sorted_ holds pointers into the map, code that adds or removes keys must also
 * reset sortedValid_. Load runs the other way: it empties the store, parses the file into a
 * separate list and fills the map only if the whole text was accepted.
 */
#include "engine/prefs/preference_store.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/prefs_json.h"

namespace sc {
namespace {

// Clocks summed from frame deltas land a hair short of the interval; do not wait a frame more.
constexpr double kClockSlack = 1e-9;

std::string QuotedPath(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

}  // namespace

// Hashing the view itself, together with is_transparent and std::equal_to<>, lets find take a
// string_view without building a std::string for each lookup.
size_t PreferenceStore::KeyHash::operator()(std::string_view key) const noexcept {
  return std::hash<std::string_view>{}(key);
}

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

// Changes the path only. The contents and dirty_ stay as they are, so Tick writes a clean store to
// the new path only after a later change.
void PreferenceStore::SetFile(std::filesystem::path file) { file_ = std::move(file); }

PrefValue* PreferenceStore::Find(std::string_view key) {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

const PrefValue* PreferenceStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

// A new entry starts as Int 0 and counts as a change at once. SetInt(key, 0) on a missing key
// relies on this: its equality check returns early, yet the store must be dirty.
PrefValue& PreferenceStore::FindOrCreate(std::string_view key) {
  if (PrefValue* value = Find(key)) return *value;
  sortedValid_ = false;
  dirty_ = true;
  return values_.try_emplace(std::string(key)).first->second;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const PrefValue* value = Find(key);
  return value && value->type == PrefType::Int ? value->i : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const PrefValue* value = Find(key);
  return value && value->type == PrefType::Float ? value->f : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const PrefValue* value = Find(key);
  return std::string(value && value->type == PrefType::String ? value->s : defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int v) {
  PrefValue& value = FindOrCreate(key);
  if (value.type == PrefType::Int && value.i == v) return;
  value.type = PrefType::Int;
  value.i = v;
  dirty_ = true;
}

void PreferenceStore::SetFloat(std::string_view key, float v) {
  PrefValue& value = FindOrCreate(key);
  // Bits, not ==: 0.0 and -0.0 differ, and a NaN equals itself.
  if (value.type == PrefType::Float &&
      std::bit_cast<uint32_t>(value.f) == std::bit_cast<uint32_t>(v)) {
    return;
  }
  value.type = PrefType::Float;
  value.f = v;
  dirty_ = true;
}

void PreferenceStore::SetString(std::string_view key, std::string_view v) {
  PrefValue& value = FindOrCreate(key);
  if (value.type == PrefType::String && value.s == v) return;
  value.type = PrefType::String;
  value.s.assign(v);
  dirty_ = true;
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // The cached order still points at the erased slot, so it must be rebuilt before its next use.
  sortedValid_ = false;
  dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  sortedValid_ = false;
  dirty_ = true;
}

// The reference is to the shared cache, usable until a key is added or removed. Characters compare
// as unsigned bytes, so "Z" sorts before "a".
const std::vector<const PreferenceStore::Slot*>& PreferenceStore::Sorted() const {
  if (!sortedValid_) {
    sorted_.clear();
    sorted_.reserve(values_.size());
    for (const Slot& slot : values_) sorted_.push_back(&slot);
    std::sort(sorted_.begin(), sorted_.end(),
              [](const Slot* a, const Slot* b) { return a->first < b->first; });
    sortedValid_ = true;
  }
  return sorted_;
}

// Appends without clearing `out`; Write empties its reused buffer first. Every entry but the last
// ends in a comma, and there is no newline after the closing brace.
void PreferenceStore::Serialize(std::string& out) const {
  const auto& sorted = Sorted();
  if (sorted.empty()) {
    out.append("{}");
    return;
  }
  out.append("{\n");
  for (size_t n = 0; n < sorted.size(); ++n) {
    out.append("  ");
    AppendPrefsJsonEntry(out, sorted[n]->first, sorted[n]->second);
    out.append(n + 1 < sorted.size() ? ",\n" : "\n");
  }
  out.push_back('}');
}

std::string PreferenceStore::ToJson() const {
  std::string out;
  Serialize(out);
  return out;
}

std::vector<PrefEntry> PreferenceStore::Entries() const {
  std::vector<PrefEntry> entries;
  entries.reserve(values_.size());
  for (const Slot* slot : Sorted()) {
    const PrefValue& v = slot->second;
    // Fields not named by the type may hold leftovers: a key set to "abc" and then to 3 is listed
    // as Int with s still "abc".
    entries.push_back(PrefEntry{slot->first, v.type, v.i, v.f, v.s});
  }
  return entries;
}

bool PreferenceStore::Write() {
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  buffer_.clear();
  Serialize(buffer_);
  buffer_.push_back('\n');
  std::string error;
  if (!WriteFileAtomically(file_, buffer_, error)) {
    Log::Warning("prefs: could not save " + QuotedPath(file_) + ": " + error);
    return false;
  }
  dirty_ = false;
  return true;
}

bool PreferenceStore::Save() {
  // Save gets no clock, so the last tick's time stands in for now and the next autosave is a full
  // interval away.
  if (haveClock_) lastWrite_ = lastTick_;
  return Write();
}

void PreferenceStore::Tick(double realSeconds) {
  // The first tick starts the interval; so does a clock that went backwards.
  if (!haveClock_ || realSeconds < lastWrite_) {
    haveClock_ = true;
    lastWrite_ = realSeconds;
  }
  lastTick_ = realSeconds;
  // lastWrite_ stands still while the store is clean. With a last write at 10 and the first change
  // at 60, the next Tick writes at once.
  if (!dirty_ || realSeconds - lastWrite_ < kAutosaveInterval - kClockSlack) return;
  // Set before the outcome is known, so that a failing disk is retried once per interval and not
  // on every frame.
  lastWrite_ = realSeconds;
  Write();
}

bool PreferenceStore::Load() {
  if (file_.empty()) return true;
  values_.clear();
  sortedValid_ = false;
  dirty_ = false;
  std::string text;
  std::string error;
  ReadFileResult read = ReadWholeFile(file_, text, error);
  if (read == ReadFileResult::Missing) return true;
  if (read == ReadFileResult::NotAFile) {
    Log::Error("prefs: cannot load " + QuotedPath(file_) + ": " + error + "; started empty");
    return false;
  }
  std::vector<std::pair<std::string, PrefValue>> entries;
  if (read == ReadFileResult::Ok && ParsePrefsJson(text, entries, error)) {
    values_.reserve(entries.size());
    // Entries come in file order, so the last of a repeated key wins.
    for (auto& [key, value] : entries) values_.insert_or_assign(std::move(key), std::move(value));
    return true;
  }
  // Move the bad file out of the way of the next save, for whoever wants to rescue it.
  std::string asideError;
  // Both read errors and parse errors end here; a path that is not a regular file has returned
  // above and stays where it is.
  std::filesystem::path aside = SetFileAside(file_, asideError);
  std::string where = aside.empty() ? "could not keep it aside (" + asideError + ")"
                                    : "kept it as " + QuotedPath(aside);
  Log::Error("prefs: cannot load " + QuotedPath(file_) + ": " + error + "; " + where +
             " and started empty");
  return false;
}

}  // namespace sc
