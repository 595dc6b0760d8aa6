#pragma once

#include <sys/types.h>

#include <string>

// What a path names when a file is saved there, and the rule for it:
// - nothing yet: a new file is created (its folder must exist);
// - a plain file: it is replaced whole, keeping its mode, and its owner and
//   group where the process may set them; a file the process may not write
//   to is refused, as a shell's redirect refuses it, and so is another
//   user's file in a sticky folder, which the kernel would not let the
//   process replace; a file with other hard links is refused, since
//   replacing it would break them;
// - a symbolic link: followed, and the file it names is replaced, the link
//   kept; a link the kernel would not follow (fs.protected_symlinks) is
//   refused;
// - a character device, FIFO or socket, and the process's own descriptors
//   (/dev/stdout, /dev/fd/N): written in place, never replaced; a FIFO the
//   kernel would not open (fs.protected_fifos) is refused;
// - a folder, a block device, a missing folder: refused, with the cause.
//
// Every name is looked up relative to its folder's descriptor, and the kind
// is decided from what was opened there, never from a second look at the
// path.
enum class TargetKind {
  NewFile,
  File,
  Stream,
};

// Why a save cannot go ahead: an errno value, and the folder when it is the
// folder that fails (missing, not a folder, not writable). The codes with a
// meaning of their own are named in save_error_text.h.
struct SaveError {
  int Code = 0;
  std::string Folder;
  explicit operator bool() const { return Code != 0; }
};

struct SaveTarget {
  TargetKind Kind = TargetKind::NewFile;
  // The folder as the path spells it (for messages), and the name in it.
  std::string Folder;
  std::string Name;
  // Stream: one of the process's own descriptors, or -1.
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

// What ResolveSaveTarget opened, owned by the caller: the target's folder
// and, where something is there, that thing itself (O_PATH, for a stream).
struct TargetHandles {
  int Folder = -1;
  int Existing = -1;
  TargetHandles() = default;
  TargetHandles(const TargetHandles&) = delete;
  TargetHandles& operator=(const TargetHandles&) = delete;
  ~TargetHandles() { Close(); }
  void Close();
};

// Applies the rules above to `path`. Opens the folder and what is there,
// but nothing for writing.
SaveError ResolveSaveTarget(const std::string& path, SaveTarget& target, TargetHandles& handles);

// The target that the process's descriptor `descriptor` (its standard
// output, say) stands for, to compare with others.
SaveTarget DescriptorTarget(int descriptor);

// Whether two targets are one file, so that saving to both would lose one.
// Character devices never are: two outputs in /dev/null lose nothing.
bool SameFile(const SaveTarget& a, const SaveTarget& b);
