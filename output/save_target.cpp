#include "output/save_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

namespace {

// As many links as the kernel follows before it gives ELOOP.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The number N when `link` is one of this process's descriptors in /proc,
// however it is reached: /dev/stdout, /dev/fd/N, /proc/self/fd/N,
// /proc/thread-self/fd/N. What such a link reads ("pipe:[1234]", a deleted
// file's old name) is no path to follow.
std::optional<int> OwnDescriptor(const std::string& link) {
  char* real = ::realpath(FolderOf(link).c_str(), nullptr);
  if (real == nullptr) return std::nullopt;
  const std::string folder = real;
  std::free(real);
  const std::string own = "/proc/" + std::to_string(::getpid());
  const bool ofThisProcess = folder == own + "/fd" || (folder.starts_with(own + "/task/") && folder.ends_with("/fd"));
  const std::string name = NameOf(link);
  if (!ofThisProcess || name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoi(name);
}

bool SameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

SaveError Stream(const struct stat& info, SaveTarget& target) {
  target.Kind = TargetKind::Stream;
  target.Mode = info.st_mode & S_IFMT;
  target.Device = info.st_dev;
  target.Inode = info.st_ino;
  return {};
}

SaveError Stream(const std::string& path, const struct stat& info, SaveTarget& target) {
  target.Path = path;
  return Stream(info, target);
}

SaveError DescriptorStream(int descriptor, SaveTarget& target) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  struct stat info {};
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY || ::fstat(descriptor, &info) != 0) return {EBADF, {}};
  target.Descriptor = descriptor;
  return Stream(info, target);
}

// The kernel follows some links that no path can spell (another process's
// descriptors in /proc): where it sees another file than the walk through
// the links found, the path is written in place as the kernel opens it.
bool KernelSeesAnotherFile(const std::string& given, const struct stat* found, struct stat& seen) {
  if (::stat(given.c_str(), &seen) != 0) return false;
  return found == nullptr || !SameInode(seen, *found);
}

}  // namespace

SaveError ResolveSaveTarget(const std::string& given, SaveTarget& target) {
  target = SaveTarget{};
  if (given.empty()) return {ENOENT, {}};
  if (given.back() == '/') {
    struct stat info {};
    return {::stat(given.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) ? ENOTDIR : EISDIR, {}};
  }

  std::string path = given;
  for (int links = 0;; ++links) {
    if (links > kMaxLinks) return {ELOOP, {}};
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      const int error = errno;
      if (error == ENOTDIR || error == EACCES) return {error, FolderOf(path)};
      if (error != ENOENT) return {error, {}};
      break;  // nothing there: a new file, if its folder is there
    }
    if (S_ISLNK(info.st_mode)) {
      if (const auto descriptor = OwnDescriptor(path)) return DescriptorStream(*descriptor, target);
      char to[PATH_MAX];
      const ssize_t length = ::readlink(path.c_str(), to, sizeof to);
      if (length < 0) return {errno, {}};
      if (static_cast<std::size_t>(length) >= sizeof to) return {ENAMETOOLONG, {}};
      const std::string next(to, static_cast<std::size_t>(length));
      path = next.starts_with('/') || path.find('/') == std::string::npos ? next : FolderOf(path) + "/" + next;
      continue;
    }

    struct stat seen {};
    if (KernelSeesAnotherFile(given, &info, seen)) return Stream(given, seen, target);
    if (S_ISDIR(info.st_mode)) return {EISDIR, {}};
    if (S_ISBLK(info.st_mode)) return {ENOTSUP, {}};
    if (!S_ISREG(info.st_mode)) return Stream(path, info, target);
    if (info.st_nlink > 1) return {EMLINK, {}};
    // Write permission as the shell's redirect would meet it: root may
    // replace a read-only file, as it may write one.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return {errno, {}};
    target.Kind = TargetKind::File;
    target.Folder = FolderOf(path);
    target.Name = NameOf(path);
    target.Mode = info.st_mode & 0777;
    target.Owner = info.st_uid;
    target.Group = info.st_gid;
    target.Device = info.st_dev;
    target.Inode = info.st_ino;
    return {};
  }

  struct stat seen {};
  if (KernelSeesAnotherFile(given, nullptr, seen)) return Stream(given, seen, target);
  const std::string folder = FolderOf(path);
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return {errno, folder};
  if (!S_ISDIR(info.st_mode)) return {ENOTDIR, folder};
  target.Kind = TargetKind::NewFile;
  target.Folder = folder;
  target.Name = NameOf(path);
  target.Device = info.st_dev;
  target.Inode = info.st_ino;
  return {};
}

SaveTarget DescriptorTarget(int descriptor) {
  SaveTarget target;
  target.Kind = TargetKind::Stream;
  target.Descriptor = descriptor;
  struct stat info {};
  if (::fstat(descriptor, &info) == 0) Stream(info, target);
  return target;
}

bool SameFile(const SaveTarget& a, const SaveTarget& b) {
  const auto isCharacterDevice = [](const SaveTarget& t) { return t.Kind == TargetKind::Stream && S_ISCHR(t.Mode); };
  if (isCharacterDevice(a) || isCharacterDevice(b)) return false;
  if (a.Device != b.Device || a.Inode != b.Inode) return false;
  const bool aNew = a.Kind == TargetKind::NewFile, bNew = b.Kind == TargetKind::NewFile;
  return aNew == bNew && (!aNew || a.Name == b.Name);
}
