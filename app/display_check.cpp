#include "app/display_check.h"

#include <xcb/xcb.h>

#include <sys/stat.h>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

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

bool WaylandSocketExists() {
  std::string name = Variable("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  if (name.front() != '/') {
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    name = runtime + '/' + name;
  }
  struct stat info {};
  return stat(name.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

DisplayCheck::DisplayCheck(int argc, char** argv) {
  std::string platforms = Option(argc, argv, "platform");
  if (platforms.empty()) platforms = Variable("QT_QPA_PLATFORM");
  // The toolkit's default here: X11, or Wayland where its plugin is installed.
  if (platforms.empty()) platforms = "wayland;xcb";

  std::string display = Option(argc, argv, "display");
  if (display.empty()) display = Variable("DISPLAY");

  // The toolkit tries each platform of the list in turn; one that works is enough.
  bool wantsX = false;
  for (std::size_t start = 0; start <= platforms.size();) {
    std::size_t end = platforms.find(';', start);
    if (end == std::string::npos) end = platforms.size();
    std::string_view entry = std::string_view(platforms).substr(start, end - start);
    entry = entry.substr(0, entry.find(':'));  // "xcb:option=value"
    start = end + 1;
    if (entry.empty()) continue;
    if (entry == "xcb") {
      wantsX = true;
      if (!display.empty() && (connection_ = ConnectToX(display)) != nullptr) return;
    } else if (entry.starts_with("wayland")) {
      if (WaylandSocketExists()) return;
    } else {
      return;  // A platform without a display server: the toolkit knows best.
    }
  }

  // Appended piece by piece: GCC 12 at -O3 falsely reports -Wrestrict for
  // "literal" + a temporary string.
  message_ = "spielfeld: no display found (";
  if (!wantsX) {
    message_ += "no Wayland compositor";
  } else if (display.empty()) {
    message_ += "DISPLAY is not set";
  } else {
    message_ += "cannot connect to X display \"";
    message_ += display;
    message_ += '"';
  }
  message_ += "); start it in a graphical session, or without a screen under Xvfb: xvfb-run spielfeld";
}

DisplayCheck::~DisplayCheck() { Release(); }

void DisplayCheck::Release() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
  connection_ = nullptr;
}
