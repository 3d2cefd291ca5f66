// Saving: on the caller, or handed to the writer thread and its outcome collected.
#include "engine/prefs/preference_store.h"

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

}  // namespace sc
