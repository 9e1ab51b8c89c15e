/*
 * Runs a font dialog that starts from a FontChoice and gives one back. The constructor fills the
 * face, style and size lists through buildLists, then connects every control to showSample, which
 * rebuilds the choice with choice() and applies it to the sample label. choice() reads the
 * controls back. If the face list is still on the face the dialog opened on, it returns the name
 * it was given. If the size field cannot be read, it returns the starting size. The colour is held
 * in color_ and changed through setColor, which refreshes the swatch and the sample.
 */
#include "platform/widgets/font_color_dialog.h"

#include "platform/widgets/font_choice_qt.h"
#include "platform/widgets/vbcolor_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {

// Listed in this order, so that the row is bold * 2 + italic.
const QStringList StyleNames{QStringLiteral("標準"), QStringLiteral("斜体"), QStringLiteral("太字"),
                             QStringLiteral("太字 斜体")};
// The sizes offered in the list; the field beside it also takes any other size the validator
// allows.
const QList<double> ListedSizes{8, 9, 10, 10.5, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// A face the list does not hold by its own name (ＭＳ ゴシック stands for IPAGothic here) is
// shown as the face it is drawn with, so the list starts on it rather than on the first face.
QString listedFace(const FontChoice& initial) {
    // The family QFontInfo reports as actually drawn when the initial choice is applied over the
    // application font, so a substituted name resolves to the family behind it.
    return QFontInfo(applyFontChoice(initial, QApplication::font())).family();
}

QString sizeText(double size) {
    // Four significant digits: 10.5 gives "10.5" and 12 gives "12", so the list entries and the
    // field text compare equal in findItems.
    return QString::number(size, 'g', 4);
}

QListWidget* list(const QString& name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    return l;
}

// The label's buddy takes the focus for its & mnemonic; `below` is optional and is added under the
// buddy.
QWidget* labelled(const QString& caption, QWidget* buddy, QWidget* below, QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* label = new QLabel(caption, column);
    label->setBuddy(buddy);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(buddy);
    if (below)
        layout->addWidget(below);
    return column;
}

} // namespace

FontColorDialog::FontColorDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), faces_(list(QStringLiteral("faces"), this)),
      styles_(list(QStringLiteral("styles"), this)), size_(new QLineEdit(this)),
      sizes_(list(QStringLiteral("sizes"), this)),
      strikeout_(new QCheckBox(QStringLiteral("取り消し線(&K)"), this)),
      underline_(new QCheckBox(QStringLiteral("下線(&U)"), this)),
      colorButton_(new QPushButton(this)), sample_(new QLabel(this)), color_(initial.color),
      initialSize_(initial.size), initialFace_(initial.name), listedFace_(listedFace(initial)) {
    setWindowTitle(QStringLiteral("フォント"));
    size_->setObjectName(QStringLiteral("size"));
    // From 1 to 999 with one decimal. The C locale makes '.' the decimal separator whatever the
    // system locale, matching the QLocale::c() parse in choice().
    auto* validator = new QDoubleValidator(1, 999, 1, size_);
    validator->setLocale(QLocale::c());
    validator->setNotation(QDoubleValidator::StandardNotation);
    size_->setValidator(validator);
    strikeout_->setObjectName(QStringLiteral("strikeout"));
    underline_->setObjectName(QStringLiteral("underline"));
    colorButton_->setObjectName(QStringLiteral("color"));
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setText(QStringLiteral("あア亜 Aa 123"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumHeight(60);
    sample_->setFrameShape(QFrame::StyledPanel);
    // The lists and check boxes are filled before any signal is connected, so setting their
    // current items calls no showSample on a half-built dialog.
    buildLists(initial);
    strikeout_->setChecked(initial.strikethrough);
    underline_->setChecked(initial.underline);

    auto* lists = new QHBoxLayout;
    lists->addWidget(labelled(QStringLiteral("フォント名(&F):"), faces_, nullptr, this), 5);
    lists->addWidget(labelled(QStringLiteral("スタイル(&Y):"), styles_, nullptr, this), 3);
    lists->addWidget(labelled(QStringLiteral("サイズ(&S):"), size_, sizes_, this), 2);
    auto* label = new QLabel(QStringLiteral("色(&C):"), this);
    label->setBuddy(colorButton_);
    auto* effects = new QHBoxLayout;
    effects->addWidget(strikeout_);
    effects->addWidget(underline_);
    effects->addWidget(label);
    effects->addWidget(colorButton_);
    effects->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(effects);
    layout->addWidget(sample_);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(colorButton_, &QPushButton::clicked, this, &FontColorDialog::pickColor);
    // Picking a listed size writes its text into the field, whose textChanged then redraws the
    // sample; typing in the field does not move the list.
    connect(sizes_, &QListWidget::currentTextChanged, size_, &QLineEdit::setText);
    connect(faces_, &QListWidget::currentRowChanged, this, &FontColorDialog::showSample);
    connect(styles_, &QListWidget::currentRowChanged, this, &FontColorDialog::showSample);
    connect(size_, &QLineEdit::textChanged, this, &FontColorDialog::showSample);
    connect(strikeout_, &QCheckBox::toggled, this, &FontColorDialog::showSample);
    connect(underline_, &QCheckBox::toggled, this, &FontColorDialog::showSample);
    // Sets the swatch and draws the sample once everything is built.
    setColor(color_);
    showSample();
}

// Each list opens on what the font has: its face, its style and its size.
void FontColorDialog::buildLists(const FontChoice& initial) {
    faces_->addItems(QFontDatabase::families());
    // A face not found leaves no current item, and choice() then falls back to the name the dialog
    // was given.
    const QList<QListWidgetItem*> face = faces_->findItems(listedFace_, Qt::MatchExactly);
    if (!face.isEmpty())
        faces_->setCurrentItem(face.first());
    styles_->addItems(StyleNames);
    // Row is bold * 2 + italic; for example, bold and italic gives 2 + 1 = 3, "太字 斜体".
    styles_->setCurrentRow((initial.bold ? 2 : 0) + (initial.italic ? 1 : 0));
    for (double s : ListedSizes)
        sizes_->addItem(sizeText(s));
    const QList<QListWidgetItem*> size =
        sizes_->findItems(sizeText(initial.size), Qt::MatchExactly);
    if (!size.isEmpty())
        sizes_->setCurrentItem(size.first());
    size_->setText(sizeText(initial.size));
}

FontChoice FontColorDialog::choice() const {
    FontChoice choice;
    const QString face = faces_->currentItem() ? faces_->currentItem()->text() : QString();
    // The face the dialog started on keeps the name it was given.
    choice.name = face.isEmpty() || face == listedFace_ ? initialFace_ : face;
    bool ok = false;
    const double size = QLocale::c().toDouble(size_->text(), &ok);
    // Text the validator lets stand while editing, such as an empty field, does not parse or is
    // not above zero, so the starting size is kept.
    choice.size = ok && size > 0 ? size : initialSize_;
    // With no current row (-1), -1 >= 2 is false and -1 % 2 is -1, so neither bold nor italic is
    // set.
    choice.bold = styles_->currentRow() >= 2;
    choice.italic = styles_->currentRow() % 2 == 1;
    choice.strikethrough = strikeout_->isChecked();
    choice.underline = underline_->isChecked();
    choice.color = color_;
    return choice;
}

void FontColorDialog::showSample() {
    // The face, size and styles go through the font; the colour goes through the palette's
    // WindowText.
    sample_->setFont(applyFontChoice(choice(), QApplication::font()));
    QPalette p = sample_->palette();
    p.setColor(QPalette::WindowText, toQColor(color_));
    sample_->setPalette(p);
}

// The button shows the colour as a swatch.
void FontColorDialog::setColor(VbColor color) {
    color_ = color;
    QPixmap swatch(32, 14);
    swatch.fill(toQColor(color));
    colorButton_->setIcon(QIcon(swatch));
    colorButton_->setIconSize(swatch.size());
    showSample();
}

void FontColorDialog::pickColor() {
    // getColor gives an invalid colour when cancelled, which leaves the current colour as it was.
    const QColor chosen = QColorDialog::getColor(toQColor(color_), this);
    if (chosen.isValid())
        setColor(fromQColor(chosen));
}

} // namespace platform
