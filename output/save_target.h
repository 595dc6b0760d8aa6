#pragma once

#include <sys/types.h>

#include <string>

// What a path names when a file is saved there, and the rule for it:
// - nothing yet: a new file is created (its folder must exist);
// - a plain file: it is replaced whole, keeping its mode, and its owner and
//   group where the process may set them; a file the process may not write
//   to is refused, as a shell's redirect refuses it; a file with other hard
//   links is refused, since replacing it would break them;
// - a symbolic link: followed, and the file it names is replaced, the link
//   kept;
// - a character device, FIFO or socket, and the process's own descriptors
//   (/dev/stdout, /dev/fd/N): written in place, never replaced;
// - a folder, a block device, a missing folder: refused, with the cause.
enum class TargetKind {
  NewFile,
  File,
  Stream,
};

// Why a save cannot go ahead: an errno value, and the folder when it is the
// folder that fails (missing, not a folder, not writable). EMLINK means a
// file with other hard links, ENOTSUP a block device.
struct SaveError {
  int Code = 0;
  std::string Folder;
  explicit operator bool() const { return Code != 0; }
};

struct SaveTarget {
  TargetKind Kind = TargetKind::NewFile;
  // NewFile and File: the file itself, after symbolic links, in its folder.
  std::string Folder;
  std::string Name;
  // Stream: where to open it, or one of the process's descriptors.
  std::string Path;
  int Descriptor = -1;
  // File: its permissions and owner. Stream: its type (S_IFCHR, ...).
  mode_t Mode = 0;
  uid_t Owner = 0;
  gid_t Group = 0;
  // What two names of one file share: the file's device and inode, or for a
  // new file its folder's, with the same Name.
  dev_t Device = 0;
  ino_t Inode = 0;
};

// Applies the rules above to `path`. Looks only; nothing is opened for
// writing.
SaveError ResolveSaveTarget(const std::string& path, SaveTarget& target);

// The target that the process's descriptor `descriptor` (its standard
// output, say) stands for, to compare with others.
SaveTarget DescriptorTarget(int descriptor);

// Whether two targets are one file, so that saving to both would lose one.
// Character devices never are: two outputs in /dev/null lose nothing.
bool SameFile(const SaveTarget& a, const SaveTarget& b);
