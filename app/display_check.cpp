#include "app/display_check.h"

#include <xcb/xcb.h>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSet>
#include <QString>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "app/program_language.h"
#include "common/command_line_english.h"
#include "common/printable_text.h"

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool IsSet(const char* name) { return std::getenv(name) != nullptr; }

// The value of the toolkit's own option NAME (given as -NAME or --NAME), or
// empty.
std::string Option(int argc, char** argv, std::string_view name) {
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg.starts_with('-') && arg.substr(1) == name) return argv[i + 1];
  }
  return "";
}

// A text in the program's language, its "{}" filled in.
template <typename... Values>
std::string Say(std::string_view german, const Values&... values) {
  return Fill(CommandLineLocalized(german, ProgramLanguage()), {std::string_view(values)...});
}

std::string Quoted(const std::string& value) { return '"' + Printable(value) + '"'; }

// The toolkit's choice without QT_QPA_PLATFORM: Wayland first in a Wayland
// session, X11 in any case.
std::string DefaultPlatforms() {
  const bool wayland = IsSet("WAYLAND_DISPLAY") || Variable("XDG_SESSION_TYPE") == "wayland";
  return wayland ? "wayland;xcb" : "xcb";
}

// The keys of the installed platform plugins, in lower case, from the
// folders the toolkit searches. Their metadata is read without loading them.
QSet<QString> InstalledPlatforms(int argc, char** argv) {
  QStringList folders;
  std::string own = Option(argc, argv, "platformpluginpath");
  if (own.empty()) own = Variable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!own.empty()) folders << QString::fromLocal8Bit(own);
  for (const QString& path : QString::fromLocal8Bit(Variable("QT_PLUGIN_PATH")).split(':', Qt::SkipEmptyParts)) {
    folders << path + QStringLiteral("/platforms");
  }
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  char self[4096];
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length > 0) {
    folders << QFileInfo(QString::fromLocal8Bit(self, static_cast<int>(length))).absolutePath() +
                   QStringLiteral("/platforms");
  }

  QSet<QString> keys;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
      if (!meta.value(QStringLiteral("IID")).toString().contains(QStringLiteral("QPlatformIntegrationFactory")))
        continue;
      for (const auto key : meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray()) {
        keys << key.toString().toLower();
      }
    }
  }
  return keys;
}

// Whether the X server of a local DISPLAY (":N", ":N.S", "unix:N") has its
// socket file. Without one no server runs there, and a refused connection is
// final.
bool LocalXSocketMissing(std::string_view display) {
  if (display.starts_with("unix:")) display.remove_prefix(4);
  if (!display.starts_with(':')) return false;  // a remote display
  display.remove_prefix(1);
  display = display.substr(0, display.find('.'));
  const std::string path = "/tmp/.X11-unix/X" + std::string(display);
  struct stat info {};
  return stat(path.c_str(), &info) != 0;
}

// An open connection to the X server, or nullptr when it does not answer.
// A server that resets as its last client leaves (Xvfb does) refuses a
// connection that arrives at that moment, so where the server's socket is
// there a failure is tried again, for up to about 0.8 s.
xcb_connection_t* ConnectToX(const std::string& display) {
  const bool mayRetry = !LocalXSocketMissing(display);
  for (int wait_ms = 25;; wait_ms *= 2) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) == 0) return connection;
    xcb_disconnect(connection);
    if (!mayRetry || wait_ms > 400) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
  }
}

// Why no Wayland compositor can be reached, or empty when one answers. A
// socket file is not enough: one left behind by a compositor that has ended
// refuses the connection.
std::string WaylandUnreachable() {
  if (IsSet("WAYLAND_SOCKET")) return {};  // a connection handed over by the compositor
  std::string path = Variable("WAYLAND_DISPLAY");
  if (path.empty()) path = "wayland-0";
  if (path.front() != '/') {
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    if (runtime.empty()) return Say(command_line_texts::kNoRuntimeFolder);
    path = runtime + '/' + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return Say(command_line_texts::kSocketNameTooLong, Quoted(path));
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return Say(command_line_texts::kNoCompositorAt, Quoted(path));
  const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  const int error = errno;
  ::close(socket);
  if (answers) return {};
  if (error == ECONNREFUSED) return Say(command_line_texts::kStaleSocket, Quoted(path));
  return Say(command_line_texts::kNoCompositorAt, Quoted(path));
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += "; ";
    joined += part;
  }
  return joined;
}

}  // namespace

DisplayCheck::DisplayCheck(int argc, char** argv) {
  std::string platforms = Option(argc, argv, "platform");
  if (platforms.empty()) platforms = Variable("QT_QPA_PLATFORM");
  if (platforms.empty()) platforms = DefaultPlatforms();

  std::string display = Option(argc, argv, "display");
  if (display.empty()) display = Variable("DISPLAY");

  const QSet<QString> installed = InstalledPlatforms(argc, argv);
  // The toolkit tries each platform of the list in turn; one that works is
  // enough. Each that would not says why.
  std::vector<std::string> reasons;
  bool displayTried = false;
  for (std::size_t start = 0; start <= platforms.size();) {
    std::size_t end = platforms.find(';', start);
    if (end == std::string::npos) end = platforms.size();
    const std::string entry = platforms.substr(start, end - start);
    start = end + 1;
    const std::string name = entry.substr(0, entry.find(':'));  // "xcb:option=value"
    if (name.empty()) continue;
    // The toolkit takes a platform's name in any case.
    const QString key = QString::fromLocal8Bit(name).toLower();
    const bool isInstalled = installed.contains(key);
    if (key == QStringLiteral("xcb")) {
      displayTried = true;
      if (!isInstalled) {
        reasons.push_back(Say(command_line_texts::kNoX11Plugin));
      } else if (display.empty()) {
        reasons.push_back(Say(command_line_texts::kDisplayNotSet));
      } else if ((connection_ = ConnectToX(display)) != nullptr) {
        return;
      } else {
        reasons.push_back(Say(command_line_texts::kCannotConnectToX, Quoted(display)));
      }
    } else if (key.startsWith(QStringLiteral("wayland"))) {
      displayTried = true;
      if (const std::string why = WaylandUnreachable(); !why.empty()) {
        reasons.push_back(why);
      } else if (!isInstalled) {
        reasons.push_back(Say(command_line_texts::kNoWaylandPlugin));
      } else {
        return;
      }
    } else if (isInstalled) {
      return;  // A platform without a display server: the toolkit knows best.
    } else {
      reasons.push_back(Say(command_line_texts::kNoPlatformPlugin, Quoted(name)));
    }
  }

  if (!displayTried) {
    QStringList names = installed.values();
    names.sort();
    message_ = "spielfeld: " + Say(command_line_texts::kNoPlatformWorks, Joined(reasons),
                                   names.join(QStringLiteral(", ")).toStdString());
    return;
  }
  message_ = "spielfeld: " + Say(command_line_texts::kNoDisplay, Joined(reasons));
}

DisplayCheck::~DisplayCheck() { Release(); }

void DisplayCheck::Release() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
  connection_ = nullptr;
}
