#include "platform/font_color_dialog.h"

#include "platform/vbcolor_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {

// A face the list does not hold by its own name (ＭＳ ゴシック stands for IPAGothic here) is
// shown as the face it is drawn with, so the list starts on it rather than on the first face.
QFont listedFont(const FontChoice& initial) {
    QFont font = initial.applyTo(QApplication::font());
    font.setFamily(QFontInfo(font).family());
    return font;
}

} // namespace

FontColorDialog::FontColorDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), fonts_(new QFontDialog(listedFont(initial), this)),
      colorButton_(new QPushButton(this)), bold_(new QCheckBox(QStringLiteral("太字(&B)"), this)),
      italic_(new QCheckBox(QStringLiteral("斜体(&I)"), this)), color_(initial.color),
      shown_(fonts_->currentFont()), initialFace_(initial.name), listedFace_(shown_.family()) {
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setSizeGripEnabled(false);
    fonts_->setVisible(true);
    // Escape or Enter inside the embedded dialog ends this one, not just the embedded part.
    connect(fonts_, &QDialog::accepted, this, &QDialog::accept);
    connect(fonts_, &QDialog::rejected, this, &QDialog::reject);
    setWindowTitle(fonts_->windowTitle());
    bold_->setChecked(initial.bold);
    italic_->setChecked(initial.italic);
    connect(fonts_, &QFontDialog::currentFontChanged, this, &FontColorDialog::followStyleList);

    auto* label = new QLabel(QStringLiteral("色(&C):"), this);
    label->setBuddy(colorButton_);
    colorButton_->setObjectName(QStringLiteral("color"));
    connect(colorButton_, &QPushButton::clicked, this, &FontColorDialog::pickColor);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(label);
    colorRow->addWidget(colorButton_);
    colorRow->addWidget(bold_);
    colorRow->addWidget(italic_);
    colorRow->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
    setColor(color_);
}

FontChoice FontColorDialog::choice() const {
    FontChoice choice = FontChoice::fromQFont(fonts_->currentFont(), color_);
    // The face the dialog started on keeps the name it was given.
    if (!initialFace_.isEmpty() && choice.name == listedFace_)
        choice.name = initialFace_;
    choice.bold = bold_->isChecked();
    choice.italic = italic_->isChecked();
    return choice;
}

// A style picked in the list (Bold, Italic, ...) sets both boxes. A new face or size keeps
// them: the list then shows whatever style the new face has, which is not the user's pick.
void FontColorDialog::followStyleList(const QFont& font) {
    const bool sameFace =
        font.family() == shown_.family() && font.pointSizeF() == shown_.pointSizeF();
    const bool newStyle = font.bold() != shown_.bold() || font.italic() != shown_.italic();
    if (sameFace && newStyle) {
        bold_->setChecked(font.bold());
        italic_->setChecked(font.italic());
    }
    shown_ = font;
}

// The button shows the colour as a swatch.
void FontColorDialog::setColor(VbColor color) {
    color_ = color;
    QPixmap swatch(32, 14);
    swatch.fill(toQColor(color));
    colorButton_->setIcon(QIcon(swatch));
    colorButton_->setIconSize(swatch.size());
}

void FontColorDialog::pickColor() {
    const QColor chosen = QColorDialog::getColor(toQColor(color_), this);
    if (chosen.isValid())
        setColor(fromQColor(chosen));
}

} // namespace platform
