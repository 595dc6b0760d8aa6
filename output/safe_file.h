#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "output/cancellable_write.h"
#include "output/save_target.h"
#include "output/signal_cleanup.h"

// A file that appears whole or not at all, by the rules of save_target.h.
// The new file is written into the target's folder without a name where the
// file system allows it (O_TMPFILE), so that a program killed while writing
// leaves nothing behind, and is only linked into place by Commit; elsewhere
// it has a temporary name, which SetUpSavingSignals has removed on a signal
// and which never depends on the target's name. Before the link the file is
// synced, and after it the folder, so that a power cut leaves the old file
// or the new one. A stream (a device, FIFO, socket or descriptor) is written
// in place by Write and needs no commit.
class PendingFile {
 public:
  // What Open does with a FIFO that no program reads yet: wait for a
  // reader, as a shell's redirect does, or fail with ENXIO (a window must
  // not hang).
  enum class FifoReader { Wait, DoNotWait };
  // How the new file is made: the unnamed way where the file system allows
  // it, or always with a temporary name (what other file systems get; for
  // tests).
  enum class Creation { Unnamed, Named };

  PendingFile() = default;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  // Checks the target and opens what will be written: the new file in the
  // target's folder, or the stream.
  SaveError Open(const std::string& path, FifoReader fifo = FifoReader::Wait, Creation creation = Creation::Unnamed);
  const SaveTarget& Target() const { return target_; }

  // Has `fill` write the file (and syncs it) or the stream.
  SaveError Write(const std::function<bool(std::FILE*)>& fill);
  // Writes `data` so, counting the bytes written in `done`; `cancel`, from
  // another thread, stops it (ECANCELED), even while a reader keeps it
  // waiting.
  SaveError Write(std::string_view data, const WriteCancel& cancel, std::atomic<std::size_t>& done);

  // Puts the written file in the target's place. With `keepOld`, the file
  // it replaces stays under a temporary name until Finish drops it or
  // Restore puts it back.
  SaveError Commit(bool keepOld = false);
  void Restore();
  void Finish();

 private:
  // Syncs and ends the write that ended with `error`.
  SaveError Written(int error);
  SaveError LinkUnnamed(const std::string& name);
  SaveError LinkNew();
  SaveError Replace(bool keepOld);
  SaveError KeepOld();
  void SyncFolder() const;
  void Discard();

  SaveTarget target_;
  int folder_ = -1;
  bool folderSyncable_ = false;
  int file_ = -1;  // the new file, or the stream
  bool unnamed_ = false;
  bool written_ = false;
  // The new file's temporary name in the folder, while it has one.
  std::string temporary_;
  RemovedOnSignal temporaryOnSignal_;
  // After a commit: the old file's temporary name, or that there was none.
  std::string kept_;
  bool keptAside_ = false;  // moved, not linked: the target's name was free
  RemovedOnSignal keptOnSignal_;
  bool createdNew_ = false;
};

// Commits every written file, or none: when one fails, those before it get
// their old files back. SIGINT, SIGTERM and SIGHUP wait meanwhile. Returns
// the error and the index of the file that failed.
struct CommitFailure {
  SaveError Error;
  std::size_t Index = 0;
};
CommitFailure CommitTogether(std::span<PendingFile* const> files);

// Open, Write and Commit in one.
SaveError WriteFileSafely(const std::string& path, const std::function<bool(std::FILE*)>& fill,
                          PendingFile::FifoReader fifo = PendingFile::FifoReader::Wait);
