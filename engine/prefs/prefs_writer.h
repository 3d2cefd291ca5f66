// One background thread that makes snapshots of one file durable, so the thread that changes
// the data never waits on the disk.
//
// Submit hands over the bytes of a whole snapshot and returns at once. A snapshot that has not
// been started yet when the next one arrives is dropped for the newer one, so a burst of
// requests costs one replace. Each snapshot is written with WriteFileAtomically (temporary
// file, fsync, rename, fsync of the folder): a crash at any moment leaves a whole snapshot on
// disk. The writer never logs; the owner reads Status() and reports on its own thread.
//
// Submit, Wait and Status may be called from any one thread at a time (the owner's). The file
// must have no other writer while this one runs. Not copyable, not movable.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace sc {

class PrefsWriter {
 public:
  // What the writer has done so far. Snapshots are numbered from 1 in the order submitted.
  struct Status {
    uint64_t submitted = 0;  // the newest snapshot handed over
    uint64_t attempted = 0;  // the newest snapshot whose write has finished, well or not
    uint64_t written = 0;    // the newest snapshot that reached the disk
    uint64_t replaces = 0;   // replaces tried, well or not: fewer than snapshots in a burst
    std::string error;       // why the write of `attempted` failed; empty when it succeeded
  };

  explicit PrefsWriter(std::filesystem::path file);
  // Writes the snapshot still waiting, if any, then stops the thread.
  ~PrefsWriter();
  PrefsWriter(const PrefsWriter&) = delete;
  PrefsWriter& operator=(const PrefsWriter&) = delete;

  const std::filesystem::path& File() const { return file_; }

  // Takes `bytes` as the newest snapshot and gives back, in `bytes`, a buffer to reuse (its
  // contents are unspecified). Never waits on the disk: it only swaps buffers under a lock, so
  // once the buffers have grown it does not allocate either. Returns the snapshot's number.
  uint64_t Submit(std::string& bytes);

  // Blocks until the write of snapshot `number` (or of a newer one) has finished.
  void Wait(uint64_t number);

  Status GetStatus() const;

 private:
  void Run();

  const std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;      // the thread: a snapshot is waiting, or stop
  std::condition_variable finished_;  // Wait: a write has finished
  std::string pending_;               // the snapshot waiting to be written
  bool havePending_ = false;
  bool stop_ = false;
  Status status_;
  std::thread thread_;  // last: starts once everything above is built
};

}  // namespace sc
