#pragma once

#include <QtGlobal>

class QWindow;

// Whether Qt runs on X11 with a live connection (under offscreen Qt still claims an
// X11 interface, with a null connection).
bool HasX11Connection();

// Keeps a window out of taskbars and pagers. Call before the window is first shown.
void SetSkipTaskbarAndPager(QWindow* window);
