#include "app/screen/wayland_repaint_rounding.h"

#include <QtWidgets/private/qwidget_p.h>
#include <QtWidgets/private/qwidgetrepaintmanager_p.h>
#include <qpa/qplatformwindow.h>

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace {

// Whether the window pixels' edge `edge` lies, at `scale`, nearer to a
// unit's edge than half a device pixel: then Qt's clearing and its painting
// both round it to that same device edge.
bool OnUnitEdge(int edge, double scale, int bufferScale) {
  const double device = edge * scale;
  return std::abs(device - bufferScale * std::round(device / bufferScale)) < 0.5;
}

int EdgeDown(int edge, double scale, int bufferScale) {
  while (edge > 0 && !OnUnitEdge(edge, scale, bufferScale)) --edge;
  return edge;
}

int EdgeUp(int edge, int limit, double scale, int bufferScale) {
  while (edge < limit && !OnUnitEdge(edge, scale, bufferScale)) ++edge;
  return edge;
}

// `region` (window pixels) grown to the nearest such edges within a window
// of `size`.
QRegion RoundedOut(const QRegion& region, QSize size, double scale, int bufferScale) {
  QRegion rounded;
  for (const QRect& rect : region) {
    const int left = EdgeDown(rect.left(), scale, bufferScale);
    const int top = EdgeDown(rect.top(), scale, bufferScale);
    const int right = EdgeUp(rect.left() + rect.width(), size.width(), scale, bufferScale);
    const int bottom = EdgeUp(rect.top() + rect.height(), size.height(), scale, bufferScale);
    rounded += QRect(left, top, right - left, bottom - top);
  }
  return rounded;
}

}  // namespace

WaylandRepaintRounding::WaylandRepaintRounding(QWidget& window) : QObject(&window), window_(window) {
  window_.installEventFilter(this);
}

bool WaylandRepaintRounding::eventFilter(QObject* watched, QEvent* event) {
  // Qt repaints on this event, with what its controls marked since the last.
  if (watched == &window_ && event->type() == QEvent::UpdateRequest) RoundOutPendingRepaint();
  return QObject::eventFilter(watched, event);
}

void WaylandRepaintRounding::RoundOutPendingRepaint() {
  const QWindow* native = window_.windowHandle();
  if (native == nullptr || native->handle() == nullptr) return;
  const double bufferScale = native->handle()->devicePixelRatio();
  const double scale = native->devicePixelRatio();
  if (bufferScale < 2 || bufferScale != std::floor(bufferScale)) return;
  // Whole in units: every edge is a unit's.
  if (scale / bufferScale == std::floor(scale / bufferScale)) return;
  QWidgetRepaintManager* repaints = QWidgetPrivate::get(&window_)->maybeRepaintManager();
  if (repaints == nullptr) return;
  QRegion pending = repaints->dirtyRegion();
  for (QWidget* widget : repaints->dirtyWidgetList())
    pending += QWidgetPrivate::get(widget)->dirty.translated(widget->mapTo(&window_, QPoint(0, 0)));
  pending &= window_.rect();
  if (pending.isEmpty()) return;
  // As a repaint of the window's whole contents there, each control within
  // paints its part, also one that would otherwise be left out as covered.
  repaints->markDirty(RoundedOut(pending, window_.size(), scale, static_cast<int>(bufferScale)), &window_,
                      QWidgetRepaintManager::UpdateLater, QWidgetRepaintManager::BufferInvalid);
}
