#include "output/signal_cleanup.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// A signal handler may read these at any moment, from any thread: a slot is
// claimed, filled, and only then marked ready.
enum SlotState : int { kFree, kFilling, kReady };

struct Slot {
  std::atomic<int> state{kFree};
  int folder = -1;
  char name[64] = {};
};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

// The companion has three outputs, each with at most a new and an old file.
Slot slots[16];

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveAndEnd(int signal) {
  for (Slot& slot : slots) {
    if (slot.state.load(std::memory_order_acquire) == kReady) ::unlinkat(slot.folder, slot.name, 0);
  }
  // SA_RESETHAND has put the default action back; the signal, raised again,
  // is delivered once the handler returns and ends the program as it would
  // have without the handler.
  ::raise(signal);
}

}  // namespace

void SetUpSavingSignals() {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  for (const int signal : kCleanedSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
  }
}

void RemovedOnSignal::Register(int folder, const std::string& name) {
  Forget();
  if (name.size() >= sizeof(Slot::name)) return;
  for (int i = 0; i < static_cast<int>(std::size(slots)); ++i) {
    int expected = kFree;
    if (!slots[i].state.compare_exchange_strong(expected, kFilling, std::memory_order_acq_rel)) continue;
    slots[i].folder = folder;
    std::memcpy(slots[i].name, name.c_str(), name.size() + 1);
    slots[i].state.store(kReady, std::memory_order_release);
    slot_ = i;
    return;
  }
}

void RemovedOnSignal::Forget() {
  if (slot_ >= 0) slots[slot_].state.store(kFree, std::memory_order_release);
  slot_ = -1;
}

SavingSignalsHeld::SavingSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal);
  ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

SavingSignalsHeld::~SavingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
