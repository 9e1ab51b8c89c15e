#pragma once

#include "platform/font_choice.h"

#include <QDialog>

class QCheckBox;
class QFontDialog;
class QPushButton;

namespace platform {

// The font dialog with a colour choice beside the face, size and effects, since Qt's font
// dialog has no colour of its own. Bold and italic have boxes of their own as well: the Japanese
// faces come in one style only, drawn bold or slanted by the font engine, so a style list alone
// could never offer them.
class FontColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontColorDialog(const FontChoice& initial, QWidget* parent = nullptr);
    FontChoice choice() const;
    void setColor(VbColor color);

private:
    void pickColor();
    void followStyleList(const QFont& font);

    QFontDialog* fonts_;
    QPushButton* colorButton_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    VbColor color_;
    QFont shown_;
    QString initialFace_;
    QString listedFace_;
};

} // namespace platform
