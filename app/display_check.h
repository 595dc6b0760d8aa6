#pragma once

#include <string>

struct xcb_connection_t;

// Whether the window system that the toolkit will use can be reached. Without
// one the toolkit aborts, leaving a core dump and advice to reinstall.
//
// Reads QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and the
// toolkit's own -platform and -display arguments, as the toolkit does.
class DisplayCheck {
 public:
  DisplayCheck(int argc, char** argv);
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

  // The one line to print when no display can be reached; empty when one
  // can, or when the chosen platform needs none (offscreen, vnc, ...).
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
