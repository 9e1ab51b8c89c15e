#pragma once

#include <QtGlobal>

namespace core {

// The screen's size class and the main window's places measured for it at start-up.
struct ScreenMetrics {
    qint16 ScreenClass = 0;
    qint32 MaxFormHeight = 0;
    qint32 MaxFormWidth = 0;
    qint16 BaseFormHeight = 0;
    qint16 BaseFormWidth = 0;
    qint16 BaseImageHeight = 0;
    qint16 BaseImageWidth = 0;
    qint16 BaseImageTop = 0;
    qint16 BaseImageLeft = 0;
    float HideCheckTop = 0;
    qint16 HideCheckLeft = 0;
    qint16 ScreenPixelsX = 0;
    qint16 ScreenPixelsY = 0;
};

} // namespace core
