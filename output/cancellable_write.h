#pragma once

#include <atomic>
#include <cstddef>
#include <string_view>

// A flag that another thread raises to stop a write, even one that waits
// (a FIFO whose reader does not read): the writer waits in poll() on it.
class WriteCancel {
 public:
  WriteCancel();
  ~WriteCancel();
  WriteCancel(const WriteCancel&) = delete;
  WriteCancel& operator=(const WriteCancel&) = delete;

  // From any thread, as often as wanted.
  void Cancel();
  bool Cancelled() const { return cancelled_.load(std::memory_order_acquire); }
  // Readable once cancelled.
  int Descriptor() const { return wake_[0]; }

 private:
  std::atomic<bool> cancelled_{false};
  int wake_[2] = {-1, -1};
};

// Writes all of `data` to `descriptor`, in pieces, counting the bytes
// written so far in `done`. Returns 0, ECANCELED once `cancel` is raised,
// or the write's errno.
int WriteAll(int descriptor, std::string_view data, const WriteCancel& cancel, std::atomic<std::size_t>& done);
