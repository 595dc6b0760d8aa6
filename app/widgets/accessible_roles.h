#pragma once

// Gives assistive technology the roles Qt cannot tell from a control's
// class: the main window is a window, the pictures are images, the panel is
// a pane. Safe to call more than once.
void InstallAccessibleRoles();
