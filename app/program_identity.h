#pragma once

// Gives the program the names its desktop entry expects: the window class
// (WM_CLASS, matched by StartupWMClass) and, under Wayland, the app id. Without
// it both would follow the name the program was started under. Call before
// the application object exists.
void SetProgramIdentity();
