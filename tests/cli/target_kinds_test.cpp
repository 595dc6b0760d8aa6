// Every kind of target that `spielfeld-daten -o` may be given, with its rule,
// through the built companion: once as a normal user and once as root.
//
// Run as root, the test first moves into a private mount namespace with a
// /dev of its own (a tmpfs holding null, full, a block device node and the
// descriptor links), so that a fault can only ever replace those, never the
// machine's devices; where the machine allows no such namespace, the root
// pass is skipped. The normal user is then uid 65534 (nobody) with a group
// of another number, so that an owner and a group swapped show, switched to
// in the companion's process alone. Run as a normal user, the
// root pass is skipped, and so are the rows that need root to set them up.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <linux/magic.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNobodysGroup = 65533;
constexpr uid_t kSomeoneElse = 1234;
constexpr gid_t kSomeoneElsesGroup = 4321;

// A sysctl of fs/ as the machine has it: the rows for links and FIFOs in
// sticky folders expect what the kernel's rule says at that setting.
bool Protected(const char* name) {
  std::ifstream in(std::string("/proc/sys/fs/") + name);
  int level = 1;
  in >> level;
  return level != 0;
}
const bool kProtectedSymlinks = Protected("protected_symlinks");
const bool kProtectedFifos = Protected("protected_fifos");

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// What a path is: type, mode, owner, identity, content or link target.
struct Entry {
  mode_t mode = 0;
  uid_t uid = 0;
  gid_t gid = 0;
  ino_t inode = 0;
  nlink_t links = 0;
  dev_t device = 0;
  std::string content;
  bool operator==(const Entry&) const = default;
};

Entry Look(const fs::path& p) {
  struct stat info {};
  Entry e;
  if (::lstat(p.c_str(), &info) != 0) return e;
  e = {info.st_mode, info.st_uid, info.st_gid, info.st_ino, info.st_nlink, info.st_rdev, {}};
  if (S_ISREG(info.st_mode)) e.content = Read(p);
  if (S_ISLNK(info.st_mode)) e.content = fs::read_symlink(p).string();
  return e;
}

// Everything under `folder`, and the `extra` paths: a fault that leaves a
// file beside the target, or replaces what it should not, shows here.
// Links are never followed.
void List(const fs::path& folder, const std::string& prefix, std::map<std::string, Entry>& into) {
  std::error_code ignored;
  for (const auto& e : fs::directory_iterator(folder, ignored)) {
    const std::string name = prefix + e.path().filename().string();
    into[name] = Look(e.path());
    if (S_ISDIR(into[name].mode)) List(e.path(), name + "/", into);
  }
}

std::map<std::string, Entry> Snapshot(const fs::path& folder, const std::vector<std::string>& extra) {
  std::map<std::string, Entry> all;
  List(folder, "", all);
  for (const std::string& path : extra) all[path] = Look(path);
  return all;
}

// Moves the whole test process into a mount namespace of its own, with a
// tmpfs on /dev. False, with the reason, where the machine does not allow it.
bool PrivateDev(std::string& why, bool& blockDevice) {
  if (::unshare(CLONE_NEWNS) != 0) {
    why = std::string("no private mount namespace (unshare: ") + std::strerror(errno) + ")";
    return false;
  }
  // Nothing mounted from here on may reach the machine's namespace.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    why = std::string("cannot make the mounts private: ") + std::strerror(errno);
    return false;
  }
  struct statfs dev {};
  if (::mount("spielfeld-test-dev", "/dev", "tmpfs", MS_NOSUID | MS_NOEXEC, "mode=0755") != 0 ||
      ::statfs("/dev", &dev) != 0 || dev.f_type != TMPFS_MAGIC) {
    why = std::string("cannot mount a tmpfs on /dev: ") + std::strerror(errno);
    return false;
  }
  const bool nodes = ::mknod("/dev/null", S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                     ::mknod("/dev/full", S_IFCHR | 0666, makedev(1, 7)) == 0;
  ::chmod("/dev/null", 0666);  // mknod's mode passes the umask
  ::chmod("/dev/full", 0666);
  if (!nodes) {
    why = std::string("cannot make device nodes (mknod: ") + std::strerror(errno) + ")";
    return false;
  }
  // An unbound loop device: even a fault that wrote to it would only fail.
  blockDevice = ::mknod("/dev/spielfeld-block", S_IFBLK | 0660, makedev(7, 254)) == 0;
  const std::pair<const char*, const char*> links[] = {{"/proc/self/fd/0", "/dev/stdin"},
                                                       {"/proc/self/fd/1", "/dev/stdout"},
                                                       {"/proc/self/fd/2", "/dev/stderr"},
                                                       {"/proc/self/fd", "/dev/fd"}};
  for (const auto& [to, link] : links) {
    if (::symlink(to, link) != 0) {
      why = std::string("cannot link ") + link + " (" + std::strerror(errno) + ")";
      return false;
    }
  }
  return true;
}

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

// The case's own folder and who runs the companion in it.
struct Case {
  fs::path folder;
  uid_t uid = 0;
  gid_t gid = 0;
  bool asRoot = false;
  bool testIsRoot = false;
  bool blockDevice = false;

  // Hands a path made by the test to the companion's user.
  void Own(const fs::path& p) const {
    if (testIsRoot && ::lchown(p.c_str(), uid, gid) != 0)
      ADD_FAILURE() << "lchown " << p << ": " << std::strerror(errno);
  }
  fs::path Make(const std::string& name, const std::string& text, mode_t mode) const {
    const fs::path p = folder / name;
    WriteText(p, text);
    ::chmod(p.c_str(), mode);
    Own(p);
    return p;
  }
};

// What a row sets up.
struct Arrangement {
  std::string target;                     // for -o; empty: the row cannot run here
  std::string skip;                       // why not
  std::vector<std::string> watch;         // paths outside the folder that must stay as they were
  int descriptor3 = -1;                   // handed to the companion as its descriptor 3
  std::function<std::string()> received;  // for a stream: what it got
};

struct Expectation {
  int status;
  const char* mention;  // in the one line on stderr; nullptr: nothing on stderr
  const char* csvIn;    // relative to the folder: the file that then holds the CSV
  mode_t mode;          // its mode
  bool keepsOwner;      // it keeps the old file's owner, else gets the runner's
};

struct TargetCase {
  const char* name;
  std::function<Arrangement(const Case&)> make;
  Expectation asUser, asRoot;
};

Arrangement Skip(const char* why) { return {{}, why, {}, -1, {}}; }
Arrangement Target(const fs::path& p) { return {p.string(), {}, {}, -1, {}}; }
// A path outside the case's folder, which must stay as it was.
Arrangement Outside(const char* path) { return {path, {}, {path}, -1, {}}; }

// Until the end, or for a non-blocking descriptor until nothing waits.
std::string ReadAll(int fd) {
  std::string data;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) data.append(buffer, static_cast<std::size_t>(n));
  return data;
}

// What a stream received once the companion has ended; the reader closes.
std::function<std::string()> ReadingAll(int reader) {
  return [reader] {
    std::string data = ReadAll(reader);
    ::close(reader);
    return data;
  };
}

const Expectation kReplaced644{0, nullptr, "run.csv", 0644, false};
const Expectation kInPlace{0, nullptr, nullptr, 0, false};
const std::string kLongestName(255, 'n');

const TargetCase kCases[] = {
    {"a new file, in a writable folder", [](const Case& c) { return Target(c.folder / "run.csv"); }, kReplaced644,
     kReplaced644},
    {"a plain file: replaced, its mode kept",
     [](const Case& c) { return Target(c.Make("run.csv", "old", 0640)); },
     {0, nullptr, "run.csv", 0640, true},
     {0, nullptr, "run.csv", 0640, true}},
    {"a private file stays private",
     [](const Case& c) { return Target(c.Make("run.csv", "old", 0600)); },
     {0, nullptr, "run.csv", 0600, true},
     {0, nullptr, "run.csv", 0600, true}},
    {"another owner's file, writable by all: the owner where the process may set it",
     [](const Case& c) {
       if (!c.testIsRoot) return Skip("needs root to give a file another owner");
       const fs::path p = c.Make("run.csv", "old", 0666);
       if (::chown(p.c_str(), kSomeoneElse, kSomeoneElsesGroup) != 0)
         ADD_FAILURE() << "chown: " << std::strerror(errno);
       ::chmod(p.c_str(), 0666);
       return Target(p);
     },
     {0, nullptr, "run.csv", 0666, false},
     {0, nullptr, "run.csv", 0666, true}},
    {"an executable file keeps its mode",
     [](const Case& c) { return Target(c.Make("run.csv", "old", 0755)); },
     {0, nullptr, "run.csv", 0755, true},
     {0, nullptr, "run.csv", 0755, true}},
    {"another user's file in a sticky folder: refused before the run, as its replacing would be",
     [](const Case& c) {
       if (!c.testIsRoot) return Skip("needs root to give a file and a folder other owners");
       const fs::path sticky = c.folder / "sticky";
       fs::create_directory(sticky);
       ::chmod(sticky.c_str(), 01777);
       const fs::path p = c.Make("sticky/run.csv", "old", 0666);
       if (::chown(p.c_str(), kSomeoneElse, kSomeoneElsesGroup) != 0)
         ADD_FAILURE() << "chown: " << std::strerror(errno);
       return Target(p);
     },
     {2, "Operation not permitted", nullptr, 0, false},
     {0, nullptr, "sticky/run.csv", 0666, true}},
    {"another user's link in a sticky folder: followed as the kernel follows it (fs.protected_symlinks)",
     [](const Case& c) {
       if (!c.testIsRoot) return Skip("needs root to give a link another owner");
       fs::create_directory(c.folder / "home");
       c.Own(c.folder / "home");
       c.Make("home/secret.txt", "secret", 0600);
       const fs::path sticky = c.folder / "sticky";
       fs::create_directory(sticky);
       ::chmod(sticky.c_str(), 01777);
       fs::create_symlink(c.folder / "home" / "secret.txt", sticky / "out.csv");
       if (::lchown((sticky / "out.csv").c_str(), kSomeoneElse, kSomeoneElsesGroup) != 0) ADD_FAILURE() << "lchown";
       return Target(sticky / "out.csv");
     },
     kProtectedSymlinks ? Expectation{2, "Permission denied", nullptr, 0, false}
                        : Expectation{0, nullptr, "home/secret.txt", 0600, true},
     kProtectedSymlinks ? Expectation{2, "Permission denied", nullptr, 0, false}
                        : Expectation{0, nullptr, "home/secret.txt", 0600, true}},
    {"another user's FIFO in a sticky folder: opened as the kernel opens it (fs.protected_fifos)",
     [](const Case& c) {
       if (!c.testIsRoot) return Skip("needs root to give a FIFO another owner");
       const fs::path sticky = c.folder / "sticky";
       fs::create_directory(sticky);
       ::chmod(sticky.c_str(), 01777);
       const fs::path p = sticky / "fifo";
       ::mkfifo(p.c_str(), 0666);
       ::chmod(p.c_str(), 0666);
       if (::chown(p.c_str(), kSomeoneElse, kSomeoneElsesGroup) != 0) ADD_FAILURE() << "chown";
       const int reader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
       Arrangement s = Target(p);
       s.received = ReadingAll(reader);
       return s;
     },
     kProtectedFifos ? Expectation{2, "Permission denied", nullptr, 0, false} : kInPlace,
     kProtectedFifos ? Expectation{2, "Permission denied", nullptr, 0, false} : kInPlace},
    {"a read-only file: refused as a shell's redirect refuses it",
     [](const Case& c) { return Target(c.Make("run.csv", "old", 0444)); },
     {2, "Permission denied", nullptr, 0, false},
     {0, nullptr, "run.csv", 0444, true}},
    {"a file with another hard link: refused",
     [](const Case& c) {
       const fs::path p = c.Make("run.csv", "old", 0644);
       fs::create_hard_link(p, c.folder / "other.csv");
       return Target(p);
     },
     {2, "hard links", nullptr, 0, false},
     {2, "hard links", nullptr, 0, false}},
    {"a symbolic link, absolute: the file it names is replaced, the link kept",
     [](const Case& c) {
       fs::create_directory(c.folder / "sub");
       c.Own(c.folder / "sub");
       c.Make("sub/run.csv", "old", 0600);
       fs::create_symlink(c.folder / "sub" / "run.csv", c.folder / "link.csv");
       c.Own(c.folder / "link.csv");
       return Target(c.folder / "link.csv");
     },
     {0, nullptr, "sub/run.csv", 0600, true},
     {0, nullptr, "sub/run.csv", 0600, true}},
    {"a chain of relative links into another folder",
     [](const Case& c) {
       fs::create_directory(c.folder / "sub");
       c.Own(c.folder / "sub");
       c.Make("sub/run.csv", "old", 0640);
       fs::create_symlink("hop.csv", c.folder / "link.csv");
       fs::create_symlink("sub/../sub/run.csv", c.folder / "hop.csv");
       return Target(c.folder / "link.csv");
     },
     {0, nullptr, "sub/run.csv", 0640, true},
     {0, nullptr, "sub/run.csv", 0640, true}},
    {"a chain of 40 links, as many as the kernel follows",
     [](const Case& c) {
       c.Make("run.csv", "old", 0640);
       fs::create_symlink("run.csv", c.folder / "link1");
       for (int i = 2; i <= 40; ++i)
         fs::create_symlink("link" + std::to_string(i - 1), c.folder / ("link" + std::to_string(i)));
       return Target(c.folder / "link40");
     },
     {0, nullptr, "run.csv", 0640, true},
     {0, nullptr, "run.csv", 0640, true}},
    {"a chain of 41 links: refused",
     [](const Case& c) {
       c.Make("run.csv", "old", 0640);
       fs::create_symlink("run.csv", c.folder / "link1");
       for (int i = 2; i <= 41; ++i)
         fs::create_symlink("link" + std::to_string(i - 1), c.folder / ("link" + std::to_string(i)));
       return Target(c.folder / "link41");
     },
     {2, "Too many levels of symbolic links", nullptr, 0, false},
     {2, "Too many levels of symbolic links", nullptr, 0, false}},
    {"a dangling link: the file it names is created",
     [](const Case& c) {
       fs::create_symlink("run.csv", c.folder / "link.csv");
       return Target(c.folder / "link.csv");
     },
     kReplaced644, kReplaced644},
    {"a loop of links: refused",
     [](const Case& c) {
       fs::create_symlink("b.csv", c.folder / "a.csv");
       fs::create_symlink("a.csv", c.folder / "b.csv");
       return Target(c.folder / "a.csv");
     },
     {2, "Too many levels of symbolic links", nullptr, 0, false},
     {2, "Too many levels of symbolic links", nullptr, 0, false}},
    {"a FIFO with a reader: written in place",
     [](const Case& c) {
       const fs::path p = c.folder / "fifo";
       ::mkfifo(p.c_str(), 0666);
       c.Own(p);
       // Held open, so that the companion's open finds a reader; what it
       // writes waits in the pipe.
       const int reader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
       Arrangement s = Target(p);
       s.received = ReadingAll(reader);
       return s;
     },
     kInPlace, kInPlace},
    {"a socket with a listener: written in place",
     [](const Case& c) {
       const fs::path p = c.folder / "socket";
       const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       std::strncpy(address.sun_path, p.c_str(), sizeof address.sun_path - 1);
       ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
       ::listen(listener, 1);
       c.Own(p);
       Arrangement s = Target(p);
       s.received = [listener] {
         // The connection waits in the backlog, its data in the socket.
         const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
         std::string data = peer >= 0 ? ReadAll(peer) : "";
         if (peer >= 0) ::close(peer);
         ::close(listener);
         return data;
       };
       return s;
     },
     kInPlace, kInPlace},
    {"/dev/null: written in place", [](const Case&) { return Outside("/dev/null"); }, kInPlace, kInPlace},
    {"/dev/full: written in place, and the write fails",
     [](const Case&) { return Outside("/dev/full"); },
     {2, "No space left on device", nullptr, 0, false},
     {2, "No space left on device", nullptr, 0, false}},
    {"/dev/stdout: the CSV on standard output", [](const Case&) { return Outside("/dev/stdout"); }, kInPlace, kInPlace},
    {"/dev/fd/3, a pipe: written in place",
     [](const Case&) {
       int ends[2];
       if (::pipe2(ends, O_CLOEXEC) != 0) return Skip("no pipe");
       Arrangement s = Target("/dev/fd/3");
       s.descriptor3 = ends[1];
       const int reader = ends[0];
       s.received = ReadingAll(reader);
       return s;
     },
     kInPlace, kInPlace},
    {"a block device: refused",
     [](const Case& c) {
       if (!c.blockDevice) return Skip("needs root and a /dev of its own to make a block device node");
       return Outside("/dev/spielfeld-block");
     },
     {2, "block device", nullptr, 0, false},
     {2, "block device", nullptr, 0, false}},
    {"a folder: refused",
     [](const Case& c) {
       fs::create_directory(c.folder / "run.csv");
       c.Own(c.folder / "run.csv");
       return Target(c.folder / "run.csv");
     },
     {2, "it is a folder", nullptr, 0, false},
     {2, "it is a folder", nullptr, 0, false}},
    {"a missing folder: refused, naming it",
     [](const Case& c) { return Target(c.folder / "missing" / "run.csv"); },
     {2, "/missing' does not exist", nullptr, 0, false},
     {2, "/missing' does not exist", nullptr, 0, false}},
    {"a file where a folder should be: refused",
     [](const Case& c) { return Target(c.Make("plain", "old", 0644) / "run.csv"); },
     {2, "/plain' is not a folder", nullptr, 0, false},
     {2, "/plain' is not a folder", nullptr, 0, false}},
    {"a folder without write permission: refused as a shell's redirect refuses it",
     [](const Case& c) {
       fs::create_directory(c.folder / "sub");
       c.Own(c.folder / "sub");
       ::chmod((c.folder / "sub").c_str(), 0555);
       return Target(c.folder / "sub" / "run.csv");
     },
     {2, "Permission denied (in the folder", nullptr, 0, false},
     {0, nullptr, "sub/run.csv", 0644, false}},
    {"a folder the user cannot enter: refused, naming it",
     [](const Case& c) {
       fs::create_directory(c.folder / "locked");
       c.Own(c.folder / "locked");
       ::chmod((c.folder / "locked").c_str(), 0600);
       return Target(c.folder / "locked" / "run.csv");
     },
     {2, "/locked')", nullptr, 0, false},
     {0, nullptr, "locked/run.csv", 0644, false}},
    {"a name of 255 bytes, the longest there is",
     [](const Case& c) { return Target(c.folder / kLongestName); },
     {0, nullptr, kLongestName.c_str(), 0644, false},
     {0, nullptr, kLongestName.c_str(), 0644, false}},
    {"a name of 256 bytes: refused",
     [](const Case& c) { return Target(c.folder / std::string(256, 'n')); },
     {2, "File name too long", nullptr, 0, false},
     {2, "File name too long", nullptr, 0, false}},
};

enum class Pass { NormalUser, Root };
void PrintTo(Pass pass, std::ostream* os) { *os << (pass == Pass::Root ? "as root" : "as a normal user"); }

class TargetKinds : public testing::TestWithParam<Pass> {
 protected:
  void SetUp() override {
    testIsRoot_ = ::geteuid() == 0;
    if (GetParam() == Pass::Root && !testIsRoot_) GTEST_SKIP() << "the root pass needs root";
    // The normal user cannot harm the machine's /dev, so only the root pass
    // needs its own.
    if (testIsRoot_ && !PrivateDev(whyNoPrivateDev_, blockDevice_) && GetParam() == Pass::Root) {
      GTEST_SKIP() << "as root, every case runs with a /dev of its own, and there is " << whyNoPrivateDev_;
    }
    char folder[] = "/tmp/target_kinds.XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    root_ = folder;
    ::chmod(root_.c_str(), 0755);  // for nobody
    // A copy that nobody may run, wherever the build tree is.
    companion_ = root_ / "spielfeld-daten";
    fs::copy_file(SPIELFELD_DATEN, companion_);
    ::chmod(companion_.c_str(), 0755);
    fs::create_directory(root_ / "captured");
  }
  void TearDown() override {
    if (root_.empty()) return;
    // Folders left read-only by a case.
    std::map<std::string, Entry> all;
    List(root_, "", all);
    for (const auto& [name, entry] : all) {
      if (S_ISDIR(entry.mode)) ::chmod((root_ / name).c_str(), 0755);
    }
    fs::remove_all(root_);
  }

  Result Run(const Case& c, const std::vector<std::string>& args, int descriptor3) {
    const fs::path out = root_ / "captured" / "out", err = root_ / "captured" / "err";
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The table's messages are the English ones.
    std::vector<std::string> all = {companion_.string(), "--lang", "en"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    const bool switchUser = testIsRoot_ && !c.asRoot;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(outFd, 1);
      ::dup2(errFd, 2);
      if (descriptor3 >= 0) ::dup2(descriptor3, 3);
      ::umask(022);
      if (::chdir(c.folder.c_str()) != 0) ::_exit(126);
      if (switchUser && (::setgroups(0, nullptr) != 0 || ::setresgid(c.gid, c.gid, c.gid) != 0 ||
                         ::setresuid(c.uid, c.uid, c.uid) != 0)) {
        ::_exit(125);
      }
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(outFd);
    ::close(errFd);
    if (descriptor3 >= 0) ::close(descriptor3);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(out), Read(err)};
  }

  bool testIsRoot_ = false;
  bool blockDevice_ = false;
  std::string whyNoPrivateDev_;
  fs::path root_, companion_;
};

TEST_P(TargetKinds, EachKindOfTargetGetsItsRule) {
  const bool asRoot = GetParam() == Pass::Root;
  const std::vector<std::string> run = {"--zufall", "--seed", "7", "--ticks", "20"};
  Case reference{root_, ::geteuid(), ::getegid(), true, testIsRoot_, blockDevice_};
  const Result toStdout = Run(reference, run, -1);
  ASSERT_EQ(toStdout.status, 0) << toStdout.err;
  const std::string& csv = toStdout.out;

  int index = 0;
  for (const TargetCase& row : kCases) {
    SCOPED_TRACE(row.name);
    Case c;
    c.folder = root_ / std::to_string(index++);
    c.asRoot = asRoot;
    c.testIsRoot = testIsRoot_;
    c.blockDevice = blockDevice_;
    c.uid = asRoot ? 0 : testIsRoot_ ? kNobody : ::geteuid();
    c.gid = asRoot ? 0 : testIsRoot_ ? kNobodysGroup : ::getegid();
    fs::create_directory(c.folder);
    c.Own(c.folder);

    const Arrangement setup = row.make(c);
    if (setup.target.empty()) {
      std::printf("[  SKIPPED ] %s: %s\n", row.name, setup.skip.c_str());
      continue;
    }
    const Expectation& expected = asRoot ? row.asRoot : row.asUser;
    const auto before = Snapshot(c.folder, setup.watch);
    std::vector<std::string> args = run;
    args.insert(args.end(), {"-o", setup.target});
    const Result r = Run(c, args, setup.descriptor3);
    const auto after = Snapshot(c.folder, setup.watch);

    EXPECT_EQ(r.status, expected.status) << r.err;
    if (expected.mention == nullptr) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(r.err.find(expected.mention), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
      // Known before the run, so refused then, not at the commit after it.
      EXPECT_EQ(r.err.find("the other files were left"), std::string::npos) << r.err;
    }
    // Nothing changed but the file that holds the CSV, and nothing was
    // left beside it.
    for (const auto& [name, entry] : before) {
      if (expected.csvIn != nullptr && name == expected.csvIn) continue;
      EXPECT_TRUE(after.contains(name) && after.at(name) == entry) << name << " changed or went";
    }
    for (const auto& [name, entry] : after) {
      EXPECT_TRUE(before.contains(name) || (expected.csvIn != nullptr && name == expected.csvIn))
          << name << " was left behind";
    }
    if (expected.csvIn != nullptr) {
      const Entry written = after.contains(expected.csvIn) ? after.at(expected.csvIn) : Entry{};
      EXPECT_TRUE(S_ISREG(written.mode));
      EXPECT_EQ(written.content, csv);
      EXPECT_EQ(written.mode & 07777, expected.mode);
      EXPECT_EQ(written.links, 1u);
      const bool wasThere = before.contains(expected.csvIn);
      const uid_t owner = expected.keepsOwner && wasThere ? before.at(expected.csvIn).uid : c.uid;
      const gid_t group = expected.keepsOwner && wasThere ? before.at(expected.csvIn).gid : c.gid;
      EXPECT_EQ(written.uid, owner);
      EXPECT_EQ(written.gid, group);
    }
    // A stream got the CSV.
    if (setup.received) {
      EXPECT_EQ(setup.received(), expected.status == 0 ? csv : "");
    } else if (setup.target == "/dev/stdout") {
      EXPECT_EQ(r.out, csv);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, TargetKinds, testing::Values(Pass::NormalUser, Pass::Root),
                         [](const testing::TestParamInfo<Pass>& info) {
                           return info.param == Pass::Root ? "AsRoot" : "AsNormalUser";
                         });

}  // namespace
