/*
 * Chooses, loads and fits the main window's picture. The picture comes from a slot chosen by the
 * image mode and month, or in mode 5 from the daily pick. pictureAction, given "表示" and "ﾏｽｸ",
 * decides whether it is loaded, cleared or kept. After a load the picture is fitted to the base
 * ratio when "比率" is on and neither "ｻｲｽﾞ" nor "最大" is, and the window can be resized around it.
 * All sizes are worked in twips, and the frame's size is the outer size minus the client size.
 */
#include "mainwin/core/layout.h"
#include "mainwin/widgets/main_window.h"

#include "core/settings_file.h"
#include "core/veldor1.h"
#include "pictures/daily_pick.h"
#include "pictures/picture_action.h"
#include "pictures/picture_fit.h"
#include "pictures/slot.h"
#include "platform/core/clock.h"
#include "platform/core/twips.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/services.h"

namespace mainwin {

// A slot of 0 or less means none; the callers then load an empty path.
qint16 Form1::selectSlot() const {
    return pictures::SelectPictureSlot(state_.ImageMode, state_.ViewMonth, services_.clock);
}

void Form1::ShowModePicture() {
    const pictures::PictureAction action =
        pictures::pictureAction(SSCheck[1]->value(), SSCheck[10]->value());
    if (action == pictures::PictureAction::Empty) {
        Image1->clearPicture();
        return;
    }
    if (action == pictures::PictureAction::Load) {
        const qint16 slot = selectSlot();
        state_.CurrentSlot = slot;
        const QString path = slot > 0 ? state_.ImagePaths[slot] : QString();
        // A picture that cannot be read leaves the previous one on screen.
        if (!Image1->loadPicture(path)) {
            return;
        }
        state_.CurrentPicturePath = path;
    } else {
        // On Keep the picture on screen stays, but no path is recorded as the current one.
        state_.CurrentPicturePath.clear();
    }
    fitRatioWhenFree();
}

void Form1::PickDailyPicture() {
    const QDate today(state_.TodayYear, state_.TodayMonth, state_.TodayDay);
    const pictures::DailyPick pick =
        pictures::PickDailyPicture(today, services_.dialogs, services_.random, services_.clock);
    if (pick.failed) {
        ++state_.FilesClosedCount; // a failed pick closes every open file, a browsed list too
    }
    if (pick.headerRead) {
        // The counts are taken whenever the pick's header was read, even when no picture was
        // drawn.
        state_.DailyTotal = pick.total;
        state_.DailyRemaining = pick.remaining;
        state_.DailyIndex = pick.index;
    }
    if (!pick.drawn) {
        return; // the picture on screen stays
    }
    state_.DailyPicturePath = pick.picture;
    const PictureShown shown = showPicture(pick.picture);
    // Masked leaves the box cleared and reports nothing; only an unreadable file is reported.
    if (shown == PictureShown::Masked) {
        return;
    }
    if (shown == PictureShown::Unreadable) {
        pictures::reportDailyPictureMissing(services_.dialogs);
        ++state_.FilesClosedCount;
        return;
    }
    state_.CurrentPicturePath = pick.picture;
    fitRatioWhenFree();
}

std::array<bool, 13> Form1::settingsChecks() const {
    std::array<bool, 13> checks{};
    // Entry i of the saved checks is the box numbered SettingsCheckOrder[i], not box i+1.
    for (std::size_t i = 0; i < checks.size(); ++i) {
        checks[i] = SSCheck[core::SettingsCheckOrder[i]]->value();
    }
    return checks;
}

void Form1::fitRatioWhenFree() {
    if (!SSCheck[2]->value() && !SSCheck[7]->value() && SSCheck[9]->value()) {
        FitPictureRatio();
    }
}

void Form1::FitPictureRatio() {
    const QSize own = Image1->pictureSizeTwips();
    // A picture with no size leaves the box as it is.
    if (own.isEmpty()) {
        return;
    }
    const QSize fitted =
        pictures::fittedToRatio(own, QSize(state_.BaseImageWidth, state_.BaseImageHeight));
    Image1->resizeTwips(fitted.width(), fitted.height());
}

void Form1::FitWindowToPicture() {
    // The frame height is the outer height minus the client height. Together with the design outer
    // size, the window's position and the largest allowed size, it gives the new outer size.
    const QSize outer = pictures::windowFittedToPicture(
        {Image1->geometryTwips(), outerHeightTwips() - clientHeightTwips(), designOuterSizeTwips(),
         QPoint(leftTwips(), topTwips()), QSize(state_.MaxFormWidth, state_.MaxFormHeight)});
    setOuterSizeTwips(outer.width(), outer.height());
}

QSize Form1::designOuterSizeTwips() const {
    // The base client size plus the frame on each axis.
    return {state_.BaseFormWidth + outerWidthTwips() - clientWidthTwips(),
            state_.BaseFormHeight + outerHeightTwips() - clientHeightTwips()};
}

void Form1::restoreDesignSize() {
    resize(platform::pixelSize(state_.BaseFormWidth, state_.BaseFormHeight));
}

void Form1::setOuterSizeTwips(int width, int height) {
    const int frameWidth = outerWidthTwips() - clientWidthTwips();
    const int frameHeight = outerHeightTwips() - clientHeightTwips();
    // Takes an outer size and resizes the client, so the frame comes off first. For example, an
    // outer width of 6000 with a frame of 120 gives a client width of 5880 twips.
    resize(platform::toPixels(width - frameWidth), platform::toPixels(height - frameHeight));
}

void Form1::sizeBoxClicked() {
    // Nothing changes while "表示" is off.
    if (!SSCheck[1]->value()) {
        return;
    }
    // When checked, the picture keeps its own size. When unchecked, it is stretched in the base
    // box and the window returns to its design size before the fit.
    if (SSCheck[2]->value()) {
        Image1->setStretch(false);
    } else {
        Image1->setStretch(true);
        Image1->resizeTwips(state_.BaseImageWidth, state_.BaseImageHeight);
        restoreDesignSize();
    }
    FitWindowToPicture();
    Image1->update();
}

void Form1::ratioBoxClicked() {
    // The ratio applies only while neither "ｻｲｽﾞ" nor "最大" sets the size.
    if (SSCheck[2]->value() || SSCheck[7]->value()) {
        return;
    }
    if (SSCheck[9]->value()) {
        FitPictureRatio();
    } else {
        Image1->resizeTwips(state_.BaseImageWidth, state_.BaseImageHeight);
    }
}

void Form1::largestBoxClicked() {
    // The picture moves to the overlay corner and the window fits around it before the left half
    // is hidden.
    if (SSCheck[7]->value()) {
        Image1->moveTwips(layout::OverlayImageCorner, layout::OverlayImageCorner);
        FitWindowToPicture();
        ShowOverlayLayout();
    } else {
        Image1->moveTwips(state_.BaseImageLeft, state_.BaseImageTop);
        restoreDesignSize();
        FitWindowToPicture();
    }
}

void Form1::showBoxClicked() {
    if (state_.ImageMode == 5) {
        // In mode 5 the window refits after a load, a clear or an unreadable file, but not when
        // the picture is kept.
        if (showPicture(state_.DailyPicturePath) != PictureShown::Kept) {
            FitWindowToPicture();
        }
        return;
    }
    // Other modes reload only when the chosen slot differs from the one shown.
    if (selectSlot() != state_.CurrentSlot) {
        ShowModePicture();
        FitWindowToPicture();
    }
}

Form1::PictureShown Form1::showPicture(const QString& path) {
    switch (pictures::pictureAction(SSCheck[1]->value(), SSCheck[10]->value())) {
    case pictures::PictureAction::Keep:
        return PictureShown::Kept;
    case pictures::PictureAction::Empty:
        Image1->clearPicture();
        return PictureShown::Masked;
    case pictures::PictureAction::Load:
        break;
    }
    // Loaded or Unreadable tells the caller whether to fit the picture or to report it missing.
    return Image1->loadPicture(path) ? PictureShown::Loaded : PictureShown::Unreadable;
}

} // namespace mainwin
