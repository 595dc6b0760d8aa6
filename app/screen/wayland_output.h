#pragma once

#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "app/screen/screen_output.h"
#include "app/screen/view_placement.h"
#include "app/screen/wayland_pane.h"

class Picture;
class QWidget;
struct wl_display;
struct wl_event_queue;

// On Wayland: the view's pixels in panes of their own (WaylandPane), one per
// rectangle of its visible region (what no control that paints all its area
// covers; the layout stacks only such controls over the pictures), placed
// exactly over the device pixels where Qt would paint them. Each tick commits
// only the damaged rectangles, all written to the compositor in one go once
// the handlers are done. While the window has no toplevel surface of a whole
// buffer scale to place them on, Qt paints.
class WaylandOutput final : public QObject, public ScreenOutput {
 public:
  // Null unless the compositor has subsurfaces, damage in buffer pixels and
  // shared memory.
  static std::unique_ptr<WaylandOutput> For(QWidget& view, const Picture& picture);
  ~WaylandOutput() override;
  void Show(const QRect& rect) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where the panes go; while it stays the same, so do they.
  struct Layout {
    void* Parent = nullptr;  // the window's wl_surface
    int BufferScale = 1;     // device pixels per unit of the surface's coordinates
    QPoint ContentOrigin;    // the window's pixel (0, 0) in its surface's coordinates
    ViewPlacement Placement;
    QRegion Shown;  // what the panes show, the view's own pixels
    friend bool operator==(const Layout&, const Layout&) = default;
  };

  WaylandOutput(QWidget& view, const Picture& picture, wl_display* display, wl_event_queue* queue,
                const WaylandGlobals& globals);
  std::optional<Layout> CurrentLayout() const;
  // New panes for `layout`, each showing all of its part; false if any
  // cannot be made.
  bool Build(const Layout& layout);
  // Back to Qt's painting, which must first catch up with what the panes showed.
  void DropPanes();
  void CommitPanes();
  void Flush();

  QWidget& view_;
  const Picture& picture_;
  wl_display* display_;
  wl_event_queue* queue_;
  WaylandGlobals globals_;
  Layout layout_;
  std::vector<std::unique_ptr<WaylandPane>> panes_;
  bool flushPending_ = false;
  // Tries again while the compositor holds every buffer of a pane.
  QTimer retry_;
};
