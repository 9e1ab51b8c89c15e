/*
 * Builds the Qt font a preview draws text with and, from that font's metrics, the twips size of a
 * label box with a one-pixel border.
 */
#include "designer/widgets/text_measure.h"

#include "platform/core/twips.h"
#include "platform/widgets/fonts.h"

#include <QFontMetricsF>

#include <cmath>

namespace designer {

namespace {

constexpr int BorderPixels = 1;

} // namespace

QFont previewFont(const TextFont& font) {
    // An empty face falls back to the platform's PGothic face.
    const QString& face = font.face.isEmpty() ? platform::faces::PGothic : font.face;
    QFont qfont = platform::vbFont(face, font.points, font.bold, font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikeOut);
    return qfont;
}

QSize measureLabel(const QString& caption, const TextFont& font) {
    const QFontMetricsF metrics(previewFont(font));
    // The advance is rounded up to whole pixels before a border is added on each side, so an
    // advance of 40.2 gives 41 + 2 = 43 pixels before the twips conversion.
    const int width = int(std::ceil(metrics.horizontalAdvance(caption))) + 2 * BorderPixels;
    const int height = int(std::ceil(metrics.height())) + 2 * BorderPixels;
    return {platform::toTwips(width), platform::toTwips(height)};
}

} // namespace designer
