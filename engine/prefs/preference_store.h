// The preference store: every bit of progress and every setting, as typed values under string
// keys, kept in memory and written to one JSON file.
//
// Reads and writes touch memory only; the disk is touched by Load, Save, RequestSave and an
// autosave from Tick at most once per kAutosaveInterval. Every write replaces the file
// atomically (temporary file, fsync, rename, fsync of the folder), so a crash leaves either the
// previous or the new snapshot. With a background SaveMode the replace runs on a writer thread
// of the store's own and the caller only pays for encoding the snapshot.
//
// Loading never throws progress away: a key of the wrong type or out of range is dropped alone
// (the file is copied aside once as "<file>.corrupt-N"); a file that is not JSON of the store's
// shape is moved aside the same way; a file that cannot be opened or read is left alone and the
// store then saves nothing over it.
//
// Not thread-safe: use one store per file, from one thread. Movable, not copyable. All messages
// go to sc::Log, always from the store's own thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace sc {

class PrefsWriter;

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

// Where Save, RequestSave and the autosave do their writing.
enum class SaveMode {
  // On the calling thread; every request waits for the disk. Tools and tests.
  Now,
  // On the writer thread; requests return at once and bursts are merged. Results are logged
  // by Tick on a later frame. The window.
  Background,
  // On the writer thread, but each request waits for its write, so results are logged by the
  // request that caused them and no timing reaches the output. Deterministic headless runs.
  Lockstep,
};

// How Load treats the file it reads.
enum class LoadMode {
  // Bad keys are copied aside and dropped, a corrupt file is moved aside: the next save
  // writes a sound file. The game.
  Repair,
  // Reports the same faults but changes nothing on disk. Tools that only show the store.
  ReadOnly,
};

// What the last Load found.
enum class LoadResult { Loaded, Missing, KeysDropped, Corrupt, Unreadable };

class PreferenceStore {
 public:
  // In memory only: Save succeeds without writing anything.
  PreferenceStore();
  // Backed by `file`; nothing is read until Load.
  explicit PreferenceStore(std::filesystem::path file);
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  PreferenceStore(PreferenceStore&&) noexcept;
  PreferenceStore& operator=(PreferenceStore&&) noexcept;
  // Waits for the writer's last write and logs its outcome; saves nothing new.
  ~PreferenceStore();

  // Waits for writes still on their way to the old file first.
  void SetFile(std::filesystem::path file);
  const std::filesystem::path& File() const { return file_; }

  // Now by default. Switching waits for writes still on their way.
  void SetSaveMode(SaveMode mode);
  SaveMode GetSaveMode() const { return mode_; }

  // Replaces the contents with the file's, after any write still on its way. Returns true when
  // the whole file loaded or there is none (an empty store). Otherwise false, with an error
  // naming the file in the log:
  // - keys of the wrong type or out of range: each is named and dropped, the rest load; in
  //   Repair mode the file is first copied aside once (an identical copy is not made twice);
  // - not JSON of the store's shape: the store starts empty; in Repair mode the file is moved
  //   aside;
  // - cannot be opened or read (permissions, I/O, a folder): the store starts empty, the file
  //   is left alone and every later save fails without writing (said once, here).
  // Leaves the store clean. Without a file: returns true and keeps the contents.
  bool Load(LoadMode mode = LoadMode::Repair);
  LoadResult LastLoad() const { return lastLoad_; }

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
  // Parses `text` as a value of `type` and sets it; false with the reason in `error` and the
  // store unchanged when it does not fit: an int must be a whole decimal number within 32 bits,
  // a float a finite decimal number (or "nan", "inf", "-inf"); a string is taken as it is.
  bool SetParsed(std::string_view key, PrefType type, std::string_view text, std::string& error);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // True after a change that has not been written yet.
  bool IsDirty() const { return dirty_; }

  // Writes the whole store now, even when clean, and waits for the disk (in every mode).
  // Without a file: succeeds and writes nothing. On failure the old file stays, a warning is
  // logged, the store stays dirty and this returns false. On success the store is clean.
  bool Save();

  // Hands the whole store to be written, even when clean, and makes it clean. In Now mode this
  // is Save; in Background mode it returns without waiting and a failure, logged by a later
  // Tick, makes the store dirty again so the autosave retries it.
  void RequestSave();

  // Waits until everything handed over has been written or has failed, and logs failures.
  // True when the newest request reached the disk (or nothing is outstanding).
  bool WaitForWrites();

  // Autosave. Call once per frame with the real (unscaled) clock in seconds. Logs the outcome
  // of background writes that finished, then writes (as RequestSave) when the store is dirty
  // and at least kAutosaveInterval has passed since the last write (or since the first Tick);
  // a failed write waits the same interval before it is tried again.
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
  bool UsesWriter() const;
  void HandOver();
  void Persist();
  void CollectWrites();
  void StopWriter();
  LoadResult LoadEntries(const std::string& text, LoadMode mode, std::string& error);

  std::filesystem::path file_;
  Map values_;
  bool dirty_ = false;
  // Slots in key order for writing. Map nodes never move, so this only needs rebuilding when a
  // key is added or removed, not when a value changes.
  mutable std::vector<const Slot*> sorted_;
  mutable bool sortedValid_ = true;
  std::string buffer_;  // reused by every write
  SaveMode mode_ = SaveMode::Now;
  std::unique_ptr<PrefsWriter> writer_;  // made by the first background request
  uint64_t requested_ = 0;               // the writer's number of the newest request
  uint64_t reported_ = 0;                // the newest write whose outcome has been handled
  bool lastWriteOk_ = true;
  // The file could not be read: it may hold progress, so nothing is ever written over it.
  bool detached_ = false;
  LoadResult lastLoad_ = LoadResult::Missing;
  bool haveClock_ = false;
  double lastTick_ = 0.0;
  double lastWrite_ = 0.0;
};

// Where the game keeps its data: $XDG_DATA_HOME/steelcity when that is an absolute path, else
// $HOME/.local/share/steelcity. The folder is not created here.
std::filesystem::path DefaultDataDirectory();

}  // namespace sc
