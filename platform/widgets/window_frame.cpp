/*
 * Builds a top-level window's flags from the chosen title-bar buttons, always removing maximise,
 * and marks fixed-size windows with a flag that isFixedSize reads back.
 */
#include "platform/widgets/window_frame.h"

namespace platform {

void setWindowFrame(QWidget& window, Sizing sizing, Qt::WindowFlags buttons,
                    Qt::WindowFlags extra) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            (buttons & ~Qt::WindowMaximizeButtonHint) | extra;
    if (sizing == Sizing::Fixed)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    window.setWindowFlags(flags);
    // The current size is pinned as both minimum and maximum.
    if (sizing == Sizing::Fixed)
        window.setFixedSize(window.size());
}

bool isFixedSize(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

} // namespace platform
