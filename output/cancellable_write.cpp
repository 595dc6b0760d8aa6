#include "output/cancellable_write.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Small enough that progress moves and a cancel is seen between pieces of
// a plain file, which never waits.
constexpr std::size_t kPiece = 1 << 20;

}  // namespace

WriteCancel::WriteCancel() {
  if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
}

WriteCancel::~WriteCancel() {
  for (const int end : wake_) {
    if (end >= 0) ::close(end);
  }
}

void WriteCancel::Cancel() {
  if (cancelled_.exchange(true, std::memory_order_acq_rel)) return;
  if (wake_[1] >= 0) (void)!::write(wake_[1], "x", 1);
}

int WriteAll(int descriptor, std::string_view data, const WriteCancel& cancel, std::atomic<std::size_t>& done) {
  // Non-blocking while this write lasts, so that a waiting reader is waited
  // for in poll(), where the cancel is seen too.
  const int flags = ::fcntl(descriptor, F_GETFL);
  const bool madeNonBlocking =
      flags >= 0 && (flags & O_NONBLOCK) == 0 && ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == 0;
  int error = 0;
  std::size_t written = 0;
  while (written < data.size()) {
    if (cancel.Cancelled()) {
      error = ECANCELED;
      break;
    }
    const ssize_t n = ::write(descriptor, data.data() + written, std::min(kPiece, data.size() - written));
    if (n > 0) {
      written += static_cast<std::size_t>(n);
      done.store(written, std::memory_order_release);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd waits[] = {{descriptor, POLLOUT, 0}, {cancel.Descriptor(), POLLIN, 0}};
      if (::poll(waits, cancel.Descriptor() >= 0 ? 2 : 1, -1) < 0 && errno != EINTR) {
        error = errno;
        break;
      }
      continue;
    }
    error = n < 0 ? errno : EIO;
    break;
  }
  if (madeNonBlocking) ::fcntl(descriptor, F_SETFL, flags);
  return error;
}
