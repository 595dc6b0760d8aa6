#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// The kernel's rules for names in sticky folders, as a save meets them: the
// same answer the kernel would give, found before the run is computed.
// `self` is the process's effective user; `level` the sysctl's value.

// fs.protected_symlinks: a link in a sticky, world-writable folder is
// followed only when its follower or the folder's owner owns it.
bool KernelRefusesLink(int level, const struct stat& folder, const struct stat& link, uid_t self);

// fs.protected_fifos, for an open with O_CREAT as a shell's redirect makes:
// a FIFO in a sticky folder that neither the opener nor the folder's owner
// owns is refused in a world-writable folder, and at level 2 in a
// group-writable one too.
bool KernelRefusesFifo(int level, const struct stat& folder, const struct stat& fifo, uid_t self);

// In a sticky folder only a file's owner, the folder's owner or root may
// replace it by a rename.
bool KernelRefusesReplacing(const struct stat& folder, const struct stat& file, uid_t self);
