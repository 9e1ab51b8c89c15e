#pragma once

#include "designer/widgets/colour_size_dialog.h"
#include "designer/widgets/designer_registration.h"
#include "designer/widgets/designer_window.h"
#include "platform/widgets/fonts.h"
#include "tests/support/harness.h"
#include "views/widgets/picture_host.h"
#include "views/widgets/settings_dialog.h"

#include <QImage>
#include <QTest>

namespace testing {

// The main window as the picture settings dialog sees it; nothing to do here.
struct StillHost final : views::PictureHost {
    void ShowModePicture() override {}
    void FitWindowToPicture() override {}
    void PickDailyPicture() override {}
    std::array<bool, 13> settingsChecks() const override { return {}; }
};

// The main window showing December 2026, its picture settings dialog open, and the designer
// ready to open from it. Slot 12 (December) and slot 13 (spring) hold pictures of 600 x 400
// and 300 x 600 pixels.
struct DesignerWorld {
    Harness h;
    StillHost host;
    platform::DriveTable drives{{{'A', h.current.path() + QLatin1Char('/')}}};
    views::Form2* dialog = nullptr;

    DesignerWorld() {
        platform::installFontSubstitutions();
        h.state.ViewYear = 2026;
        h.state.ViewMonth = 12;
        h.state.ImagePaths[12] = picture(QStringLiteral("december.jpg"), QSize(600, 400));
        h.state.ImagePaths[13] = picture(QStringLiteral("spring.bmp"), QSize(300, 600));
        h.windows->define<views::Form2>([this] {
            auto* form = new views::Form2(h.state, h.services, *h.windows, host, drives);
            designer::openDesignerFrom(*form, *h.windows);
            return form;
        });
        designer::defineDesignerWindows(*h.windows, h.state, h.services);
        dialog = h.windows->show<views::Form2>();
    }

    QString picture(const QString& name, QSize size) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = h.path(name);
        return image.save(path) ? path : QString();
    }

    // "作成" pressed in the dialog.
    designer::Form8* open() {
        QTest::mouseClick(dialog->SSCommand5, Qt::LeftButton);
        return h.windows->find<designer::Form8>();
    }
    // The designer opened, the dialog's list at `slot` (0: no entry) and "表示" pressed.
    designer::Form8* shown(int slot) {
        designer::Form8* w = open();
        dialog->List1->setCurrentRow(slot - 1);
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        return w;
    }
};

} // namespace testing
