#include "app/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// libdbus takes the runtime folder's bus when it is a socket of the user's.
bool UserBusIsThere() {
  if (!Set("XDG_RUNTIME_DIR")) return false;
  struct stat bus {};
  const std::string path = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus";
  return stat(path.c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == getuid();
}

}  // namespace

void LaunchNoSessionBus() {
  if (Set("DBUS_SESSION_BUS_ADDRESS") || UserBusIsThere()) return;
  // An address of no transport libdbus knows: connecting fails at once and
  // quietly, and nothing is launched.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
