/*
 * Registers IPA families as substitutes for the face names the windows ask for, and builds fonts
 * from a face, a fractional point size and styles.
 */
#include "platform/widgets/fonts.h"

#include <QStringList>

namespace platform {

void installFontSubstitutions() {
    // Each list gives the Latin family name and then the Japanese one, so either spelling of the
    // installed family is found.
    const QStringList mincho{QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝")};
    const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")};
    const QStringList pGothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};
    QFont::insertSubstitutions(faces::Mincho, mincho);
    QFont::insertSubstitutions(faces::Gothic, gothic);
    QFont::insertSubstitutions(faces::PGothic, pGothic);
    // System is drawn with the same faces as the Gothic one.
    QFont::insertSubstitutions(faces::System, gothic);
}

QFont vbFont(const QString& face, double points, bool bold, bool italic) {
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace platform
