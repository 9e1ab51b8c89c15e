#include "platform/widgets/controls.h"

#include <QProxyStyle>
#include <QStyleFactory>

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace platform {
namespace {

bool isLeftClickInside(const QWidget& w, const QMouseEvent& e) {
    return e.button() == Qt::LeftButton && w.rect().contains(e.position().toPoint());
}

// Light and dark edges worked out from the control's own back colour.
QPalette bevelPalette(VbColor back) {
    return QPalette(toQColor(back));
}

} // namespace

QString arrayName(const QString& name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

SSCommand::SSCommand(const QString& caption, QWidget* parent) : VbControl(caption, parent) {
    applyColors();
    connect(this, &QPushButton::clicked, this, &SSCommand::Click);
}

namespace {

// The 3D check and option boxes have a small indicator close to the caption, so that two
// Japanese characters fit in their narrow design width.
class CompactIndicatorStyle : public QProxyStyle {
public:
    CompactIndicatorStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 11;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return 2;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QStyle* compactIndicatorStyle() {
    static CompactIndicatorStyle* style = new CompactIndicatorStyle;
    return style;
}

} // namespace

SSCheck::SSCheck(const QString& caption, QWidget* parent) : VbControl(caption, parent) {
    setStyle(compactIndicatorStyle());
    applyColors();
    // toggled covers both the user's clicks and setValue, and only real changes.
    connect(this, &QCheckBox::toggled, this, &SSCheck::Click);
}

void SSCheck::mousePressEvent(QMouseEvent* e) {
    QPointer<SSCheck> alive(this);
    emit MouseDown(e->button());
    // Only the left button presses the box; the others are left to MouseDown handlers.
    if (alive)
        QCheckBox::mousePressEvent(e);
}

SSOption::SSOption(const QString& caption, QWidget* parent) : VbControl(caption, parent) {
    setStyle(compactIndicatorStyle());
    applyColors();
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit Click();
    });
}

void SSOption::mouseDoubleClickEvent(QMouseEvent* e) {
    QRadioButton::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit DblClick();
}

SSPanel::SSPanel(const QString& caption, QWidget* parent) : VbControl(caption, parent) {
    setAlignment(Qt::AlignCenter);
    setMargin(1);
    applyColors();
}

void SSPanel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (isLeftClickInside(*this, *e))
        emit Click();
}

void SSPanel::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit DblClick();
}

void SSPanel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), bevelPalette(backColor()), false, 1);
}

SSFrame::SSFrame(const QString& caption, QWidget* parent) : VbControl(parent), caption_(caption) {
    applyColors();
}

void SSFrame::mouseReleaseEvent(QMouseEvent* e) {
    QFrame::mouseReleaseEvent(e);
    if (isLeftClickInside(*this, *e))
        emit Click();
}

// An etched edge (sunken line beside a raised one) with the caption over its top edge.
void SSFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    const QRect edge = rect().adjusted(0, top, 0, 0);
    qDrawShadeRect(&painter, edge, bevelPalette(backColor()), true, 1, 0);
    if (caption_.isEmpty())
        return;
    const int indent = metrics.averageCharWidth();
    QRect text = metrics.boundingRect(caption_).adjusted(-2, 0, 2, 0);
    text.moveTopLeft({indent, 0});
    painter.fillRect(text, toQColor(backColor()));
    painter.setPen(toQColor(foreColor()));
    painter.drawText(text, Qt::AlignCenter, caption_);
}

} // namespace platform
