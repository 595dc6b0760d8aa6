#pragma once

// Gives assistive technology the roles Qt cannot tell from a control's
// class: the pictures are images. Safe to call more than once.
void InstallAccessibleRoles();
