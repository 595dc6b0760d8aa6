#include "app/display_check.h"

#include <xcb/xcb.h>

#include <sys/stat.h>
#include <cstdlib>
#include <string_view>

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

bool XServerAnswers(const std::string& display) {
  xcb_connection_t* connection = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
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

std::string MissingDisplayMessage(int argc, char** argv) {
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
      if (!display.empty() && XServerAnswers(display)) return "";
    } else if (entry.starts_with("wayland")) {
      if (WaylandSocketExists()) return "";
    } else {
      return "";  // A platform without a display server: the toolkit knows best.
    }
  }

  // Appended piece by piece: GCC 12 at -O3 falsely reports -Wrestrict for
  // "literal" + a temporary string.
  std::string message = "spielfeld: no display found (";
  if (!wantsX) {
    message += "no Wayland compositor";
  } else if (display.empty()) {
    message += "DISPLAY is not set";
  } else {
    message += "cannot connect to X display \"";
    message += display;
    message += '"';
  }
  message += "); start it in a graphical session, or without a screen under Xvfb: xvfb-run spielfeld";
  return message;
}
