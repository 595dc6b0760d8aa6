/*
 * Wraps the Xlib calls with which the checks watch and disturb another program's window. A caller
 * opens an XConnection, tests ok(), finds the window with findTopLevels() and hands its id or
 * TopLevel to the other functions. The window belongs to another process and may vanish between
 * two requests, so X errors are swallowed and lookups tell failure by their return values. A
 * TopLevel is a snapshot: its position is not refreshed if the window moves later.
 */
#include "x_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <bit>
#include <chrono>
#include <cstring>
#include <thread>

namespace xvfb {
namespace {

// Xlib's default handler would end the process. With this one a failed request shows up as a zero
// or null result, which the callers test.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::optional<std::string> textProperty(Display* d, Window w, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length is counted in 32-bit units, so at most 4096 bytes of the property are read.
  if (XGetWindowProperty(d, w, property, 0, 1024, False, AnyPropertyType, &type, &format, &count, &after, &data) !=
          Success ||
      data == nullptr)
    return std::nullopt;
  std::optional<std::string> text;
  // Only byte strings count as text; data of another format is freed and gives nothing.
  if (format == 8) text = std::string(reinterpret_cast<const char*>(data), count);
  XFree(data);
  return text;
}

// The title as a window manager would show it: the UTF-8 name if set.
std::optional<std::string> title(Display* d, Window w) {
  if (auto name = textProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False))) return name;
  return textProperty(d, w, XA_WM_NAME);
}

// Scales one channel of a TrueColor pixel to 8 bits.
std::uint32_t channel(unsigned long pixel, unsigned long mask) {
  // An absent channel would make max 0 and the division below fail.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const unsigned long value = (pixel & mask) >> shift;
  const unsigned long max = (1ul << bits) - 1;
  // Adding half of max rounds to the nearest value. For a 5-bit channel max is 31: 31 becomes 255,
  // and 16 becomes (4080 + 15) / 31 = 132.
  return static_cast<std::uint32_t>((value * 255 + max / 2) / max);
}

}  // namespace

XConnection::XConnection() {
  // The handler applies to the whole process, not just this connection, and stays in place after
  // the destructor.
  XSetErrorHandler(ignoreErrors);
  display_ = XOpenDisplay(nullptr);
}

XConnection::~XConnection() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

namespace {

// A window manager reparents each client into a frame of its own, so the
// titled window may lie a few levels below the root.
void collectTopLevels(Display* d, Window root, Window w, int levels, const std::string& wanted,
                      std::vector<TopLevel>& found) {
  Window rootReturn = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(d, w, &rootReturn, &parent, &children, &count) == 0) return;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a;
    // A window that is unmapped, or has vanished since the query, is skipped together with its
    // subtree.
    if (XGetWindowAttributes(d, children[i], &a) == 0 || a.map_state != IsViewable) continue;
    if (title(d, children[i]) != wanted) {
      // A match is not searched further, so a child bearing the same title is not counted as a
      // second window.
      if (levels > 1) collectTopLevels(d, root, children[i], levels - 1, wanted, found);
      continue;
    }
    TopLevel t{children[i], 0, 0, a.width, a.height};
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a frame; translating the
    // window's own origin gives the place on the screen.
    if (XTranslateCoordinates(d, children[i], root, 0, 0, &t.x, &t.y, &child) == 0) continue;
    found.push_back(t);
  }
  if (children != nullptr) XFree(children);
}

}  // namespace

std::vector<TopLevel> findTopLevels(const XConnection& x, const std::string& wanted) {
  std::vector<TopLevel> found;
  // Three levels reach the root's children, grandchildren and great-grandchildren.
  collectTopLevels(x.display(), DefaultRootWindow(x.display()), DefaultRootWindow(x.display()), 3, wanted, found);
  return found;
}

SizeHints sizeHints(const XConnection& x, Window w) {
  SizeHints result;
  XSizeHints hints;
  std::memset(&hints, 0, sizeof hints);
  long supplied = 0;
  if (XGetWMNormalHints(x.display(), w, &hints, &supplied) == 0) return result;
  // The fields mean something only when their flag is set; otherwise the hint stays empty.
  if (hints.flags & PMinSize) result.min = std::pair{hints.min_width, hints.min_height};
  if (hints.flags & PMaxSize) result.max = std::pair{hints.max_width, hints.max_height};
  return result;
}

std::optional<Frame> grab(const XConnection& x, Window w) {
  Display* d = x.display();
  XWindowAttributes a;
  if (XGetWindowAttributes(d, w, &a) == 0 || a.map_state != IsViewable) return std::nullopt;
  // This fails too when part of the window lies off the screen, which then counts as not grabbed.
  XImage* image =
      XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  Frame frame(a.width, a.height, 0);
  // In this common layout a pixel already reads as 0xRRGGBB and can be copied without scaling its
  // channels.
  const bool plain24 = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                       image->blue_mask == 0xFF && image->byte_order == LSBFirst;
  for (int y = 0; y < a.height; ++y) {
    if (plain24) {
      // Rows are bytes_per_line apart, which may be more than the width times four.
      const char* row = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
      for (int px = 0; px < a.width; ++px) {
        std::uint32_t v;
        std::memcpy(&v, row + 4 * px, 4);
        // Drops the unused top byte, which would upset comparisons with plain 24-bit colours.
        frame.set(px, y, v & 0xFFFFFF);
      }
    } else {
      for (int px = 0; px < a.width; ++px) {
        // The slow way for other depths and byte orders: in a 16-bit 5-6-5 layout 0xF800 becomes
        // 0xFF0000.
        const unsigned long p = XGetPixel(image, px, y);
        frame.set(
            px, y,
            channel(p, image->red_mask) << 16 | channel(p, image->green_mask) << 8 | channel(p, image->blue_mask));
      }
    }
  }
  XDestroyImage(image);
  return frame;
}

void coverAndUncover(const XConnection& x, const TopLevel& w, const Box& part, int holdMs) {
  Display* d = x.display();
  XSetWindowAttributes a;
  std::memset(&a, 0, sizeof a);
  a.override_redirect = True;  // no window manager between
  // The server's pixel for the colour, at whatever depth it runs.
  XColor colour{};
  // X colour channels have 16 bits; times 0x101 repeats the byte, so 0xFF becomes 0xFFFF and 0
  // stays 0.
  colour.red = static_cast<unsigned short>((coverColour >> 16 & 0xFF) * 0x101);
  colour.green = static_cast<unsigned short>((coverColour >> 8 & 0xFF) * 0x101);
  colour.blue = static_cast<unsigned short>((coverColour & 0xFF) * 0x101);
  XAllocColor(d, DefaultColormap(d, DefaultScreen(d)), &colour);
  a.background_pixel = colour.pixel;
  // The cover is a child of the root, so `part` is shifted by the window's place on the screen.
  // The server fills it with the background pixel by itself, with no drawing here.
  const Window cover = XCreateWindow(d, DefaultRootWindow(d), w.x + part.Left, w.y + part.Top,
                                     static_cast<unsigned>(part.Width()), static_cast<unsigned>(part.Height()), 0,
                                     CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
  XMapRaised(d, cover);
  // Waits until the server has handled the mapping, so that the hold time starts with the cover in
  // place.
  XSync(d, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
  XDestroyWindow(d, cover);
  // On return the server has removed the cover, so a caller may let a stopped program go on and
  // find the expose already on its way.
  XSync(d, False);
}

bool sendDeleteWindow(const XConnection& x, Window w) {
  Display* d = x.display();
  const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
  Atom* supported = nullptr;
  int count = 0;
  bool takesPart = false;
  if (XGetWMProtocols(d, w, &supported, &count) != 0) {
    for (int i = 0; i < count; ++i) takesPart = takesPart || supported[i] == deleteWindow;
    XFree(supported);
  }
  // A window that does not list the protocol gets no message, and the caller learns that from the
  // result.
  if (!takesPart) return false;
  XEvent e;
  std::memset(&e, 0, sizeof e);
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = protocols;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(deleteWindow);
  e.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  XSendEvent(d, w, False, NoEventMask, &e);
  XSync(d, False);
  // True means the request was sent, not that the window has closed.
  return true;
}

}  // namespace xvfb
