#include "output/safe_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// What a plainly created file would get.
mode_t CreationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int ErrnoOr(int fallback) { return errno != 0 ? errno : fallback; }

}  // namespace

PendingFile::~PendingFile() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

int PendingFile::Write(const std::string& path, const std::function<bool(std::FILE*)>& fill) {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  if (path.empty()) return ENOENT;
  if (path.back() == '/') return EISDIR;
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) return EISDIR;

  const std::string::size_type slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temporary = folder + "." + name + ".XXXXXX";

  errno = 0;
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return ErrnoOr(EIO);
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    const int error = ErrnoOr(EIO);
    ::close(fd);
    ::unlink(temporary.c_str());
    return error;
  }

  errno = 0;
  const bool written = ::fchmod(fd, CreationMode()) == 0 && fill(file) && std::fflush(file) == 0 && ::fsync(fd) == 0;
  int error = written ? 0 : ErrnoOr(EIO);
  if (std::fclose(file) != 0 && error == 0) error = ErrnoOr(EIO);
  if (error != 0) {
    ::unlink(temporary.c_str());
    return error;
  }
  target_ = path;
  temporary_ = temporary;
  return 0;
}

int PendingFile::Commit() {
  if (temporary_.empty()) return ENOENT;
  errno = 0;
  const int error = ::rename(temporary_.c_str(), target_.c_str()) == 0 ? 0 : ErrnoOr(EIO);
  if (error == 0) temporary_.clear();
  return error;
}

int WriteFileSafely(const std::string& path, const std::function<bool(std::FILE*)>& fill) {
  PendingFile file;
  const int error = file.Write(path, fill);
  return error != 0 ? error : file.Commit();
}
