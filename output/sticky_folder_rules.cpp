/*
 * Answers from mode bits and owners already read by stat, without touching the file system; true
 * means refused.
 */
#include "output/sticky_folder_rules.h"

bool KernelRefusesLink(int level, const struct stat& folder, const struct stat& link, uid_t self) {
  // Both bits must be set: mode 1777 goes on to the owners, 1755 and 0777 do not.
  if (level == 0 || (folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return false;
  return link.st_uid != self && link.st_uid != folder.st_uid;
}

bool KernelRefusesFifo(int level, const struct stat& folder, const struct stat& fifo, uid_t self) {
  if (level == 0 || (folder.st_mode & S_ISVTX) == 0) return false;
  if (fifo.st_uid == self || fifo.st_uid == folder.st_uid) return false;
  // Mode 1770 is refused at level 2, not at 1.
  return (folder.st_mode & S_IWOTH) != 0 || (level >= 2 && (folder.st_mode & S_IWGRP) != 0);
}

bool KernelRefusesReplacing(const struct stat& folder, const struct stat& file, uid_t self) {
  return (folder.st_mode & S_ISVTX) != 0 && self != 0 && file.st_uid != self && folder.st_uid != self;
}
