#pragma once

#include <string>

struct xcb_connection_t;

// Whether the toolkit will find a platform plugin that works: one that is
// installed and, for X11 and Wayland, a display server that answers.
// Without one the toolkit aborts, leaving a core dump and advice to
// reinstall.
//
// Reads QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE,
// XDG_RUNTIME_DIR, the plugin folders (QT_PLUGIN_PATH,
// QT_QPA_PLATFORM_PLUGIN_PATH, Qt's own) and the toolkit's own -platform,
// -platformpluginpath and -display arguments, as the toolkit does.
class DisplayCheck {
 public:
  DisplayCheck(int argc, char** argv);
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

  // The one line to print when no platform would work, every value in it
  // escaped; empty when one would.
  const std::string& MissingMessage() const { return message_; }

  // The X connection the check made stays open until the toolkit has its
  // own. Closed before, it could leave the server without a client, and an
  // X server that resets then (Xvfb, xvfb-run) can drop the toolkit's
  // connection while it is being set up.
  void Release();

 private:
  std::string message_;
  xcb_connection_t* connection_ = nullptr;
};
