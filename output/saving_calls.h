#pragma once

// The calls of a save whose effect no test can see from outside, since it
// shows only after a power cut: reached through here, so that a test can
// watch them. The real ones unless a test puts its own.
struct SavingCalls {
  int (*Fsync)(int descriptor);
};
SavingCalls& SavingSystemCalls();
