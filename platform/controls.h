#pragma once

#include "platform/vbcolor.h"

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
    void place(int left, int top, int width, int height);
    void move(int left, int top);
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

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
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
