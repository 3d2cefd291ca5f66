/*
 * Passes snapshots through a single slot: Submit swaps one in, Run swaps it out and writes it with
 * the mutex released, then publishes the counters that Wait sleeps on.
 */
#include "engine/prefs/prefs_writer.h"

#include <utility>

#include "engine/prefs/atomic_file.h"

namespace sc {

PrefsWriter::PrefsWriter(std::filesystem::path file)
    : file_(std::move(file)), thread_([this] { Run(); }) {}

PrefsWriter::~PrefsWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock so the thread cannot miss the wake between testing its condition and
    // going to sleep.
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

uint64_t PrefsWriter::Submit(std::string& bytes) {
  uint64_t number = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.swap(bytes);
    havePending_ = true;
    number = ++status_.submitted;
  }
  wake_.notify_one();
  return number;
}

void PrefsWriter::Wait(uint64_t number) {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return status_.attempted >= number; });
}

PrefsWriter::Status PrefsWriter::GetStatus() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return status_;
}

void PrefsWriter::Run() {
  std::string writing;  // the snapshot on its way to the disk; swapped with pending_
  std::string error;
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    // Stopping still writes what is waiting: the owner's last state must not be lost.
    wake_.wait(lock, [&] { return havePending_ || stop_; });
    if (!havePending_) return;
    writing.swap(pending_);
    havePending_ = false;
    // Read under the same lock as the swap, so it names the bytes taken: if 2 and 3 arrive while 1
    // is being written, the next pass records 3, which also releases Wait(2).
    const uint64_t number = status_.submitted;
    lock.unlock();
    error.clear();
    const bool ok = WriteFileAtomically(file_, writing, error);
    lock.lock();
    status_.attempted = number;
    ++status_.replaces;
    // A failure leaves this below attempted, which is how the store detects it.
    if (ok) status_.written = number;
    status_.error = ok ? std::string() : error;
    finished_.notify_all();
  }
}

}  // namespace sc
