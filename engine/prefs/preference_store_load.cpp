// Loading: whatever the file holds, nothing of value is thrown away.
#include "engine/prefs/preference_store.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/prefs_json.h"

namespace sc {
namespace {

std::string QuotedPath(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

}  // namespace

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
