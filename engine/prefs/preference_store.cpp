#include "engine/prefs/preference_store.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/prefs_json.h"
#include "engine/prefs/prefs_writer.h"

namespace sc {
namespace {

// Clocks summed from frame deltas land a hair short of the interval; do not wait a frame more.
constexpr double kClockSlack = 1e-9;

std::string QuotedPath(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

}  // namespace

size_t PreferenceStore::KeyHash::operator()(std::string_view key) const noexcept {
  return std::hash<std::string_view>{}(key);
}

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;

PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept {
  if (this != &other) {
    StopWriter();
    file_ = std::move(other.file_);
    values_ = std::move(other.values_);
    dirty_ = other.dirty_;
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

void PreferenceStore::StopWriter() {
  if (!writer_) return;
  WaitForWrites();
  writer_.reset();
  requested_ = 0;
  reported_ = 0;
}

void PreferenceStore::SetFile(std::filesystem::path file) {
  StopWriter();
  file_ = std::move(file);
  detached_ = false;
}

void PreferenceStore::SetSaveMode(SaveMode mode) {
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
    if (text.empty() || ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
      error = "\"" + std::string(text.substr(0, 80)) + "\" is not a whole number";
      return false;
    }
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
    entries.push_back(PrefEntry{slot->first, v.type, v.i, v.f, v.s});
  }
  return entries;
}

bool PreferenceStore::Write() {
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  if (detached_) return false;  // said once, by Load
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

bool PreferenceStore::UsesWriter() const {
  return mode_ != SaveMode::Now && !file_.empty() && !detached_;
}

void PreferenceStore::HandOver() {
  if (!writer_) writer_ = std::make_unique<PrefsWriter>(file_);
  buffer_.clear();
  Serialize(buffer_);
  buffer_.push_back('\n');
  requested_ = writer_->Submit(buffer_);
  dirty_ = false;
}

void PreferenceStore::CollectWrites() {
  if (!writer_ || reported_ == requested_) return;  // nothing on its way: not even a lock
  PrefsWriter::Status status = writer_->GetStatus();
  if (status.attempted <= reported_) return;
  reported_ = status.attempted;
  lastWriteOk_ = status.written == status.attempted;
  if (lastWriteOk_) return;
  Log::Warning("prefs: could not save " + QuotedPath(file_) + ": " + status.error);
  // The state it carried is not on disk; unless a newer request carries it, try again.
  if (status.attempted == requested_) dirty_ = true;
}

bool PreferenceStore::WaitForWrites() {
  if (!writer_ || reported_ == requested_) return lastWriteOk_ || !writer_;
  writer_->Wait(requested_);
  CollectWrites();
  return lastWriteOk_;
}

void PreferenceStore::Persist() {
  if (!UsesWriter()) {
    Write();
    return;
  }
  HandOver();
  if (mode_ == SaveMode::Lockstep) WaitForWrites();
}

bool PreferenceStore::Save() {
  if (haveClock_) lastWrite_ = lastTick_;
  if (!UsesWriter()) return Write();
  HandOver();
  return WaitForWrites();
}

void PreferenceStore::RequestSave() {
  if (haveClock_) lastWrite_ = lastTick_;
  Persist();
}

void PreferenceStore::Tick(double realSeconds) {
  CollectWrites();
  // The first tick starts the interval; so does a clock that went backwards.
  if (!haveClock_ || realSeconds < lastWrite_) {
    haveClock_ = true;
    lastWrite_ = realSeconds;
  }
  lastTick_ = realSeconds;
  if (!dirty_ || realSeconds - lastWrite_ < kAutosaveInterval - kClockSlack) return;
  lastWrite_ = realSeconds;
  Persist();
}

LoadResult PreferenceStore::LoadEntries(const std::string& text, LoadMode mode,
                                        std::string& error) {
  std::vector<std::pair<std::string, PrefValue>> entries;
  std::vector<DroppedPref> dropped;
  if (!ParsePrefsJson(text, entries, dropped, error)) return LoadResult::Corrupt;
  values_.reserve(entries.size());
  for (auto& [key, value] : entries) values_.insert_or_assign(std::move(key), std::move(value));
  if (dropped.empty()) return LoadResult::Loaded;
  for (const DroppedPref& d : dropped) {
    std::string key;
    AppendJsonString(key, d.key);
    Log::Error("prefs: dropped " + key + " from " + QuotedPath(file_) + ": " + d.reason);
  }
  if (mode == LoadMode::ReadOnly) return LoadResult::KeysDropped;
  // The next save writes the file without them; keep the file as it was for a rescue.
  std::string asideError;
  std::filesystem::path copy = CopyFileAside(file_, text, asideError);
  Log::Error("prefs: loaded " + QuotedPath(file_) + " without " + std::to_string(dropped.size()) +
             (dropped.size() == 1 ? " key; " : " keys; ") +
             (copy.empty() ? "could not keep a copy (" + asideError + ")"
                           : "the file as it was is kept as " + QuotedPath(copy)));
  return LoadResult::KeysDropped;
}

bool PreferenceStore::Load(LoadMode mode) {
  if (file_.empty()) return true;
  WaitForWrites();
  values_.clear();
  sortedValid_ = false;
  dirty_ = false;
  detached_ = false;
  std::string text;
  std::string error;
  ReadFileResult read = ReadWholeFile(file_, text, error);
  if (read == ReadFileResult::Missing) {
    lastLoad_ = LoadResult::Missing;
    return true;
  }
  if (read != ReadFileResult::Ok) {
    // It may hold every bit of progress and only be out of reach for now: never touch it.
    lastLoad_ = LoadResult::Unreadable;
    detached_ = mode == LoadMode::Repair;
    Log::Error("prefs: " + error + "; running on an in-memory store" +
               (detached_ ? " and saving nothing over the file" : ""));
    return false;
  }
  lastLoad_ = LoadEntries(text, mode, error);
  if (lastLoad_ != LoadResult::Corrupt) return lastLoad_ == LoadResult::Loaded;
  values_.clear();
  if (mode == LoadMode::ReadOnly) {
    Log::Error("prefs: cannot load " + QuotedPath(file_) + ": " + error + "; left it as it is");
    return false;
  }
  // Move the bad file out of the way of the next save, for whoever wants to rescue it.
  std::string asideError;
  std::filesystem::path aside = SetFileAside(file_, asideError);
  std::string where = aside.empty() ? "could not keep it aside (" + asideError + ")"
                                    : "kept it as " + QuotedPath(aside);
  Log::Error("prefs: cannot load " + QuotedPath(file_) + ": " + error + "; " + where +
             " and started empty");
  return false;
}

}  // namespace sc
