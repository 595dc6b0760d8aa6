/*
 * Learns a window's frame size over Qt's own X connection before the window is shown. It first
 * looks in the root window's list of supported hints, then sends the request to the root and polls
 * the window's property until a well-formed answer appears or the time is up. Every way of failing
 * ends in an empty result, so a caller needs a fallback position.
 */
#include "app/frame_extents.h"

#include <xcb/xcb.h>

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A window manager answers within a round trip; the bound only spares the
// start a window manager that has gone away and left its properties behind.
constexpr auto kAnswerBound = 500ms;
constexpr auto kPollInterval = 2ms;

// xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The 0 asks the server to create an atom it does not know yet, so XCB_ATOM_NONE here means that
// the request itself failed.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const Owned<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr),
      &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Accepts a property of any type, so callers must check type and format before reading the value.
// `longs` counts units of four bytes: 4 reads at most 16 bytes.
Owned<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                         std::uint32_t longs) {
  return {xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, XCB_ATOM_ANY, 0, longs),
                                 nullptr),
          &std::free};
}

bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t hint) {
  const auto reply = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), 4096);
  if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i) {
    if (atoms[i] == hint) return true;
  }
  return false;
}

}  // namespace

std::optional<QMargins> FrameExtentsBeforeMapping(const QWindow& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The handle is tested before winId() is called, because winId() would otherwise create the
  // native window as a side effect.
  if (x11 == nullptr || x11->connection() == nullptr || window.handle() == nullptr) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  // The geometry is fetched for its root field: the hint list and the request both belong to the
  // root of this window's screen.
  const Owned<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
  if (!geometry) return std::nullopt;
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  if (!Supported(connection, geometry->root, request)) return std::nullopt;

  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = id;
  ask.type = request;
  xcb_send_event(connection, 0, geometry->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(connection);

  // Qt's own event reader takes the answer's property event, so look at the
  // property itself until the window manager has set it.
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  // The property is read before the clock is looked at, so at least one attempt is made.
  const auto deadline = std::chrono::steady_clock::now() + kAnswerBound;
  do {
    const auto reply = Property(connection, id, extents, 4);
    if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
        xcb_get_property_value_length(reply.get()) == 16) {
      // left, right, top, bottom, in device pixels
      const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
      // The property and QMargins order the sides differently, hence the indexes 0, 2, 1, 3: an
      // answer of 4, 4, 30, 4 becomes left 4, top 30, right 4, bottom 4.
      const QMargins device(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                            static_cast<int>(sides[3]));
      // Rounded as the toolkit rounds the frame it learns after mapping.
      return QHighDpi::fromNativePixels(device, &window);
    }
    std::this_thread::sleep_for(kPollInterval);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}
