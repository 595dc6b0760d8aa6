#pragma once

#include <string>

// Whether the window system that the toolkit will use can be reached. Without
// one the toolkit aborts, leaving a core dump and advice to reinstall.
//
// Returns the one line to print when no display can be reached; empty when one
// can, or when the chosen platform needs none (offscreen, vnc, ...). Reads
// QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and the toolkit's
// own -platform and -display arguments, as the toolkit does.
std::string MissingDisplayMessage(int argc, char** argv);
