#include "platform/widgets/vbcolor_qt.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {
namespace {

constexpr quint32 SystemColorFlag = 0x80000000u;

// Windows system colour indices mapped to the palette roles that play the same part.
// COLOR_WINDOW is the white background of documents and text boxes: Qt's Base.
QPalette::ColorRole systemRole(quint32 index) {
    switch (index) {
    case 0x05:
        return QPalette::Base; // window background
    case 0x08:
        return QPalette::Text; // window text
    case 0x04:
        return QPalette::Window; // menu
    case 0x07:
        return QPalette::WindowText; // menu text
    case 0x0D:
        return QPalette::Highlight; // selection
    case 0x0E:
        return QPalette::HighlightedText; // selected text
    case 0x0F:
        return QPalette::Button; // 3D face
    case 0x10:
        return QPalette::Dark; // 3D shadow
    case 0x12:
        return QPalette::ButtonText; // button text
    case 0x14:
        return QPalette::Light; // 3D highlight
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor toQColor(VbColor color) {
    const quint32 value = color.value();
    if (value & SystemColorFlag)
        return QGuiApplication::palette().color(systemRole(value & 0xFFu));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

VbColor fromQColor(const QColor& c) {
    return VbColor(quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16);
}

} // namespace platform
