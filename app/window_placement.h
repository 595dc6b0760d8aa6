#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given outer size opens: at `wanted` when it lies
// there wholly inside `available`, otherwise moved just far enough to lie
// inside it. A window wider or taller than the area keeps its left or top
// edge on the area's edge, so its title bar and first controls stay in view.
QPoint WindowPosition(QSize outerSize, QRect available, QPoint wanted);
