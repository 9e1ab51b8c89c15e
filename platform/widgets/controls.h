#pragma once

#include "platform/core/twips.h"
#include "platform/widgets/vbcolor_qt.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Stand-ins for the 3D controls the windows are built from. Places and sizes are set in twips
// with place(); value changes raise Click whether the user or the program made them, as the
// windows' handlers expect.
namespace platform {

// "Name(Index)", the objectName of a member of a control array.
QString arrayName(const QString& name, int index);

// Shared by every control: place and size in twips, and the two colours.
template <class Base> class VbControl : public Base {
public:
    using Base::Base;
    using Base::move;
    void place(int left, int top, int width, int height);
    void moveTwips(int left, int top);
    // QWidget::move(int, int) takes pixels; a control is moved in twips with moveTwips().
    void move(int, int) = delete;
    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;
    void setForeColor(VbColor c);
    void setBackColor(VbColor c);
    VbColor foreColor() const { return fore_; }
    VbColor backColor() const { return back_; }

protected:
    void applyColors();

private:
    VbColor fore_ = colors::Black;
    VbColor back_ = colors::Grey;
};

template <class Base> void VbControl<Base>::place(int left, int top, int width, int height) {
    Base::setGeometry(pixelRect(left, top, width, height));
}
template <class Base> void VbControl<Base>::moveTwips(int left, int top) {
    Base::move(pixelPoint(left, top));
}
template <class Base> int VbControl<Base>::leftTwips() const {
    return toTwips(Base::x());
}
template <class Base> int VbControl<Base>::topTwips() const {
    return toTwips(Base::y());
}
template <class Base> int VbControl<Base>::widthTwips() const {
    return toTwips(Base::width());
}
template <class Base> int VbControl<Base>::heightTwips() const {
    return toTwips(Base::height());
}
template <class Base> void VbControl<Base>::setForeColor(VbColor c) {
    fore_ = c;
    applyColors();
}
template <class Base> void VbControl<Base>::setBackColor(VbColor c) {
    back_ = c;
    applyColors();
}
// The palette carries both colours so every style paints them; the background is filled
// because 3D controls are opaque.
template <class Base> void VbControl<Base>::applyColors() {
    QPalette palette = Base::palette();
    const QColor fore = toQColor(fore_);
    const QColor back = toQColor(back_);
    // Disabled text keeps the style's grey, as a disabled 3D control shows it.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, fore);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, back);
    Base::setPalette(palette);
    Base::setAutoFillBackground(true);
}

class SSCommand : public VbControl<QPushButton> {
    Q_OBJECT
public:
    explicit SSCommand(const QString& caption, QWidget* parent = nullptr);
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
signals:
    void Click();
};

class SSCheck : public VbControl<QCheckBox> {
    Q_OBJECT
public:
    explicit SSCheck(const QString& caption, QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    // Raises Click when the value changes.
    void setValue(bool checked) { setChecked(checked); }
signals:
    void Click();
    // Any mouse button pressed on the box: Qt::LeftButton, Qt::RightButton, ...
    void MouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class SSOption : public VbControl<QRadioButton> {
    Q_OBJECT
public:
    explicit SSOption(const QString& caption, QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
signals:
    // Raised when the option becomes the chosen one.
    void Click();
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A raised 3D panel with a centred caption.
class SSPanel : public VbControl<QLabel> {
    Q_OBJECT
public:
    explicit SSPanel(const QString& caption = {}, QWidget* parent = nullptr);
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
signals:
    void Click();
    void DblClick();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// A sunken 3D frame that holds other controls; an optional caption.
class SSFrame : public VbControl<QFrame> {
    Q_OBJECT
public:
    explicit SSFrame(const QString& caption = {}, QWidget* parent = nullptr);
    QString caption() const { return caption_; }
signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
};

} // namespace platform
