/*
 * Holds typed preferences in a hash map and turns them into sorted JSON text. Setters go through
 * FindOrCreate and raise dirty_ when the stored data changes; getters return the caller's default
 * when the key is missing or has another type. Sorted() caches pointers to the map's elements, so
 * code that adds or removes a key must clear sortedValid_. Writes may still be outstanding, so
 * changing the file or save mode, or assigning over the store, goes through StopWriter first.
 */
#include "engine/prefs/preference_store.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/prefs/prefs_json.h"
#include "engine/prefs/prefs_writer.h"

namespace sc {

// Hashing a view lets lookups run without building a std::string; the standard guarantees that a
// string and a view of the same characters hash alike.
size_t PreferenceStore::KeyHash::operator()(std::string_view key) const noexcept {
  return std::hash<std::string_view>{}(key);
}

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;

PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept {
  if (this != &other) {
    // Outstanding writes belong to the old contents and file, so they finish before any member is
    // replaced.
    StopWriter();
    file_ = std::move(other.file_);
    values_ = std::move(other.values_);
    dirty_ = other.dirty_;
    // Moving the map leaves its elements where they are, so the cached pointers remain usable with
    // the moved values_.
    sorted_ = std::move(other.sorted_);
    sortedValid_ = other.sortedValid_;
    buffer_ = std::move(other.buffer_);
    mode_ = other.mode_;
    writer_ = std::move(other.writer_);
    requested_ = other.requested_;
    reported_ = other.reported_;
    lastWriteOk_ = other.lastWriteOk_;
    detached_ = other.detached_;
    lastLoad_ = other.lastLoad_;
    haveClock_ = other.haveClock_;
    lastTick_ = other.lastTick_;
    lastWrite_ = other.lastWrite_;
  }
  return *this;
}

PreferenceStore::~PreferenceStore() { StopWriter(); }

// Blocks until outstanding writes are done, then destroys the writer. The counters belong to that
// writer and return to zero together. Without a writer it does nothing.
void PreferenceStore::StopWriter() {
  if (!writer_) return;
  WaitForWrites();
  writer_.reset();
  requested_ = 0;
  reported_ = 0;
}

// Changes only the destination: the values and dirty_ stay as they are, and nothing is read from
// the new file.
void PreferenceStore::SetFile(std::filesystem::path file) {
  StopWriter();
  file_ = std::move(file);
  detached_ = false;
}

void PreferenceStore::SetSaveMode(SaveMode mode) {
  // Returning early spares the current writer a needless wait and teardown.
  if (mode == mode_) return;
  StopWriter();
  mode_ = mode;
}

PrefValue* PreferenceStore::Find(std::string_view key) {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

const PrefValue* PreferenceStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

// Marks the store dirty on insertion, before the caller assigns a value. SetInt relies on this: a
// new key starts as Int 0, so setting it to 0 returns early there, yet the key still gets saved.
PrefValue& PreferenceStore::FindOrCreate(std::string_view key) {
  if (PrefValue* value = Find(key)) return *value;
  sortedValid_ = false;
  dirty_ = true;
  return values_.try_emplace(std::string(key)).first->second;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const PrefValue* value = Find(key);
  // Types are not converted: a key stored as float 3.0 yields the default here.
  return value && value->type == PrefType::Int ? value->i : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const PrefValue* value = Find(key);
  return value && value->type == PrefType::Float ? value->f : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const PrefValue* value = Find(key);
  // Both branches become a string_view, so the text is copied once, into the result.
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
  // assign reuses the capacity the string already has.
  value.s.assign(v);
  dirty_ = true;
}

// Parses the complete text before touching the store, so a refused value neither creates the key
// nor changes it.
bool PreferenceStore::SetParsed(std::string_view key, PrefType type, std::string_view text,
                                std::string& error) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (type == PrefType::String) {
    SetString(key, text);
    return true;
  }
  if (type == PrefType::Int) {
    // Wider than int, so a value past 32 bits is refused rather than wrapped round.
    long long wide = 0;
    auto [ptr, ec] = std::from_chars(begin, end, wide);
    // Overflow passes this test because from_chars still consumes the digits; it gets the range
    // message below. "12x" stops before the end and is refused here.
    if (text.empty() || ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
      error = "\"" + std::string(text.substr(0, 80)) + "\" is not a whole number";
      return false;
    }
    // 3000000000 fits long long but exceeds 2147483647; a 20-digit number already overflows long
    // long. Both end here.
    if (ec == std::errc::result_out_of_range || wide < std::numeric_limits<int>::min() ||
        wide > std::numeric_limits<int>::max()) {
      error = std::string(text.substr(0, 80)) + " does not fit a 32-bit int (-2147483648 to " +
              "2147483647)";
      return false;
    }
    SetInt(key, static_cast<int>(wide));
    return true;
  }
  float f = 0.0f;
  // Only these exact spellings give non-finite values; from_chars also accepts others, such as
  // "infinity", which the isfinite test refuses.
  if (text == "nan" || text == "inf" || text == "-inf") {
    f = text == "nan"   ? std::numeric_limits<float>::quiet_NaN()
        : text == "inf" ? std::numeric_limits<float>::infinity()
                        : -std::numeric_limits<float>::infinity();
  } else {
    auto [ptr, ec] = std::from_chars(begin, end, f);
    if (text.empty() || ptr != end || ec != std::errc() || !std::isfinite(f)) {
      error = "\"" + std::string(text.substr(0, 80)) + "\" is not a float";
      return false;
    }
  }
  SetFloat(key, f);
  return true;
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  sortedValid_ = false;
  dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  sortedValid_ = false;
  dirty_ = true;
}

// Rebuilds the list only after keys were added or removed; changing a value in place leaves its
// pointer and position valid. The order is by bytes, so "B" precedes "a" and "k10" precedes "k2".
// The returned pointers must not be kept across a deletion.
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

// Appends to `out` without clearing it, so the caller decides what precedes the text. Sorting
// makes equal contents give the same order regardless of insertion history.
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
    // JSON allows no trailing comma: with two entries, the first ends in a comma and the second in
    // a bare newline.
    out.append(n + 1 < sorted.size() ? ",\n" : "\n");
  }
  out.push_back('}');
}

std::string PreferenceStore::ToJson() const {
  std::string out;
  Serialize(out);
  return out;
}

// Copies keys and values, so the result stays valid after the store changes.
std::vector<PrefEntry> PreferenceStore::Entries() const {
  std::vector<PrefEntry> entries;
  entries.reserve(values_.size());
  for (const Slot* slot : Sorted()) {
    const PrefValue& v = slot->second;
    entries.push_back(PrefEntry{slot->first, v.type, v.i, v.f, v.s});
  }
  return entries;
}

}  // namespace sc
