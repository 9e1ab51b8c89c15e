/*
 * Loads the pictures the main window shows into Image1 and sizes both the picture and the window
 * around it. ShowModePicture loads the slot that SelectPictureSlot picks from the image mode and
 * viewed month, and PickDailyPicture loads the daily pick. Both honour SSCheck[1] (show) and
 * SSCheck[10] (mask), and both end with fitRatioWhenFree. SSCheck[2], SSCheck[7] (最大) and
 * SSCheck[9] decide how Image1 is sized. FitWindowToPicture then fits the window within state_'s
 * MaxFormWidth and MaxFormHeight.
 */
#include "mainwin/form1.h"
#include "mainwin/layout.h"

#include "core/settings_file.h"
#include "core/veldor1.h"
#include "pictures/daily_pick.h"
#include "pictures/slot.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/twips.h"

namespace mainwin {

namespace {
constexpr int MinimumFittedWidth = 4000;
} // namespace

qint16 Form1::selectSlot() const {
    return pictures::SelectPictureSlot(state_.ImageMode, state_.ViewMonth, services_.clock);
}

void Form1::ShowModePicture() {
    if (SSCheck[1]->value()) {
        if (SSCheck[10]->value()) {
            Image1->clearPicture(); // "ﾏｽｸ" blanks every picture load
            return;
        }
        // A slot of 0 or less yields an empty path.
        const qint16 slot = selectSlot();
        // The slot is recorded even if the load fails, so showBoxClicked compares against the slot
        // last chosen, not the one last shown.
        state_.CurrentSlot = slot;
        const QString path = slot > 0 ? state_.ImagePaths[slot] : QString();
        // A picture that cannot be read leaves the previous one on screen.
        if (!Image1->loadPicture(path)) {
            return;
        }
        state_.CurrentPicturePath = path;
    } else {
        // With the show box off, only the path is forgotten and Image1 is not cleared.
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
    // The counts are stored whenever the header was read, even if no picture was drawn.
    if (pick.headerRead) {
        state_.DailyTotal = pick.total;
        state_.DailyRemaining = pick.remaining;
        state_.DailyIndex = pick.index;
    }
    if (!pick.drawn) {
        return; // the picture on screen stays
    }
    state_.DailyPicturePath = pick.picture;
    // With the show box off, the pick becomes the current path without being loaded.
    if (SSCheck[1]->value()) {
        if (SSCheck[10]->value()) {
            Image1->clearPicture();
            return;
        }
        // A missing picture is reported and closes open files like a failed pick. DailyPicturePath
        // already holds the new path, but CurrentPicturePath keeps the old one.
        if (!Image1->loadPicture(pick.picture)) {
            pictures::reportDailyPictureMissing(services_.dialogs);
            ++state_.FilesClosedCount;
            return;
        }
    }
    state_.CurrentPicturePath = pick.picture;
    fitRatioWhenFree();
}

std::array<bool, 13> Form1::settingsChecks() const {
    std::array<bool, 13> checks{};
    for (std::size_t i = 0; i < checks.size(); ++i) {
        // Position i holds box SettingsCheckOrder[i], the order in which the settings file keeps
        // its 13 flags.
        checks[i] = SSCheck[core::SettingsCheckOrder[i]]->value();
    }
    return checks;
}

void Form1::fitRatioWhenFree() {
    // The ratio is fitted only when SSCheck[2] and 最大 are both off and SSCheck[9] is on.
    if (!SSCheck[2]->value() && !SSCheck[7]->value() && SSCheck[9]->value()) {
        FitPictureRatio();
    }
}

void Form1::FitPictureRatio() {
    const QSize own = Image1->pictureSizeTwips();
    if (own.isEmpty()) {
        return;
    }
    // The picture takes the full base width unless that makes it too tall; then the height is
    // capped and the width follows. A 2000x4000 picture in a 2532x3732 base gives r = 2 and h =
    // 5064, so it becomes 1866x3732.
    const double r = double(own.height()) / own.width();
    const double h = r * state_.BaseImageWidth;
    if (h > state_.BaseImageHeight) {
        Image1->resizeTwips(int(platform::roundHalfEven(state_.BaseImageHeight / r)),
                            state_.BaseImageHeight);
    } else {
        Image1->resizeTwips(state_.BaseImageWidth, int(platform::roundHalfEven(h)));
    }
}

void Form1::FitWindowToPicture() {
    const QRect image = Image1->geometryTwips();
    // The non-client height is added here, so the heights below are outer window heights.
    const int frame = outerHeightTwips() - clientHeightTwips();
    const int h = image.top() + image.height() + frame + 100;
    int height = h;
    const QSize base = designOuterSizeTwips();
    // The height never goes below the design height, and is otherwise capped so top plus height
    // stays within MaxFormHeight. With top 1000, h 9000 and a maximum of 9200, height becomes
    // 8200.
    if (h < base.height()) {
        height = base.height();
    } else if (topTwips() + h > state_.MaxFormHeight) {
        height = state_.MaxFormHeight - topTwips();
    }
    // The width is the picture's right edge plus 200, at least 4000, capped at MaxFormWidth minus
    // left. Unlike the height, it is not raised to the design width.
    const int w = std::max(image.left() + image.width() + 200, MinimumFittedWidth);
    const int width = leftTwips() + w > state_.MaxFormWidth ? state_.MaxFormWidth - leftTwips() : w;
    setOuterSizeTwips(width, height);
}

QSize Form1::designOuterSizeTwips() const {
    // The design client size plus the current frame gives the outer size the window has at its
    // design size.
    return {state_.BaseFormWidth + outerWidthTwips() - clientWidthTwips(),
            state_.BaseFormHeight + outerHeightTwips() - clientHeightTwips()};
}

void Form1::restoreDesignSize() {
    resize(platform::pixelSize(state_.BaseFormWidth, state_.BaseFormHeight));
}

void Form1::setOuterSizeTwips(int width, int height) {
    const int frameWidth = outerWidthTwips() - clientWidthTwips();
    const int frameHeight = outerHeightTwips() - clientHeightTwips();
    // The frame is subtracted because resize sets the client area, and twips become pixels only
    // after that.
    resize(platform::toPixels(width - frameWidth), platform::toPixels(height - frameHeight));
}

void Form1::sizeBoxClicked() {
    if (!SSCheck[1]->value()) {
        return;
    }
    // With SSCheck[2] on, stretching stops. Otherwise Image1 is stretched back to its base size
    // and the window to its design size before fitting.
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
    // Nothing happens while SSCheck[2] or 最大 is on. Unticking SSCheck[9] returns Image1 to its
    // base size.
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
    // Image mode 5 reloads the daily picture, or blanks it when masked, instead of choosing a
    // slot.
    if (state_.ImageMode == 5) {
        if (SSCheck[1]->value()) {
            loadMasked(state_.DailyPicturePath);
            FitWindowToPicture();
        }
        return;
    }
    // The picture is reloaded only when the slot selected now differs from the slot last chosen.
    if (selectSlot() != state_.CurrentSlot) {
        ShowModePicture();
        FitWindowToPicture();
    }
}

void Form1::loadMasked(const QString& path) {
    if (SSCheck[10]->value()) {
        Image1->clearPicture();
    } else {
        // A failed load is ignored here, leaving the previous picture on screen.
        Image1->loadPicture(path);
    }
}

} // namespace mainwin
