#pragma once

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace core {
struct Veldor1;
}
namespace platform {
struct Services;
class WindowRegistry;
} // namespace platform

namespace views {

// Form3: the diary window.
// The diary window "日記": the text of one day of the shown month, saved to the month file
// with "登録" or dropped with "中止". Any unloading sets DiaryWindowState to -1. A change of
// the calendar choices names the day anew; the text being written stays as it is.
class Form3 : public platform::Form {
    Q_OBJECT
public:
    Form3(core::Veldor1& state, platform::Services& services, platform::WindowRegistry& windows);

    // Shows the day of SelectedCell; an edit of the day shown before is dropped.
    void OpenDiary();

    platform::SSFrame* SSFrame1;
    platform::SSPanel* SSPanel1;
    QLineEdit* Text2;
    QPlainTextEdit* Text1;
    platform::SSCommand* SSCommand1;
    platform::SSCommand* SSCommand2;

signals:
    // The day's text is in the month file, DiaryTexts and DiaryMarks; raised just before the
    // window unloads itself.
    void DiarySaved();

protected:
    void Load() override;

private:
    void buildControls();
    void saveClicked();
    // Names the open day's holiday under the rules in force, leaving the text as it is.
    void showHolidayName();
    // The caption: "日記", with the open day's lunisolar date and 六曜 while the almanac is
    // shown.
    void showCaption();

    core::Veldor1& state_;
    platform::Services& services_;
    platform::WindowRegistry& windows_;
    // The day shown, kept so that a save goes to that day even if SelectedCell moved on.
    int day_ = 0;
};

} // namespace views
