#include "output/safe_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "output/cancellable_write.h"
#include "output/save_error_text.h"
#include "output/saving_calls.h"

namespace {

int ErrnoOr(int fallback) { return errno != 0 ? errno : fallback; }

// A fresh name beside the target, of fixed length whatever the target's
// name is, so that a target's name of the longest length still works.
std::string TemporaryName() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[10];
  if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    // Only unique names are needed, not secret ones.
    static unsigned counter = 0;
    const auto seed = static_cast<unsigned>(std::time(nullptr)) ^ static_cast<unsigned>(::getpid()) << 16 ^ ++counter;
    for (std::size_t i = 0; i < sizeof random; ++i) random[i] = static_cast<unsigned char>(seed >> (i % 4 * 8)) ^ i;
  }
  std::string name = ".spielfeld-";
  for (const unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
  return name;
}

// Where a folder's file system has no unnamed files: EOPNOTSUPP; kernels
// that do not know O_TMPFILE see O_DIRECTORY in it and answer EISDIR.
bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

int ConnectToSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return -1;
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    ::close(socket);
    errno = error;
    return -1;
  }
  return socket;
}

bool SameFileAs(const struct stat& info, const SaveTarget& target) {
  return info.st_dev == target.Device && info.st_ino == target.Inode;
}

std::string ThroughProc(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

// Opens for writing the stream that `handles` hold: the very thing that was
// looked at, through /proc, or where /proc is missing by its name again,
// which must then still be it. Nothing is truncated.
int OpenStream(const SaveTarget& target, const TargetHandles& handles, PendingFile::FifoReader fifo) {
  if (target.Descriptor >= 0) return ::fcntl(target.Descriptor, F_DUPFD_CLOEXEC, 0);
  if (S_ISSOCK(target.Mode)) return ConnectToSocket(ThroughProc(handles.Existing));
  const bool nonBlocking = fifo == PendingFile::FifoReader::DoNotWait && S_ISFIFO(target.Mode);
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0);
  int stream = ::open(ThroughProc(handles.Existing).c_str(), flags);
  if (stream < 0 && errno == ENOENT) {
    stream = ::openat(handles.Folder, target.Name.c_str(), flags | O_NOFOLLOW);
    struct stat info {};
    if (stream >= 0 && (::fstat(stream, &info) != 0 || !SameFileAs(info, target))) {
      ::close(stream);
      errno = kChangedMeanwhile;
      return -1;
    }
  }
  // Only the open must not wait; the writes may, as a reader reads.
  if (stream >= 0 && nonBlocking) ::fcntl(stream, F_SETFL, ::fcntl(stream, F_GETFL) & ~O_NONBLOCK);
  return stream;
}

// Whether the name still holds the file that was checked before the run:
// the same plain file, with no other links.
bool StillTheCheckedFile(int folder, const std::string& name, const SaveTarget& target) {
  struct stat info {};
  return ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
         info.st_nlink == 1 && SameFileAs(info, target);
}

}  // namespace

SavingCalls& SavingSystemCalls() {
  static SavingCalls calls{::fsync};
  return calls;
}

PendingFile::~PendingFile() {
  Finish();
  Discard();
}

void PendingFile::Discard() {
  if (!temporary_.empty()) ::unlinkat(folder_, temporary_.c_str(), 0);
  temporary_.clear();
  temporaryOnSignal_.Forget();
  if (file_ >= 0) ::close(file_);
  if (folder_ >= 0) ::close(folder_);
  file_ = folder_ = -1;
  unnamed_ = written_ = false;
}

SaveError PendingFile::Open(const std::string& path, FifoReader fifo, Creation creation) {
  Finish();
  Discard();
  TargetHandles handles;
  if (SaveError error = ResolveSaveTarget(path, target_, handles)) return error;

  if (target_.Kind == TargetKind::Stream) {
    file_ = OpenStream(target_, handles, fifo);
    return file_ >= 0 ? SaveError{} : SaveError{errno, {}};
  }

  // The folder that was found, opened for reading so that it can be
  // synced; a folder one may write to but not list still takes the file.
  folder_ = ::openat(handles.Folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  folderSyncable_ = folder_ >= 0;
  if (folder_ < 0) std::swap(folder_, handles.Folder);

  // A replacement is private until it has the old file's mode; a new file
  // gets the mode a plain creation gives (umask, default ACL).
  const mode_t mode = target_.Kind == TargetKind::File ? 0600 : 0666;
  if (creation == Creation::Unnamed) {
    file_ = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    unnamed_ = file_ >= 0;
    if (file_ < 0 && !NoUnnamedFiles(errno)) return {errno, target_.Folder};
  }
  while (file_ < 0) {
    const std::string name = TemporaryName();
    // No signal between the file's creation and its registration.
    SavingSignalsHeld held;
    file_ = ::openat(folder_, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
    if (file_ >= 0) {
      temporary_ = name;
      temporaryOnSignal_.Register(folder_, name);
    } else if (errno != EEXIST) {
      return {errno, target_.Folder};
    }
  }

  if (target_.Kind == TargetKind::File) {
    // The owner where the process may set it (root), else at least the
    // group where it is one of the process's groups; failing both, the file
    // keeps the process's own, which is no error.
    if (::fchown(file_, target_.Owner, target_.Group) != 0 &&
        ::fchown(file_, static_cast<uid_t>(-1), target_.Group) != 0) {
    }
    if (::fchmod(file_, target_.Mode) != 0) {
      const int error = errno;
      Discard();
      return {error, {}};
    }
  }
  return {};
}

SaveError PendingFile::Write(const std::function<bool(std::FILE*)>& fill) {
  if (file_ < 0 || written_) return {EBADF, {}};
  errno = 0;
  const int copy = ::fcntl(file_, F_DUPFD_CLOEXEC, 0);
  std::FILE* out = copy >= 0 ? ::fdopen(copy, "wb") : nullptr;
  if (out == nullptr) {
    const int error = ErrnoOr(EIO);
    if (copy >= 0) ::close(copy);
    return {error, {}};
  }
  errno = 0;
  const bool filled = fill(out) && std::fflush(out) == 0 && std::ferror(out) == 0;
  int error = filled ? 0 : ErrnoOr(EIO);
  if (std::fclose(out) != 0 && error == 0) error = ErrnoOr(EIO);
  return Written(error);
}

SaveError PendingFile::Write(std::string_view data, const WriteCancel& cancel, std::atomic<std::size_t>& done) {
  if (file_ < 0 || written_) return {EBADF, {}};
  return Written(WriteAll(file_, data, cancel, done));
}

SaveError PendingFile::Written(int error) {
  const bool stream = target_.Kind == TargetKind::Stream;
  // Some special file systems cannot sync (EINVAL); nothing is lost there.
  if (error == 0 && !stream && SavingSystemCalls().Fsync(file_) != 0 && errno != EINVAL) error = errno;
  if (stream) {
    // The reader sees the end now, not when the program ends.
    ::close(file_);
    file_ = -1;
  }
  if (error != 0) {
    Discard();
    return {error, {}};
  }
  written_ = true;
  return {};
}

SaveError PendingFile::LinkUnnamed(const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(file_);
  if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return {};
  const int error = errno;
  // Without /proc; this way needs CAP_DAC_READ_SEARCH.
  if (error == ENOENT && ::linkat(file_, "", folder_, name.c_str(), AT_EMPTY_PATH) == 0) return {};
  return {error, target_.Folder};
}

SaveError PendingFile::KeepOld() {
  for (;;) {
    const std::string name = TemporaryName();
    keptAside_ = false;
    if (::linkat(folder_, target_.Name.c_str(), folder_, name.c_str(), 0) != 0) {
      // A file system without hard links (FAT): the old file moves aside,
      // and for a moment the target's name is free. Only the checked file
      // moves, never a folder that took its name.
      if (errno != EPERM && errno != EOPNOTSUPP) {
        if (errno == EEXIST) continue;
        return {errno, target_.Folder};
      }
      if (!StillTheCheckedFile(folder_, target_.Name, target_)) return {kChangedMeanwhile, {}};
      if (::renameat(folder_, target_.Name.c_str(), folder_, name.c_str()) != 0) {
        if (errno == EEXIST) continue;
        return {errno, target_.Folder};
      }
      keptAside_ = true;
    }
    kept_ = name;
    keptOnSignal_.Register(folder_, name);
    return {};
  }
}

SaveError PendingFile::LinkNew() {
  const char* name = target_.Name.c_str();
  // EEXIST: something took the name meanwhile, and it is left alone.
  if (unnamed_) {
    const SaveError error = LinkUnnamed(target_.Name);
    return {error.Code, error.Code == EEXIST ? "" : error.Folder};
  }
#ifdef RENAME_NOREPLACE  // not in every C library (emscripten's): the plain rename then
  if (::renameat2(folder_, temporary_.c_str(), folder_, name, RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL) return {errno, {}};
#endif
  return ::renameat(folder_, temporary_.c_str(), folder_, name) == 0 ? SaveError{} : SaveError{errno, {}};
}

SaveError PendingFile::Replace(bool keepOld) {
  while (unnamed_ && temporary_.empty()) {
    const std::string temporary = TemporaryName();
    if (SaveError error = LinkUnnamed(temporary)) {
      if (error.Code == EEXIST) continue;
      return error;
    }
    temporary_ = temporary;
    temporaryOnSignal_.Register(folder_, temporary_);
  }
  const char* name = target_.Name.c_str();
#ifdef RENAME_EXCHANGE  // not in every C library (emscripten's)
  // The new file and the name's present holder change places in one step;
  // the old one, now under the temporary name, must be the file that was
  // checked, or they change back.
  if (::renameat2(folder_, temporary_.c_str(), folder_, name, RENAME_EXCHANGE) == 0) {
    if (!StillTheCheckedFile(folder_, temporary_, target_)) {
      ::renameat2(folder_, temporary_.c_str(), folder_, name, RENAME_EXCHANGE);
      return {kChangedMeanwhile, {}};
    }
    kept_ = temporary_;
    keptOnSignal_.Register(folder_, kept_);
    temporary_.clear();
    temporaryOnSignal_.Forget();
    if (!keepOld) Finish();
    return {};
  }
  if (errno == ENOENT) return {kChangedMeanwhile, {}};
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return {errno, {}};
#endif
  // A file system that cannot exchange: checked just before.
  if (!StillTheCheckedFile(folder_, target_.Name, target_)) return {kChangedMeanwhile, {}};
  if (keepOld) {
    if (SaveError error = KeepOld()) return error;
  }
  if (::renameat(folder_, temporary_.c_str(), folder_, name) == 0) {
    temporary_.clear();
    temporaryOnSignal_.Forget();
    return {};
  }
  const int error = errno;
  // The old file is still in place, or is put back there.
  if (keptAside_) {
    ::renameat(folder_, kept_.c_str(), folder_, name);
  } else if (!kept_.empty()) {
    ::unlinkat(folder_, kept_.c_str(), 0);
  }
  kept_.clear();
  keptOnSignal_.Forget();
  return {error, {}};
}

SaveError PendingFile::Commit(bool keepOld) {
  if (!written_) return {EBADF, {}};
  if (target_.Kind == TargetKind::Stream) return {};
  // Between the link and the rename the new file has a temporary name.
  SavingSignalsHeld held;
  if (SaveError error = target_.Kind == TargetKind::NewFile ? LinkNew() : Replace(keepOld)) {
    // A file that cannot take its place is not kept either.
    Discard();
    return error;
  }
  createdNew_ = target_.Kind == TargetKind::NewFile;
  temporary_.clear();
  temporaryOnSignal_.Forget();
  ::close(file_);
  file_ = -1;
  written_ = false;
  SyncFolder();
  return {};
}

void PendingFile::Restore() {
  if (createdNew_) {
    ::unlinkat(folder_, target_.Name.c_str(), 0);
  } else if (!kept_.empty()) {
    ::renameat(folder_, kept_.c_str(), folder_, target_.Name.c_str());
  }
  createdNew_ = false;
  kept_.clear();
  keptOnSignal_.Forget();
  SyncFolder();
}

void PendingFile::Finish() {
  if (!kept_.empty()) ::unlinkat(folder_, kept_.c_str(), 0);
  createdNew_ = false;
  kept_.clear();
  keptOnSignal_.Forget();
}

void PendingFile::SyncFolder() const {
  // Best effort: the rename has happened, and a folder that cannot be
  // synced (not readable, or a file system without it) cannot be helped.
  if (folderSyncable_) SavingSystemCalls().Fsync(folder_);
}

CommitFailure CommitTogether(std::span<PendingFile* const> files) {
  SavingSignalsHeld held;
  // Nothing after the last file can fail, so it need not keep its old one.
  std::size_t last = files.size();
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i]->Target().Kind != TargetKind::Stream) last = i;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (SaveError error = files[i]->Commit(i != last)) {
      for (std::size_t j = i; j-- > 0;) files[j]->Restore();
      return {error, i};
    }
  }
  for (PendingFile* file : files) file->Finish();
  return {};
}

SaveError WriteFileSafely(const std::string& path, const std::function<bool(std::FILE*)>& fill,
                          PendingFile::FifoReader fifo) {
  PendingFile file;
  if (SaveError error = file.Open(path, fifo)) return error;
  if (SaveError error = file.Write(fill)) return error;
  return file.Commit();
}
