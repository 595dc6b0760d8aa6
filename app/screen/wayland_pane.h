#pragma once

#include <QPoint>
#include <QRegion>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "canvas/device_pixels.h"

struct wl_compositor;
struct wl_shm;
struct wl_subcompositor;
struct wl_subsurface;
struct wl_surface;

// What the panes need of the compositor, bound on the output's own queue.
struct WaylandGlobals {
  wl_compositor* Compositor = nullptr;
  wl_subcompositor* Subcompositor = nullptr;
  wl_shm* Shm = nullptr;
};

// One rectangle of a picture on Wayland: a subsurface of the window's surface,
// above it, that lets clicks through to it, with buffers of its own in
// shared memory. A subsurface covers whole units of the window surface's
// coordinates; where the rectangle's edge falls inside a unit (a scale factor
// not whole in units), the pane's device pixels beyond the edge stay
// transparent, showing what the window paints there. A commit converts into
// a buffer the compositor has released what changed since the last commit,
// copies from the buffer shown then what else that buffer lacks, and damages
// exactly what changed. It asks for no frame callback: the compositor's only
// answers are the buffers' releases.
class WaylandPane {
 public:
  // Converts the device pixels `area` of the window into rows of `stride`
  // words from `out`.
  using Render = std::function<void(const device_pixels::Rect& area, std::uint32_t* out, std::size_t stride)>;

  // Shows `area` (device pixels of the window) over the parent's surface,
  // whose coordinates hold `bufferScale` device pixels a unit and the
  // window's pixel (0, 0) at `contentOrigin`; null when the buffer's memory
  // cannot be had. All of it is marked.
  static std::unique_ptr<WaylandPane> Create(const WaylandGlobals& globals, wl_surface* parent,
                                             const device_pixels::Rect& area, QPoint contentOrigin, int bufferScale);
  ~WaylandPane();
  WaylandPane(const WaylandPane&) = delete;
  WaylandPane& operator=(const WaylandPane&) = delete;

  const device_pixels::Rect& Area() const { return area_; }

  // Notes that `rect` (device pixels of the window, within the area) changed.
  void Mark(const device_pixels::Rect& rect);
  bool HasMarks() const { return !marked_.isEmpty(); }
  // Commits what was marked; false, the marks kept, while the compositor
  // holds every buffer.
  bool Commit(const Render& render);

 private:
  struct Buffer;
  WaylandPane(const WaylandGlobals& globals, const device_pixels::Rect& area, int bufferScale);
  Buffer* AddBuffer();
  // `rect` (device pixels of the window) among the buffers' pixels.
  QRect Inside(const device_pixels::Rect& rect) const;

  const WaylandGlobals globals_;
  const device_pixels::Rect area_;
  // The whole units `area_` touches, in device pixels of the window: the buffers' pixels.
  const device_pixels::Rect covered_;
  wl_surface* surface_ = nullptr;
  wl_subsurface* subsurface_ = nullptr;
  std::vector<std::unique_ptr<Buffer>> buffers_;
  // The buffer last committed, null before the first commit.
  Buffer* shown_ = nullptr;
  // Changed since the last commit, in the pane's own device pixels.
  QRegion marked_;
};
