// The Xlib floor: the least any X client does for what Spielfeld shows per
// tick, every 50 ms one XPutImage of a 45 x 45 ball and one of the diagram's
// newest segment, no toolkit, no reply awaited.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "floor_scene.h"

namespace {

using namespace floor_scene;

// The monotonic clock does not jump when the time of day is set, so deadlines stay valid.
// Fractions are cut off: 2 s and 50900000 ns give 2050.
std::int64_t NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Repaints everything from the state, back to front: each fill covers part of the one before, and
// the white field, inset by one pixel, leaves the black edge. Past diagram segments are not
// stored, so a plain line up to the current column stands in for them. Colours are raw 0xRRGGBB
// pixel values, which presumes a visual with that layout.
void DrawAll(Display* d, Window w, GC gc, XImage* ball, const State& state) {
  XSetForeground(d, gc, 0xEFEFEF);
  XFillRectangle(d, w, gc, 0, 0, kClientWidth, kClientHeight);
  XSetForeground(d, gc, 0x000000);
  XFillRectangle(d, w, gc, kFieldLeft, kFieldTop, kFieldWidth, kFieldHeight);
  XSetForeground(d, gc, 0xFFFFFF);
  XFillRectangle(d, w, gc, kFieldLeft + 1, kFieldTop + 1, kFieldWidth - 2, kFieldHeight - 2);
  XFillRectangle(d, w, gc, kDiagramLeft + 1, kDiagramTop, kDiagramWidth - 1, kDiagramHeight);
  XSetForeground(d, gc, 0x000000);
  XFillRectangle(d, w, gc, kDiagramLeft + 1, kDiagramTop + 100, static_cast<unsigned>(state.diagramColumn + 1), 1);
  XPutImage(d, w, gc, ball, 0, 0, state.ballLeft, state.ballTop, kBallBox, kBallBox);
}

}  // namespace

int main() {
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) {
    std::fputs("xlib_floor: cannot open the display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(d);
  const Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 250, 107, kClientWidth, kClientHeight, 0, 0, 0xEFEFEF);
  // A window manager frames a window only once it knows its class and size.
  XClassHint classHint{const_cast<char*>("xlib_floor"), const_cast<char*>("XlibFloor")};
  XSizeHints* sizeHints = XAllocSizeHints();
  // Equal minimum and maximum sizes ask the window manager to keep the window from being resized.
  sizeHints->flags = PPosition | PMinSize | PMaxSize;
  sizeHints->x = 250;
  sizeHints->y = 107;
  sizeHints->min_width = sizeHints->max_width = kClientWidth;
  sizeHints->min_height = sizeHints->max_height = kClientHeight;
  XSetWMProperties(d, w, nullptr, nullptr, nullptr, 0, sizeHints, nullptr, &classHint);
  XFree(sizeHints);
  XStoreName(d, w, "Xlib floor");
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  const char title[] = "Xlib floor";
  XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title), static_cast<int>(std::strlen(title)));
  // With this protocol set, closing the window arrives as a ClientMessage, which needs no event
  // mask, and the loop can end in order.
  Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(d, w, &deleteWindow, 1);
  XSelectInput(d, w, ExposureMask);
  const GC gc = XCreateGC(d, w, 0, nullptr);

  std::vector<std::uint32_t> pixels(kBallBox * kBallBox);
  for (int y = 0; y < kBallBox; ++y)
    for (int x = 0; x < kBallBox; ++x) pixels[static_cast<std::size_t>(y * kBallBox + x)] = BallPixel(x, y);
  // XCreateImage does not copy the pixels, so the vector must outlive the image. The final 0 lets
  // Xlib work out the row length: 45 pixels of 4 bytes, 180 bytes.
  XImage* ball = XCreateImage(d, DefaultVisual(d, screen), static_cast<unsigned>(DefaultDepth(d, screen)), ZPixmap, 0,
                              reinterpret_cast<char*>(pixels.data()), kBallBox, kBallBox, 32, 0);

  // The diagram's segment: black, one column wide, as high as it needs.
  std::vector<std::uint32_t> column(kDiagramHeight, 0x000000);
  XImage* segment = XCreateImage(d, DefaultVisual(d, screen), static_cast<unsigned>(DefaultDepth(d, screen)), ZPixmap,
                                 0, reinterpret_cast<char*>(column.data()), 1, kDiagramHeight, 32, 0);

  State state;
  XMapWindow(d, w);
  XFlush(d);
  std::int64_t next = NowMs() + kTimerMilliseconds;
  for (;;) {
    // The queue has to be empty before poll, since events Xlib has already read no longer make the
    // connection readable.
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      // A count of 0 marks the last of a series of exposures, so one repaint serves them all.
      if (e.type == Expose && e.xexpose.count == 0) DrawAll(d, w, gc, ball, state);
      if (e.type == ClientMessage && static_cast<Atom>(e.xclient.data.l[0]) == deleteWindow) {
        ball->data = nullptr;  // the vectors own the pixels
        XDestroyImage(ball);
        // XDestroyImage would otherwise free memory that belongs to the vector.
        segment->data = nullptr;
        XDestroyImage(segment);
        XFreeGC(d, gc);
        XCloseDisplay(d);
        return 0;
      }
    }
    const std::int64_t wait = next - NowMs();
    if (wait > 0) {
      pollfd p{ConnectionNumber(d), POLLIN, 0};
      poll(&p, 1, static_cast<int>(wait));
      // The wait may have ended early because of an event, so both the queue and the deadline are
      // looked at again.
      continue;
    }
    state.Advance();
    // No separate erasing is needed: the disc fills columns 2 to 42 of its box, and after a step
    // of 2 the old one lies within 0 to 40 or 4 to 44 of the new box. A larger kStep would leave
    // traces.
    XPutImage(d, w, gc, ball, 0, 0, state.ballLeft, state.ballTop, kBallBox, kBallBox);
    const int segmentTop = std::min(state.diagramRow, state.diagramPrevRow);
    // Both end rows are included: rows 90 and 92 give top 90 and height 3, and equal rows still
    // give one pixel.
    const int segmentHeight = std::max(state.diagramRow, state.diagramPrevRow) - segmentTop + 1;
    XPutImage(d, w, gc, segment, 0, 0, kDiagramLeft + 1 + state.diagramColumn, kDiagramTop + segmentTop, 1,
              static_cast<unsigned>(segmentHeight));
    XFlush(d);
    // Counting from the deadline rather than from now keeps delays from adding up: a tick due at
    // 1000 but run at 1007 is still followed by one at 1050. After a long stall the missed ticks
    // run without waiting.
    next += kTimerMilliseconds;
  }
}
