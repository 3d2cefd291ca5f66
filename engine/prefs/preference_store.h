// The preference store: every bit of progress and every setting, as typed values under string
// keys, kept in memory and written to one JSON file.
//
// Reads and writes touch memory only; the disk is touched by Load, Save and an autosave from
// Tick at most once per kAutosaveInterval. Every write replaces the file atomically (temporary
// file, fsync, rename, fsync of the folder), so a crash leaves either the previous or the new
// snapshot. A file that cannot be read is kept aside as "<file>.corrupt-N" and never deleted.
//
// Not thread-safe: use one store per file, from one thread. Movable, not copyable. All messages
// go to sc::Log.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace sc {

// Seconds of real time between two autosaves of a changed store.
inline constexpr double kAutosaveInterval = 5.0;
inline constexpr const char* kPrefsFileName = "prefs.json";

// One key with its value, as listed by Entries(). Only the field named by `type` is meaningful.
struct PrefEntry {
  std::string key;
  PrefType type = PrefType::Int;
  int i = 0;
  float f = 0.0f;
  std::string s;
};

class PreferenceStore {
 public:
  // In memory only: Save succeeds without writing anything.
  PreferenceStore();
  // Backed by `file`; nothing is read until Load.
  explicit PreferenceStore(std::filesystem::path file);
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  PreferenceStore(PreferenceStore&&) noexcept = default;
  PreferenceStore& operator=(PreferenceStore&&) noexcept = default;

  void SetFile(std::filesystem::path file);
  const std::filesystem::path& File() const { return file_; }

  // Replaces the contents with the file's. A missing file gives an empty store and true. A file
  // that cannot be read, parsed or holds wrong types is moved aside, an error naming it is
  // logged, the store starts empty and Load returns false. Leaves the store clean. Without a
  // file: returns true and keeps the contents.
  bool Load();

  // A key that is missing or holds another type gives the default. Never allocates, except
  // GetString for strings longer than the library's short-string buffer.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  // Creates the key or replaces its value, whatever type it held. Setting an existing key does
  // not allocate (a string only if it outgrows the old one). Setting the value a key already
  // holds does not make the store dirty. Keys and strings are UTF-8; bytes that are not valid
  // UTF-8 are saved as U+FFFD. Floats of any value, NaN and infinities included, round-trip.
  void SetInt(std::string_view key, int v);
  void SetFloat(std::string_view key, float v);
  void SetString(std::string_view key, std::string_view v);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // True after a change that has not been written yet.
  bool IsDirty() const { return dirty_; }

  // Writes the whole store now, even when clean. Without a file: succeeds and writes nothing.
  // On failure the old file stays, a warning is logged, the store stays dirty and this returns
  // false. On success the store is clean.
  bool Save();

  // Autosave. Call once per frame with the real (unscaled) clock in seconds. Writes when the
  // store is dirty and at least kAutosaveInterval has passed since the last write (or since the
  // first Tick); a failed write waits the same interval before it is tried again.
  void Tick(double realSeconds);

  // All keys in byte order, each with its type and value.
  std::vector<PrefEntry> Entries() const;
  // The file's contents: {"Key": {"type": "int", "value": 3}, ...}, keys in byte order, one key
  // per line indented by two spaces.
  std::string ToJson() const;

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept;
  };
  using Map = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;
  using Slot = Map::value_type;

  PrefValue* Find(std::string_view key);
  const PrefValue* Find(std::string_view key) const;
  PrefValue& FindOrCreate(std::string_view key);
  const std::vector<const Slot*>& Sorted() const;
  void Serialize(std::string& out) const;
  bool Write();

  std::filesystem::path file_;
  Map values_;
  bool dirty_ = false;
  // Slots in key order for writing. Map nodes never move, so this only needs rebuilding when a
  // key is added or removed, not when a value changes.
  mutable std::vector<const Slot*> sorted_;
  mutable bool sortedValid_ = true;
  std::string buffer_;  // reused by every write
  bool haveClock_ = false;
  double lastTick_ = 0.0;
  double lastWrite_ = 0.0;
};

// Where the game keeps its data: $XDG_DATA_HOME/steelcity when that is an absolute path, else
// $HOME/.local/share/steelcity. The folder is not created here.
std::filesystem::path DefaultDataDirectory();

}  // namespace sc
