/*
 * Puts a view's pixels on the screen through Wayland subsurfaces, or leaves them to Qt's painting
 * where the window cannot carry any. Show works out the current layout, keeps the panes while it
 * equals the one they were built for, else builds new ones, then marks the damage on the panes it
 * touches and commits. The requests are written when the event loop is about to block. Buffer
 * releases arrive on a private event queue, which Show and the retry timer dispatch before they
 * commit.
 */
#include "app/screen/wayland_output.h"

#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <wayland-client.h>

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstring>

#include "canvas/picture.h"

namespace {

// How soon a pane whose buffers the compositor all held tries again.
constexpr int kRetryMs = 5;
// wl_surface.damage_buffer
constexpr std::uint32_t kCompositorVersion = 4;

struct Registry {
  WaylandGlobals globals;
  wl_registry* registry = nullptr;

  static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t version) {
    auto& globals = static_cast<Registry*>(data)->globals;
    // A compositor below version 4 is passed over, so Compositor stays null and Bind comes back
    // empty.
    if (std::strcmp(interface, wl_compositor_interface.name) == 0 && version >= kCompositorVersion)
      globals.Compositor =
          static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, kCompositorVersion));
    else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0)
      globals.Subcompositor =
          static_cast<wl_subcompositor*>(wl_registry_bind(registry, name, &wl_subcompositor_interface, 1));
    else if (std::strcmp(interface, wl_shm_interface.name) == 0)
      globals.Shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  }
  static void GlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}
  static constexpr wl_registry_listener kListener = {&Global, &GlobalRemove};
};

void Release(WaylandGlobals& globals) {
  if (globals.Compositor != nullptr) wl_compositor_destroy(globals.Compositor);
  if (globals.Subcompositor != nullptr) wl_subcompositor_destroy(globals.Subcompositor);
  if (globals.Shm != nullptr) wl_shm_destroy(globals.Shm);
  globals = {};
}

// The compositor's globals, bound on `queue` so that their events wait
// there for this output and go nowhere else.
WaylandGlobals Bind(wl_display* display, wl_event_queue* queue) {
  // New proxies inherit the queue of the one they are made from. The wrapper gives the registry
  // this queue from birth without moving the display Qt shares; set afterwards, the first events
  // could already have gone to the default queue.
  auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
  Registry registry;
  registry.registry = wl_display_get_registry(wrapped);
  wl_proxy_wrapper_destroy(wrapped);
  wl_registry_add_listener(registry.registry, &Registry::kListener, &registry);
  const bool answered = wl_display_roundtrip_queue(display, queue) >= 0;
  // Its listener data lies on this stack frame, so it must not outlive the call.
  wl_registry_destroy(registry.registry);
  // All three or none, so that For need test only Compositor.
  if (!answered || registry.globals.Compositor == nullptr || registry.globals.Subcompositor == nullptr ||
      registry.globals.Shm == nullptr)
    Release(registry.globals);
  return registry.globals;
}

}  // namespace

std::unique_ptr<WaylandOutput> WaylandOutput::For(QWidget& view, const Picture& picture) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
  if (display == nullptr) return nullptr;
  wl_event_queue* queue = wl_display_create_queue(display);
  const WaylandGlobals globals = Bind(display, queue);
  if (globals.Compositor == nullptr) {
    wl_event_queue_destroy(queue);
    return nullptr;
  }
  return std::unique_ptr<WaylandOutput>(new WaylandOutput(view, picture, display, queue, globals));
}

WaylandOutput::WaylandOutput(QWidget& view, const Picture& picture, wl_display* display, wl_event_queue* queue,
                             const WaylandGlobals& globals)
    : view_(view), picture_(picture), display_(display), queue_(queue), globals_(globals) {
  view_.window()->windowHandle()->installEventFilter(this);
  // Sent when the handlers are done, both pictures in one write.
  connect(QAbstractEventDispatcher::instance(view_.thread()), &QAbstractEventDispatcher::aboutToBlock, this,
          &WaylandOutput::Flush);
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, [this] {
    // First the releases, or the buffers would still count as held.
    wl_display_dispatch_queue_pending(display_, queue_);
    CommitPanes();
  });
}

WaylandOutput::~WaylandOutput() {
  // The panes' proxies sit on the queue, so panes and globals go before it. The flush in between
  // sends their destroy requests, since no Flush follows.
  panes_.clear();
  Release(globals_);
  wl_display_flush(display_);
  wl_event_queue_destroy(queue_);
}

std::optional<WaylandOutput::Layout> WaylandOutput::CurrentLayout() const {
  QWindow* window = view_.window()->windowHandle();
  if (window == nullptr || window->handle() == nullptr || !window->isExposed()) return std::nullopt;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  Layout layout;
  layout.Parent = native->nativeResourceForWindow("surface", window);
  // Only an xdg toplevel's surface is sure to hold the window's pixels just
  // inside its frame margins, the decoration Qt draws.
  if (layout.Parent == nullptr || native->nativeResourceForWindow("xdg_toplevel", window) == nullptr)
    return std::nullopt;
  // The platform window's factor counts device pixels per surface unit, while Placement.Scale also
  // holds Qt's own scaling. It must be whole because a surface's buffer scale is an integer: 2
  // passes, 1.5 leaves the view to Qt.
  const double bufferScale = window->handle()->devicePixelRatio();
  if (bufferScale < 1 || bufferScale != std::floor(bufferScale)) return std::nullopt;
  layout.BufferScale = static_cast<int>(bufferScale);
  const QMargins margins = window->handle()->frameMargins();
  layout.ContentOrigin = QPoint(margins.left(), margins.top());
  layout.Placement = ViewPlacement::Of(view_);
  // Clipped to the bitmap, since Render may not be asked for pixels beyond it. A control that
  // covers more of the view changes Shown, and so brings new panes.
  const Bitmap& bitmap = *picture_.Bitmap();
  layout.Shown = view_.visibleRegion() & QRect(0, 0, bitmap.Width(), bitmap.Height());
  return layout;
}

// Stores the layout before any pane exists, so after a failure it may equal the current one; Show
// therefore also asks that panes_ is not empty. New panes come fully marked and show nothing until
// CommitPanes.
bool WaylandOutput::Build(const Layout& layout) {
  panes_.clear();
  layout_ = layout;
  for (const QRect& rect : layout.Shown) {
    auto pane = WaylandPane::Create(globals_, static_cast<wl_surface*>(layout.Parent),
                                    layout.Placement.DeviceRect(rect), layout.ContentOrigin, layout.BufferScale);
    if (!pane) {
      panes_.clear();
      return false;
    }
    panes_.push_back(std::move(pane));
  }
  // The window's next commit places the panes. All of the window repainted:
  // at a factor not whole in the surface's units, Qt clears an area repainted
  // in part to whole units but paints it to whole device pixels, and the
  // device rows and columns between would show black.
  view_.window()->update();
  return true;
}

// Returns early without panes, so that the fallback in Show does not repaint the whole view on
// each call. The pending flush carries the panes' destruction to the compositor.
void WaylandOutput::DropPanes() {
  if (panes_.empty()) return;
  panes_.clear();
  layout_ = {};
  view_.update();
  flushPending_ = true;
}

bool WaylandOutput::eventFilter(QObject* watched, QEvent* event) {
  // A hidden window's surface goes, and with it what the panes showed; the
  // next one gets new panes.
  if (event->type() == QEvent::Hide ||
      (event->type() == QEvent::Expose && !static_cast<QWindow*>(watched)->isExposed()))
    DropPanes();
  return QObject::eventFilter(watched, event);
}

void WaylandOutput::Show(const QRect& rect) {
  // The releases Qt's event threads have read for this output's queue.
  wl_display_dispatch_queue_pending(display_, queue_);
  const std::optional<Layout> layout = CurrentLayout();
  const bool placed = layout && ((*layout == layout_ && !panes_.empty()) || Build(*layout));
  if (!placed) {
    DropPanes();
    view_.update(rect);
    return;
  }
  const device_pixels::Rect marked = layout_.Placement.DeviceRect(rect);
  // Example at scale 1.5, with the view at the window's origin: columns 3 and 4 are device columns
  // 5 to 8, end exclusive. Panes over device columns 0 to 6 and 6 to 12 get 5 to 6 and 6 to 8.
  for (const auto& pane : panes_) {
    const device_pixels::Rect& area = pane->Area();
    const device_pixels::Rect common{std::max(area.Left, marked.Left), std::max(area.Top, marked.Top),
                                     std::min(area.Right, marked.Right), std::min(area.Bottom, marked.Bottom)};
    if (!common.Empty()) pane->Mark(common);
  }
  CommitPanes();
}

void WaylandOutput::CommitPanes() {
  const Bitmap& bitmap = *picture_.Bitmap();
  const ViewPlacement& placement = layout_.Placement;
  const WaylandPane::Render render = [&](const device_pixels::Rect& area, std::uint32_t* out, std::size_t stride) {
    device_pixels::Render(bitmap, placement.Origin.x(), placement.Origin.y(), placement.Scale, area, out, stride);
  };
  bool waiting = false;
  for (const auto& pane : panes_)
    if (pane->HasMarks()) {
      // Commit is called whatever `waiting` holds, so one waiting pane does not keep the others
      // from being tried. It keeps its marks, and the retry converts the bitmap as it is by then.
      waiting |= !pane->Commit(render);
      flushPending_ = true;
    }
  if (waiting) retry_.start();
}

void WaylandOutput::Flush() {
  if (!flushPending_) return;
  flushPending_ = false;
  wl_display_flush(display_);
}
