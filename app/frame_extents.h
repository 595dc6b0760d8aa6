#pragma once

#include <QMargins>
#include <QWindow>
#include <optional>

// The frame the X window manager will put around `window`, in the window's
// logical pixels, asked for before the window is mapped, so that its first
// position can already count the frame in. None when the display is not X,
// the window manager does not offer to tell, or does not answer in time.
std::optional<QMargins> FrameExtentsBeforeMapping(const QWindow& window);
