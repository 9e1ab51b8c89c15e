#include "apps/veldor/veldor_program.h"

#include "mainwin/form1.h"
#include "platform/fonts.h"
#include "views/form3.h"
#include "views/form7.h"

#include <QApplication>

VeldorProgram::VeldorProgram() {
    platform::installFontSubstitutions();
    windows_.define<mainwin::Form1>([this] {
        auto* form = new mainwin::Form1(state_, services_, windows_);
        QObject::connect(form, &mainwin::Form1::EndProgram, form, [this] {
            windows_.unloadAll();
            QApplication::quit();
        });
        return form;
    });
    windows_.define<views::Form3>([this] { return new views::Form3(state_, services_, windows_); });
    windows_.define<views::Form7>([this] { return new views::Form7(state_); });
}

mainwin::Form1* VeldorProgram::start() {
    return windows_.show<mainwin::Form1>();
}
