#pragma once

class QWidget;

// Ends the process when the window has painted its first frame, printing the peak resident
// memory ("rss_kb N") so the start-up benchmark can compare programs.
void quitOnFirstPaint(QWidget& window);
