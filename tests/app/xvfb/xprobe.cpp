// xprobe: looks at a running program's window from outside, on the X server
// named by DISPLAY. Every wait is bounded.
//
//   xprobe geometry TITLE [--timeout MS]
//       waits for exactly one mapped top-level window titled TITLE and prints
//       "x=X y=Y width=W height=H min=WxH max=WxH" (client area, size hints;
//       "none" for a missing hint)
//   xprobe frame TITLE [--timeout MS] [--field-only] [--png FILE] [--print-time]
//       grabs the window until its pixels pass the checks; --print-time prints
//       the wall clock (ns since the epoch) of the passing grab; --png keeps
//       the last grab. On timeout prints what was wrong with the last grab.
//   xprobe grab TITLE FILE [--timeout MS]
//       saves the window's client area as a PNG
//   xprobe close TITLE
//       sends WM_DELETE_WINDOW to every mapped top-level window titled TITLE
//   xprobe cover TITLE [--part]
//       covers the window's client area (--part: its left half) with a window
//       of its own for a moment, so that the program must repaint it
//   xprobe compare TITLE (--scale S | --fit WxH) --pid PID [--png PREFIX]
//       checks that the screen shows exactly the pictures' bitmaps at scale
//       factor S, or full screen on a screen of WxH (the window's scale and
//       place there from FitOnScreen): grabs the window with the program PID stopped, covers the
//       whole window, lets the program repaint, stops it again and grabs once
//       more (screen_compare.h); --png keeps both grabs as PREFIX-ticks.png
//       and PREFIX-exposed.png
//
// Exit code 0 on success, 1 when a check fails or a wait runs out, 2 on bad
// usage or when the server cannot be reached.

#include <QImage>

#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "canvas/screen_fit.h"
#include "common/layout.h"
#include "frame_check.h"
#include "screen_compare.h"
#include "x_window.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Options {
  std::string command;
  std::vector<std::string> args;
  int timeoutMs = 10000;
  bool fieldOnly = false;
  bool printTime = false;
  bool part = false;
  double scale = 1;
  int originX = 0, originY = 0;
  long pid = 0;
  std::string png;
};

int usage() {
  std::fputs(
      "usage: xprobe geometry TITLE [--timeout MS]\n"
      "       xprobe frame TITLE [--timeout MS] [--field-only] [--png FILE] [--print-time]\n"
      "       xprobe grab TITLE FILE [--timeout MS]\n"
      "       xprobe close TITLE\n"
      "       xprobe cover TITLE [--part]\n"
      "       xprobe compare TITLE (--scale S | --fit WxH) --pid PID [--png PREFIX]\n"
      "       xprobe layout\n",
      stderr);
  return 2;
}

bool parse(int argc, char** argv, Options& o) {
  if (argc < 2) return false;
  o.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--timeout" && i + 1 < argc) {
      char* end = nullptr;
      const long ms = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || ms < 0 || ms > 600000) return false;
      o.timeoutMs = static_cast<int>(ms);
    } else if (a == "--field-only") {
      o.fieldOnly = true;
    } else if (a == "--print-time") {
      o.printTime = true;
    } else if (a == "--part") {
      o.part = true;
    } else if (a == "--scale" && i + 1 < argc) {
      char* end = nullptr;
      o.scale = std::strtod(argv[++i], &end);
      if (*end != '\0' || !(o.scale >= 0.5 && o.scale <= 8)) return false;
    } else if (a == "--pid" && i + 1 < argc) {
      char* end = nullptr;
      o.pid = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || o.pid <= 1) return false;
    } else if (a == "--fit" && i + 1 < argc) {
      char* end = nullptr;
      const long width = std::strtol(argv[++i], &end, 10);
      if (*end != 'x' || width < 1 || width > 100000) return false;
      const long height = std::strtol(end + 1, &end, 10);
      if (*end != '\0' || height < 1 || height > 100000) return false;
      const ScreenFit fit = FitOnScreen(static_cast<int>(width), static_cast<int>(height), xvfb::layout::clientWidth,
                                        xvfb::layout::clientHeight);
      o.scale = fit.Scale;
      o.originX = fit.Left();
      o.originY = fit.Top();
    } else if (a == "--png" && i + 1 < argc) {
      o.png = argv[++i];
    } else if (a.starts_with("--")) {
      return false;
    } else {
      o.args.push_back(a);
    }
  }
  return true;
}

bool savePng(const xvfb::Frame& frame, const std::string& path) {
  QImage image(frame.width, frame.height, QImage::Format_RGB32);
  for (int y = 0; y < frame.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < frame.width; ++x) row[x] = 0xFF000000u | frame.at(x, y);
  }
  if (image.save(QString::fromStdString(path), "PNG")) return true;
  std::fprintf(stderr, "xprobe: cannot write %s\n", path.c_str());
  return false;
}

std::string hint(const std::optional<std::pair<int, int>>& h) {
  return h ? std::to_string(h->first) + "x" + std::to_string(h->second) : "none";
}

// Polls until exactly one window has the title; reports how many were seen.
std::optional<xvfb::TopLevel> waitForWindow(const xvfb::XConnection& x, const std::string& title,
                                            Clock::time_point deadline) {
  std::size_t seen = 0;
  for (;;) {
    const std::vector<xvfb::TopLevel> found = xvfb::findTopLevels(x, title);
    if (found.size() == 1) return found.front();
    seen = found.size();
    if (Clock::now() >= deadline) break;
    std::this_thread::sleep_for(10ms);
  }
  std::fprintf(stderr, "xprobe: %zu mapped top-level windows titled \"%s\", expected one\n", seen, title.c_str());
  return std::nullopt;
}

int geometry(const xvfb::XConnection& x, const Options& o) {
  const auto w = waitForWindow(x, o.args.at(0), Clock::now() + std::chrono::milliseconds(o.timeoutMs));
  if (!w) return 1;
  const xvfb::SizeHints h = xvfb::sizeHints(x, w->id);
  std::printf("x=%d y=%d width=%d height=%d min=%s max=%s\n", w->x, w->y, w->width, w->height, hint(h.min).c_str(),
              hint(h.max).c_str());
  return 0;
}

int frame(const xvfb::XConnection& x, const Options& o) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(o.timeoutMs);
  const auto w = waitForWindow(x, o.args.at(0), deadline);
  if (!w) return 1;
  const auto parts = o.fieldOnly ? xvfb::Parts::FieldOnly : xvfb::Parts::FieldAndDiagram;
  std::optional<xvfb::Frame> last;
  std::vector<std::string> failures{"the window could not be grabbed"};
  for (;;) {
    if (auto f = xvfb::grab(x, w->id)) {
      const std::timespec when = [] {
        std::timespec t{};
        std::timespec_get(&t, TIME_UTC);
        return t;
      }();
      failures = xvfb::checkFrame(*f, parts);
      last = std::move(f);
      if (failures.empty()) {
        if (o.printTime) std::printf("%lld%09ld\n", static_cast<long long>(when.tv_sec), when.tv_nsec);
        break;
      }
    }
    if (Clock::now() >= deadline) break;
    std::this_thread::sleep_for(5ms);
  }
  if (last && !o.png.empty() && !savePng(*last, o.png)) return 2;
  for (const std::string& f : failures) std::fprintf(stderr, "xprobe: %s\n", f.c_str());
  return failures.empty() ? 0 : 1;
}

int grabToFile(const xvfb::XConnection& x, const Options& o) {
  const auto w = waitForWindow(x, o.args.at(0), Clock::now() + std::chrono::milliseconds(o.timeoutMs));
  if (!w) return 1;
  const auto f = xvfb::grab(x, w->id);
  if (!f) {
    std::fputs("xprobe: the window could not be grabbed\n", stderr);
    return 1;
  }
  return savePng(*f, o.args.at(1)) ? 0 : 2;
}

int close(const xvfb::XConnection& x, const Options& o) {
  const std::vector<xvfb::TopLevel> found = xvfb::findTopLevels(x, o.args.at(0));
  int sent = 0;
  for (const xvfb::TopLevel& w : found) sent += xvfb::sendDeleteWindow(x, w.id);
  if (sent == 0) {
    std::fprintf(stderr, "xprobe: no window titled \"%s\" takes WM_DELETE_WINDOW\n", o.args.at(0).c_str());
    return 1;
  }
  return 0;
}

xvfb::Box clientArea(const xvfb::TopLevel& w) { return {0, 0, w.width, w.height}; }

int cover(const xvfb::XConnection& x, const Options& o) {
  const auto w = waitForWindow(x, o.args.at(0), Clock::now() + std::chrono::milliseconds(o.timeoutMs));
  if (!w) return 1;
  xvfb::Box part = clientArea(*w);
  if (o.part) part.Right = w->width / 2;
  xvfb::coverAndUncover(x, *w, part, 100);
  return 0;
}

// Stops the program while it lives and lets it go on at the end, whatever fails.
class Paused {
 public:
  explicit Paused(pid_t pid) : pid_(pid) {
    kill(pid_, SIGSTOP);
    // Let the server finish what the program sent before it stopped.
    std::this_thread::sleep_for(100ms);
  }
  ~Paused() { kill(pid_, SIGCONT); }
  Paused(const Paused&) = delete;
  Paused& operator=(const Paused&) = delete;

 private:
  pid_t pid_;
};

std::optional<xvfb::Frame> pausedGrab(const xvfb::XConnection& x, Window w, pid_t pid) {
  const Paused paused(pid);
  return xvfb::grab(x, w);
}

bool showsCover(const xvfb::Frame& f) {
  return std::find(f.rgb.begin(), f.rgb.end(), xvfb::coverColour) != f.rgb.end();
}

int compare(const xvfb::XConnection& x, const Options& o) {
  const auto w = waitForWindow(x, o.args.at(0), Clock::now() + std::chrono::milliseconds(o.timeoutMs));
  if (!w || o.pid == 0) return w ? usage() : 1;
  const auto pid = static_cast<pid_t>(o.pid);
  const xvfb::ScaledLayout layout = xvfb::scaledLayout(o.scale, o.originX, o.originY);
  std::vector<std::string> failures;
  std::string notCompared;
  for (int attempt = 0; attempt < 5; ++attempt) {
    std::optional<xvfb::Frame> ticks;
    {
      // Covered while stopped: the expose waits for the program, and only the
      // tick that fell due meanwhile comes before it.
      const Paused paused(pid);
      ticks = xvfb::grab(x, w->id);
      xvfb::coverAndUncover(x, *w, clientArea(*w), 20);
    }
    const Clock::time_point resumed = Clock::now();
    std::optional<xvfb::Frame> exposed;
    for (const auto deadline = Clock::now() + std::chrono::milliseconds(o.timeoutMs);;) {
      exposed = xvfb::grab(x, w->id);
      if ((exposed && !showsCover(*exposed)) || Clock::now() >= deadline) break;
      std::this_thread::sleep_for(5ms);
    }
    const Clock::time_point stopped = Clock::now();
    if (exposed && !showsCover(*exposed)) exposed = pausedGrab(x, w->id, pid);
    if (!ticks || !exposed || showsCover(*exposed)) {
      if (exposed && !o.png.empty()) savePng(*exposed, o.png + "-exposed.png");
      std::fputs("xprobe: the window could not be grabbed, or was not repainted after the expose\n", stderr);
      return 1;
    }
    // Between the pauses: at most one tick a period begun, and the one that
    // fell due while the program stood still.
    const auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(stopped - resumed);
    const int ticksBetween = static_cast<int>(ran.count() / 50) + 2;
    if (!o.png.empty() && (!savePng(*ticks, o.png + "-ticks.png") || !savePng(*exposed, o.png + "-exposed.png")))
      return 2;
    // A slow moment leaves too much of the field to the ball: compare anew.
    if (ticksBetween > 12) {
      notCompared += " " + std::to_string(ticksBetween) + " ticks may have run;";
      continue;
    }
    const xvfb::ExposeComparison c = xvfb::compareAcrossExpose(*ticks, *exposed, layout, ticksBetween);
    if (c.diagramRestarted) {
      notCompared += " the diagram restarted;";
      continue;
    }
    failures = xvfb::checkUniformPixels(*ticks, layout);
    for (const std::string& f : xvfb::checkUniformPixels(*exposed, layout))
      failures.push_back("after the expose: " + f);
    failures.insert(failures.end(), c.failures.begin(), c.failures.end());
    for (const std::string& f : failures) std::fprintf(stderr, "xprobe: %s\n", f.c_str());
    return failures.empty() ? 0 : 1;
  }
  std::fprintf(stderr, "xprobe: no comparison in five, each time between the grabs:%s\n", notCompared.c_str());
  return 1;
}

}  // namespace

// The window's controls as the layout table places them, one line each:
// name, left, top, width, height in the client area. Labels, which size
// themselves, are left out.
int layoutTable() {
  for (const layout::Place& place : layout::kControls) {
    if (place.Width < 0) continue;
    const layout::ClientPoint at = layout::InClientArea(place.Name);
    std::printf("%.*s %d %d %d %d\n", static_cast<int>(place.Name.size()), place.Name.data(), at.X, at.Y, place.Width,
                place.Height);
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "layout") return layoutTable();
  Options o;
  if (!parse(argc, argv, o)) return usage();
  const std::size_t wanted = o.command == "grab" ? 2 : 1;
  if (o.args.size() != wanted) return usage();
  const std::string commands[] = {"geometry", "frame", "grab", "close", "cover", "compare"};
  if (std::find(std::begin(commands), std::end(commands), o.command) == std::end(commands)) return usage();

  const xvfb::XConnection x;
  if (!x.ok()) {
    std::fprintf(stderr, "xprobe: cannot open display \"%s\"\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 2;
  }
  if (o.command == "geometry") return geometry(x, o);
  if (o.command == "frame") return frame(x, o);
  if (o.command == "grab") return grabToFile(x, o);
  if (o.command == "cover") return cover(x, o);
  if (o.command == "compare") return compare(x, o);
  return close(x, o);
}
