#pragma once

#include <csignal>
#include <string>

// A save puts a file of its own beside its target for a moment: the new file
// under a temporary name where the file system cannot write one without a
// name, the old one while a later output may still fail. A name registered
// here is removed when SIGINT, SIGTERM or SIGHUP ends the program.

// Ignores SIGXFSZ and SIGPIPE, so that a file-size limit or a reader that
// went away fails a write (EFBIG, EPIPE) with the program's own message and
// exit status, and has the three signals above remove the registered names
// before they end the program as they would have. A signal whose action is
// not the default (nohup's SIGHUP) keeps it. Each program calls this once
// at start-up.
void SetUpSavingSignals();

// A name in an open folder, removed by a signal while it is registered.
// Registration can only fail when more files than a save ever has are
// pending at once; the name is then simply not removed on a signal.
class RemovedOnSignal {
 public:
  RemovedOnSignal() = default;
  RemovedOnSignal(const RemovedOnSignal&) = delete;
  RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;
  ~RemovedOnSignal() { Forget(); }

  // Registers `name` in `folder` (a descriptor that stays open meanwhile),
  // in place of what was registered before.
  void Register(int folder, const std::string& name);
  // The name stays where it is, whatever happens.
  void Forget();

 private:
  int slot_ = -1;
};

// SIGINT, SIGTERM and SIGHUP wait in this thread while it lives: a group of
// renames then runs to its end, and the signal comes after.
class SavingSignalsHeld {
 public:
  SavingSignalsHeld();
  ~SavingSignalsHeld();
  SavingSignalsHeld(const SavingSignalsHeld&) = delete;
  SavingSignalsHeld& operator=(const SavingSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};
