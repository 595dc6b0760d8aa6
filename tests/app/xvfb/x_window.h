#pragma once
// The little of Xlib the out-of-process checks need: find a mapped top-level
// window by its title, read its geometry and size hints, grab its pixels, and
// ask it to close the way a window manager would.

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "frame_check.h"

namespace xvfb {

// One connection to the server named by DISPLAY. X errors about windows that
// vanish between two requests are expected here and do not end the process.
class XConnection {
 public:
  XConnection();
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  bool ok() const { return display_ != nullptr; }
  Display* display() const { return display_; }

 private:
  Display* display_ = nullptr;
};

struct TopLevel {
  Window id = 0;
  int x = 0;  // client area's top-left corner on the screen
  int y = 0;
  int width = 0;
  int height = 0;
};

struct SizeHints {
  std::optional<std::pair<int, int>> min;
  std::optional<std::pair<int, int>> max;
};

// Mapped top-level windows whose title is exactly `title`: children of the root,
// or clients inside a window manager's frames.
std::vector<TopLevel> findTopLevels(const XConnection& x, const std::string& title);

SizeHints sizeHints(const XConnection& x, Window w);

// The window's client area; nothing if it went away meanwhile.
std::optional<Frame> grab(const XConnection& x, Window w);

// Maps a window of its own over `part` (client coordinates) of `w`, in a
// colour the program never shows, holds it there for `holdMs` and takes it
// away again: the X server then asks the program to repaint that part.
inline constexpr std::uint32_t coverColour = 0xFF00FF;
void coverAndUncover(const XConnection& x, const TopLevel& w, const Box& part, int holdMs);

// WM_DELETE_WINDOW, as a window manager sends it for the close button.
// False if the window does not take part in that protocol.
bool sendDeleteWindow(const XConnection& x, Window w);

}  // namespace xvfb
