#pragma once

class QWidget;

// The help for the classroom (the controls, units and signs, pause and step,
// saving and opening the CSV, lesson ideas) in the program's language, in a
// window of its own. It is the user guide installed beside the program's
// other documents, built into the program.
void ShowHelp(QWidget* parent);
