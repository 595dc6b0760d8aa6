/*
 * Keeps one subsurface in step with its part of the picture, using a few shared-memory buffers in
 * turn. Mark only gathers what changed; Commit picks a buffer the compositor does not hold, brings
 * it up to date and attaches it. Each buffer records in Stale what it missed while others were
 * shown. Release events free a buffer only when the pane's owner dispatches the event queue.
 * Rectangles come in as window device pixels, and Inside turns them into buffer pixels.
 */
#include "app/screen/wayland_pane.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstring>

namespace {

// Two take turns; a third only for a compositor slow to release.
constexpr std::size_t kMaxBuffers = 3;

// The multiples of `unit` next to `value`, which is not negative.
int DownTo(int value, int unit) { return value / unit * unit; }
int UpTo(int value, int unit) { return DownTo(value + unit - 1, unit); }

device_pixels::Rect Covering(const device_pixels::Rect& area, int unit) {
  return {DownTo(area.Left, unit), DownTo(area.Top, unit), UpTo(area.Right, unit), UpTo(area.Bottom, unit)};
}

}  // namespace

// Owned through a unique_ptr, so its address stays put when the vector grows: the release listener
// and shown_ keep raw pointers to it.
struct WaylandPane::Buffer {
  wl_buffer* Handle = nullptr;
  std::uint32_t* Pixels = nullptr;
  std::size_t Bytes = 0;
  // Attached, and not yet released by the compositor.
  bool Held = false;
  // What it lacks of the picture, in the pane's device pixels.
  QRegion Stale;

  ~Buffer() {
    if (Handle != nullptr) wl_buffer_destroy(Handle);
    if (Pixels != nullptr) munmap(Pixels, Bytes);
  }

  static void Released(void* data, wl_buffer* /*buffer*/) { static_cast<Buffer*>(data)->Held = false; }
  static constexpr wl_buffer_listener kListener = {&Released};
};

// marked_ is computed from covered_, which must stay declared before it.
WaylandPane::WaylandPane(const WaylandGlobals& globals, const device_pixels::Rect& area, int bufferScale)
    : globals_(globals), area_(area), covered_(Covering(area, bufferScale)), marked_(Inside(area)) {}

QRect WaylandPane::Inside(const device_pixels::Rect& rect) const {
  return {rect.Left - covered_.Left, rect.Top - covered_.Top, rect.Width(), rect.Height()};
}

std::unique_ptr<WaylandPane> WaylandPane::Create(const WaylandGlobals& globals, wl_surface* parent,
                                                 const device_pixels::Rect& area, QPoint contentOrigin,
                                                 int bufferScale) {
  std::unique_ptr<WaylandPane> pane(new WaylandPane(globals, area, bufferScale));
  // First, so that a failure leaves no surface behind.
  if (pane->AddBuffer() == nullptr) return nullptr;
  const device_pixels::Rect& covered = pane->covered_;
  pane->surface_ = wl_compositor_create_surface(globals.Compositor);
  pane->subsurface_ = wl_subcompositor_get_subsurface(globals.Subcompositor, pane->surface_, parent);
  // Takes effect with the parent's next commit.
  wl_subsurface_set_position(pane->subsurface_, contentOrigin.x() + covered.Left / bufferScale,
                             contentOrigin.y() + covered.Top / bufferScale);
  // Its own commits show at once, whatever the window does.
  wl_subsurface_set_desync(pane->subsurface_);
  // The buffer's size must be a multiple of this scale, which is why covered_ spans whole units.
  wl_surface_set_buffer_scale(pane->surface_, bufferScale);
  wl_region* none = wl_compositor_create_region(globals.Compositor);
  wl_surface_set_input_region(pane->surface_, none);
  wl_region_destroy(none);
  // The whole units within the area; the compositor blends only the margin.
  const device_pixels::Rect opaque{UpTo(area.Left, bufferScale), UpTo(area.Top, bufferScale),
                                   DownTo(area.Right, bufferScale), DownTo(area.Bottom, bufferScale)};
  wl_region* solid = wl_compositor_create_region(globals.Compositor);
  // In units from the pane's corner: device columns 5 to 12 at scale 2 are opaque from 6, so from
  // unit 1, 3 wide. An area that fills no whole unit has no opaque part.
  if (!opaque.Empty())
    wl_region_add(solid, (opaque.Left - covered.Left) / bufferScale, (opaque.Top - covered.Top) / bufferScale,
                  opaque.Width() / bufferScale, opaque.Height() / bufferScale);
  wl_surface_set_opaque_region(pane->surface_, solid);
  wl_region_destroy(solid);
  return pane;
}

WaylandPane::~WaylandPane() {
  // The surface goes before the buffers, which are members and destroyed after this body.
  if (subsurface_ != nullptr) wl_subsurface_destroy(subsurface_);
  if (surface_ != nullptr) wl_surface_destroy(surface_);
}

WaylandPane::Buffer* WaylandPane::AddBuffer() {
  auto buffer = std::make_unique<Buffer>();
  const int width = covered_.Width();
  const int height = covered_.Height();
  buffer->Bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  const int fd = memfd_create("spielfeld-picture", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  if (ftruncate(fd, static_cast<off_t>(buffer->Bytes)) != 0) {
    close(fd);
    return nullptr;
  }
  void* pixels = mmap(nullptr, buffer->Bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  buffer->Pixels = static_cast<std::uint32_t*>(pixels);
  wl_shm_pool* pool = wl_shm_create_pool(globals_.Shm, fd, static_cast<std::int32_t>(buffer->Bytes));
  // A new memfd reads as zeros: the margin is transparent, and nothing
  // writes there afterwards.
  const bool hasMargin = covered_ != area_;
  buffer->Handle = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4,
                                             hasMargin ? WL_SHM_FORMAT_ARGB8888 : WL_SHM_FORMAT_XRGB8888);
  // Neither is needed any longer: the buffer and the mapping keep the memory alive.
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_buffer_add_listener(buffer->Handle, &Buffer::kListener, buffer.get());
  buffer->Stale = QRegion(Inside(area_));
  buffers_.push_back(std::move(buffer));
  return buffers_.back().get();
}

void WaylandPane::Mark(const device_pixels::Rect& rect) { marked_ += Inside(rect); }

bool WaylandPane::Commit(const Render& render) {
  if (marked_.isEmpty()) return true;
  Buffer* target = nullptr;
  for (const auto& buffer : buffers_)
    if (!buffer->Held) {
      target = buffer.get();
      break;
    }
  // A failed allocation counts like every buffer being held: the marks stay for a later call.
  if (target == nullptr && (buffers_.size() >= kMaxBuffers || (target = AddBuffer()) == nullptr)) return false;

  const std::size_t stride = static_cast<std::size_t>(covered_.Width());
  const auto offset = [stride](int x, int y) {
    return static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x);
  };
  // What the target lacks and did not change since the last commit is in the
  // buffer shown then: copied, so that each changed pixel is converted once.
  QRegion toRender = marked_;
  // The buffer shown last lacks nothing but the marks, and may be read even while the compositor
  // holds it. Say A showed everything, then B was committed with change R2: A lacks R2. The next
  // commit, with R3, goes to A: it copies R2 less R3 from B and converts R3. The first commit has
  // nothing to copy from, so all of Stale is converted.
  if (shown_ != nullptr && shown_ != target) {
    for (const QRect& rect : target->Stale - marked_)
      for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memcpy(target->Pixels + offset(rect.left(), y), shown_->Pixels + offset(rect.left(), y),
                    static_cast<std::size_t>(rect.width()) * 4);
  } else {
    toRender += target->Stale;
  }
  for (const QRect& rect : toRender) {
    const device_pixels::Rect area{covered_.Left + rect.left(), covered_.Top + rect.top(),
                                   covered_.Left + rect.right() + 1, covered_.Top + rect.bottom() + 1};
    render(area, target->Pixels + offset(rect.left(), rect.top()), stride);
  }
  target->Stale = QRegion();
  // Keeps Stale true for the buffers not written now, so marked_ must not be cleared before.
  for (const auto& buffer : buffers_)
    if (buffer.get() != target) buffer->Stale += marked_;

  wl_surface_attach(surface_, target->Handle, 0, 0);
  // Only the marks, not what was copied: the screen already shows that.
  for (const QRect& rect : marked_) wl_surface_damage_buffer(surface_, rect.x(), rect.y(), rect.width(), rect.height());
  wl_surface_commit(surface_);
  // Until Released runs no commit writes to it, or the compositor could read half-changed pixels.
  target->Held = true;
  shown_ = target;
  marked_ = QRegion();
  return true;
}
