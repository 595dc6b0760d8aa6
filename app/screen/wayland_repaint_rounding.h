#pragma once

#include <QObject>

class QWidget;

// On Wayland, Qt clears what it is about to repaint to transparent in whole
// units of the window surface's coordinates, but the widgets paint whole
// device pixels. On an output of scale 2 or more, at a scale factor that is
// not whole in units, the device rows and columns between a repaint's edge
// and the edge of its unit would stay cleared, and show black. So would the
// edge of a control that paints all its area and is left out of a repaint
// beside it. Before each repaint of the window this rounds it out to edges
// that are at once a unit's and a device pixel's, and repaints every control
// within: then Qt clears exactly what it paints.
class WaylandRepaintRounding final : public QObject {
 public:
  // Watches `window`'s repaints; the object belongs to it.
  explicit WaylandRepaintRounding(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RoundOutPendingRepaint();

  QWidget& window_;
};
