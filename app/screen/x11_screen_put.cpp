/*
 * Sends 32-bit pixels to a window with core X requests on Qt's own connection. For looks up the
 * window's visual and refuses it unless memory words can go out unconverted; the object it returns
 * then holds a graphics context, the depth and the size limit that Put needs. Put just queues, so
 * a caller can issue many strips and end with one Flush.
 */
#include "app/screen/x11_screen_put.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <bit>
#include <cstdlib>

namespace {

struct Layout {
  std::uint8_t depth = 0;
  bool plain = false;  // 32 bits a pixel, 0x00RRGGBB, least significant byte first
};

// Waits for one reply from the server. Wherever the lookup fails, the result keeps plain false,
// which For turns into null.
Layout LayoutOf(xcb_connection_t* connection, xcb_window_t window) {
  Layout layout;
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
  if (attributes == nullptr) return layout;
  const xcb_visualid_t visual = attributes->visual;
  std::free(attributes);

  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_visualtype_t* type = nullptr;
  // A visual does not carry its depth, so it is taken from the enclosing list. The break leaves
  // the innermost loop; the tests of type end the outer two.
  for (auto screen = xcb_setup_roots_iterator(setup); screen.rem > 0 && type == nullptr; xcb_screen_next(&screen))
    for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem > 0 && type == nullptr;
         xcb_depth_next(&depth))
      for (auto v = xcb_depth_visuals_iterator(depth.data); v.rem > 0; xcb_visualtype_next(&v))
        if (v.data->visual_id == visual) {
          type = v.data;
          layout.depth = depth.data->depth;
          break;
        }
  if (type == nullptr) return layout;

  // Depth 24 may be stored in 24 or 32 bits a pixel; 32 is required, so rows need no padding.
  bool words = false;
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem > 0; xcb_format_next(&format))
    if (format.data->depth == layout.depth)
      words = format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
  // Words travel as they lie in memory, 0x00112233 as bytes 33 22 11 00, so server and host must
  // agree on the byte order.
  layout.plain = words && setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST &&
                 std::endian::native == std::endian::little && type->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                 type->red_mask == 0xFF0000 && type->green_mask == 0xFF00 && type->blue_mask == 0xFF;
  return layout;
}

}  // namespace

std::unique_ptr<X11ScreenPut> X11ScreenPut::For(const QWindow& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The handle is tested before winId(), which would otherwise create the native window.
  if (x11 == nullptr || x11->connection() == nullptr || window.handle() == nullptr) return nullptr;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const Layout layout = LayoutOf(connection, id);
  if (!layout.plain) return nullptr;
  // The request's own header takes 24 bytes of the server's limit.
  const std::size_t maxBytes = static_cast<std::size_t>(xcb_get_maximum_request_length(connection)) * 4 - 24;
  // The server's limit counts four-byte units: 65535 of them make 262140 bytes, less 24 leaves
  // 262116.
  return std::unique_ptr<X11ScreenPut>(new X11ScreenPut(connection, id, layout.depth, maxBytes));
}

X11ScreenPut::X11ScreenPut(xcb_connection_t* connection, std::uint32_t window, std::uint8_t depth, std::size_t maxBytes)
    : connection_(connection), window_(window), gc_(xcb_generate_id(connection)), depth_(depth), maxBytes_(maxBytes) {
  const std::uint32_t noExposures = 0;
  xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

X11ScreenPut::~X11ScreenPut() {
  // The connection is Qt's and outlives every window.
  xcb_free_gc(connection_, gc_);
}

void X11ScreenPut::Put(int x, int y, int width, int height, const std::uint32_t* pixels) {
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // An oversized image is dropped whole, not cut: with a limit of 262116, 512 by 127 pixels
  // (260096 bytes) pass and 512 by 128 (262144) do not. Callers split beforehand.
  if (width <= 0 || height <= 0 || bytes > maxBytes_) return;
  // The pixels are no longer needed once this returns, so X11Output can refill the same rows for
  // its next strip.
  xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<std::uint16_t>(width),
                static_cast<std::uint16_t>(height), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0,
                depth_, static_cast<std::uint32_t>(bytes), reinterpret_cast<const std::uint8_t*>(pixels));
}

void X11ScreenPut::Flush() { xcb_flush(connection_); }
