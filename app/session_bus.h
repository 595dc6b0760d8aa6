#pragma once

// Where no D-Bus session bus is there, libdbus launches one of its own the
// first time the toolkit asks for it (for accessibility, for the desktop's
// services): with dbus-x11 installed, dbus-launch writes ~/.dbus/session-bus/
// and leaves itself and a dbus-daemon running after the program has ended.
// The program writes no file it is not asked to and leaves nothing behind,
// so where neither DBUS_SESSION_BUS_ADDRESS nor the user's runtime folder
// ($XDG_RUNTIME_DIR/bus) names a bus, it connects to none. Call before the
// application object exists.
void LaunchNoSessionBus();
