#pragma once

#include "platform/core/font_choice.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {

// The font dialog: face, style, size, strikethrough, underline and colour, with a sample in
// Japanese and Latin. Every face offers the four styles, since the Japanese faces come in one
// style only and are drawn bold or slanted by the font engine; the size takes halves such as
// 10.5, the usual Japanese size.
class FontColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontColorDialog(const FontChoice& initial, QWidget* parent = nullptr);
    FontChoice choice() const;
    void setColor(VbColor color);

private:
    void buildLists(const FontChoice& initial);
    void pickColor();
    void showSample();

    QListWidget* faces_;
    QListWidget* styles_;
    QLineEdit* size_;
    QListWidget* sizes_;
    QCheckBox* strikeout_;
    QCheckBox* underline_;
    QPushButton* colorButton_;
    QLabel* sample_;
    VbColor color_;
    double initialSize_;
    QString initialFace_;
    QString listedFace_;
};

} // namespace platform
