#pragma once

// Gives assistive technology the roles Qt cannot tell from a control's
// class: the main window is a window, the pictures are images whose
// descriptions are asked for when read, the panel is a pane, the announcer
// is a status bar with a notification. Safe to call more than once.
void InstallAccessibleRoles();
