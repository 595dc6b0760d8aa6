#include "output/save_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>

#include "output/save_error_text.h"
#include "output/sticky_folder_rules.h"

namespace {

// The file system type of /proc (linux/magic.h, which not every C library
// ships).
constexpr long kProcSuperMagic = 0x9fa0;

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

std::string Joined(const std::string& folder, const std::string& relative) {
  if (relative == ".") return folder;
  if (relative.starts_with('/') || folder == ".") return relative;
  return folder == "/" ? "/" + relative : folder + "/" + relative;
}

void CloseIf(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

// A sysctl of fs/ as it is now; unreadable (no /proc), it counts as on, as
// Debian sets it.
int ProtectionLevel(const char* name) {
  std::FILE* file = std::fopen((std::string("/proc/sys/fs/") + name).c_str(), "re");
  int level = 1;
  if (file != nullptr) {
    if (std::fscanf(file, "%d", &level) != 1) level = 1;
    std::fclose(file);
  }
  return level;
}

// Whether `folder` is a process's descriptor folder in /proc; with `own`,
// this process's (or one of its threads').
bool DescriptorFolder(int folder, bool own) {
  struct statfs info {};
  if (::fstatfs(folder, &info) != 0 || static_cast<long>(info.f_type) != kProcSuperMagic) return false;
  char to[PATH_MAX];
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(folder)).c_str(), to, sizeof to - 1);
  if (length <= 0) return false;
  const std::string path(to, static_cast<std::size_t>(length));
  if (!path.ends_with("/fd")) return false;
  if (!own) return true;
  const std::string self = "/proc/" + std::to_string(::getpid());
  return path == self + "/fd" || path.starts_with(self + "/task/");
}

std::optional<int> DescriptorNumber(const std::string& name) {
  if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoi(name);
}

SaveError Stream(const struct stat& info, SaveTarget& target) {
  target.Kind = TargetKind::Stream;
  target.Mode = info.st_mode & S_IFMT;
  target.Device = info.st_dev;
  target.Inode = info.st_ino;
  return {};
}

SaveError DescriptorStream(int descriptor, SaveTarget& target) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  struct stat info {};
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY || ::fstat(descriptor, &info) != 0) {
    return {kDescriptorNotWritable, {}};
  }
  target.Descriptor = descriptor;
  return Stream(info, target);
}

// A link in another process's descriptor folder names an open file that no
// path may spell (a pipe, a deleted file): the kernel follows it. A stream
// is written there; a file is not, since it would be written in place.
SaveError KernelFollowed(int folder, const std::string& name, SaveTarget& target, int& existing) {
  CloseIf(existing);
  existing = ::openat(folder, name.c_str(), O_PATH | O_CLOEXEC);
  struct stat info {};
  if (existing < 0 || ::fstat(existing, &info) != 0) return {errno, {}};
  if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) return {kOtherProgramsDescriptor, {}};
  if (S_ISBLK(info.st_mode)) return {kBlockDevice, {}};
  return Stream(info, target);
}

// Follows the links from `folderPath`/`name`, one by one, each looked up in
// the descriptor of its folder, until something that is no link, or
// nothing, is found.
SaveError Walk(std::string folderPath, std::string name, SaveTarget& target, TargetHandles& handles) {
  int& folder = handles.Folder;
  int& existing = handles.Existing;
  folder = ::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  for (int links = 0;; ++links) {
    if (folder < 0) {
      const int error = errno;
      if (error == ENOENT || error == ENOTDIR || error == EACCES) return {error, folderPath};
      return {error, {}};
    }
    if (name == "." || name == "..") return {EISDIR, {}};
    struct stat folderInfo {};
    if (::fstat(folder, &folderInfo) != 0) return {errno, folderPath};

    existing = ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (existing < 0) {
      const int error = errno;
      if (error == EACCES) return {error, folderPath};
      if (error != ENOENT) return {error, {}};
      // A number in this process's descriptor folder that is not open.
      if (DescriptorFolder(folder, true)) return {kDescriptorNotWritable, {}};
      target.Kind = TargetKind::NewFile;
      target.Folder = folderPath;
      target.Name = name;
      target.Device = folderInfo.st_dev;
      target.Inode = folderInfo.st_ino;
      return {};
    }
    if (::fstat(existing, &info) != 0) return {errno, {}};

    if (S_ISLNK(info.st_mode)) {
      if (DescriptorFolder(folder, true)) {
        if (const auto number = DescriptorNumber(name)) return DescriptorStream(*number, target);
      }
      if (DescriptorFolder(folder, false)) return KernelFollowed(folder, name, target, existing);
      if (links == kMaxLinks) return {ELOOP, {}};
      if (KernelRefusesLink(ProtectionLevel("protected_symlinks"), folderInfo, info, ::geteuid())) {
        return {EACCES, {}};
      }
      char to[PATH_MAX];
      const ssize_t length = ::readlinkat(existing, "", to, sizeof to);
      if (length < 0) return {errno, {}};
      if (static_cast<std::size_t>(length) >= sizeof to) return {ENAMETOOLONG, {}};
      const std::string next(to, static_cast<std::size_t>(length));
      if (next.empty()) return {ENOENT, {}};
      if (next.back() == '/') return {EISDIR, {}};
      CloseIf(existing);
      // A relative link is read from the folder that holds it.
      const std::string nextFolder = FolderOf(next);
      const int from = next.starts_with('/') ? AT_FDCWD : folder;
      const int nextFolderDescriptor = ::openat(from, nextFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      const int error = errno;
      CloseIf(folder);
      folder = nextFolderDescriptor;
      errno = error;
      folderPath = next.starts_with('/') ? nextFolder : Joined(folderPath, nextFolder);
      name = NameOf(next);
      continue;
    }

    if (S_ISDIR(info.st_mode)) return {EISDIR, {}};
    if (S_ISBLK(info.st_mode)) return {kBlockDevice, {}};
    if (S_ISFIFO(info.st_mode) &&
        KernelRefusesFifo(ProtectionLevel("protected_fifos"), folderInfo, info, ::geteuid())) {
      return {EACCES, {}};
    }
    if (!S_ISREG(info.st_mode)) {
      target.Folder = folderPath;
      target.Name = name;
      return Stream(info, target);
    }
    if (info.st_nlink > 1) return {kOtherHardLinks, {}};
    // Write permission as the shell's redirect would meet it: root may
    // replace a read-only file, as it may write one.
    if (::faccessat(existing, "", W_OK, AT_EACCESS | AT_EMPTY_PATH) != 0) return {errno, {}};
    // The rename at the end would fail; the save fails now, before the run.
    if (KernelRefusesReplacing(folderInfo, info, ::geteuid())) return {EPERM, {}};
    CloseIf(existing);
    target.Kind = TargetKind::File;
    target.Folder = folderPath;
    target.Name = name;
    target.Mode = info.st_mode & 0777;
    target.Owner = info.st_uid;
    target.Group = info.st_gid;
    target.Device = info.st_dev;
    target.Inode = info.st_ino;
    return {};
  }
}

}  // namespace

void TargetHandles::Close() {
  CloseIf(Folder);
  CloseIf(Existing);
}

SaveError ResolveSaveTarget(const std::string& given, SaveTarget& target, TargetHandles& handles) {
  target = SaveTarget{};
  handles.Close();
  if (given.empty()) return {ENOENT, {}};
  if (given.back() == '/') {
    struct stat info {};
    return {::stat(given.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) ? ENOTDIR : EISDIR, {}};
  }
  const SaveError error = Walk(FolderOf(given), NameOf(given), target, handles);
  if (error) handles.Close();
  return error;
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
