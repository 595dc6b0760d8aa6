#pragma once

#include <QString>

class QWidget;

// The README's parts for the classroom, "Using the program" and "For
// teachers" (units, levels, the diagram's scale, metres, the CSV, plotting
// and reproducing a run), shown in a window of their own. The README is
// installed beside the program's other documents, and built into it.
void ShowHelp(QWidget* parent);

// Those sections of a Markdown text: from each heading of the given level
// whose title starts with one of `titles` to the next heading of that level.
QString HelpSections(const QString& markdown);
