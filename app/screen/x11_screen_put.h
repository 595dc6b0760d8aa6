#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class QWindow;
struct xcb_connection_t;

// Puts pixels straight into a window on the X server, on the connection Qt
// already holds: core PutImage requests, no shared memory, so no reply is
// awaited and a remote server without MIT-SHM is served the same way.
// Exists only on the xcb platform, for a window whose visual takes the words
// 0x00RRGGBB as they are.
class X11ScreenPut {
 public:
  // Null on another platform, before the window has its native window, or
  // for a visual of another pixel layout.
  static std::unique_ptr<X11ScreenPut> For(const QWindow& window);
  ~X11ScreenPut();
  X11ScreenPut(const X11ScreenPut&) = delete;
  X11ScreenPut& operator=(const X11ScreenPut&) = delete;

  // At most this many bytes of pixels fit in one Put: the server's limit.
  std::size_t MaxBytes() const { return maxBytes_; }

  // Rows of words 0xXXRRGGBB (the top byte is ignored) at device pixel (x, y)
  // of the window, at most MaxBytes() of them; more are left out. Queued;
  // Flush sends them.
  void Put(int x, int y, int width, int height, const std::uint32_t* pixels);
  void Flush();

 private:
  X11ScreenPut(xcb_connection_t* connection, std::uint32_t window, std::uint8_t depth, std::size_t maxBytes);

  xcb_connection_t* connection_;
  std::uint32_t window_;
  std::uint32_t gc_;
  std::uint8_t depth_;
  std::size_t maxBytes_;
};
