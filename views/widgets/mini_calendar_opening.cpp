#include "views/widgets/mini_calendar.h"

#include "core/veldor1.h"
#include "pictures/picture_action.h"
#include "pictures/picture_fit.h"
#include "platform/core/numbers.h"
#include "platform/core/twips.h"
#include "platform/widgets/picture_view.h"
#include "platform/widgets/spin_button.h"
#include "views/widgets/mini_month_layer.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace views {

using namespace platform;

namespace {

int wholeTwips(float twips) {
    return int(roundHalfEven(twips));
}

} // namespace

void Form11::openFromMain(bool masked, const MiniCells& sideGrid) {
    state_.MiniDayColour = colors::Navy;
    const bool firstOpening = state_.MiniWindowState < 0;
    if (!firstOpening)
        MonthLayer->clear();
    if (!processPendingEvents())
        return;
    state_.MiniYearText = decimalText(state_.ViewYear);
    state_.MiniMonthText = decimalText(state_.ViewMonth);
    if (!fitToPicture(masked)) {
        // Without a picture the window keeps its height and shows its own month.
        show();
        ReDisplay();
        return;
    }
    if (firstOpening) {
        // A window shown for the first time draws on its first resize; one that stayed open
        // while the main window was away is drawn here.
        const bool wasShown = isVisible();
        show();
        state_.MiniWindowState = 1;
        keepOnTop();
        if (wasShown)
            ReDisplay();
        return;
    }
    if (!processPendingEvents())
        return;
    MonthLayer->draw({header(), 8, colors::Navy, sideGrid});
    showsSideGrid_ = true;
    keepOnTop();
    state_.MiniWindowState = 1;
}

// The window takes the width of its screen class and the picture that width at the picture's
// own proportions; the window is then as high as the picture, but never less high than wide.
// false when there is no picture to show.
bool Form11::fitToPicture(bool masked) {
    const MiniSizes sizes = miniSizes(state_.ScreenClass);
    const QSize spin = pixelSize(wholeTwips(sizes.spinWidth), wholeTwips(sizes.spinHeight));
    SpinButton1->resize(spin);
    SpinButton2->resize(spin);
    const int width = wholeTwips(sizes.width);
    resize(toPixels(width), height());
    state_.MiniMinHeight = width;
    Image1->setGeometry(rect());
    Image1->clearPicture();
    // With pictures off the main window hands over no picture; "ﾏｽｸ" is asked here.
    if (pictures::pictureAction(true, masked) == pictures::PictureAction::Empty ||
        !Image1->loadPicture(state_.CurrentPicturePath) || !Image1->hasPicture())
        return false;
    const int imageHeight = pictures::miniPictureHeight(Image1->width(), Image1->pictureSize());
    Image1->resize(Image1->width(), imageHeight);
    resize(this->width(), std::max(imageHeight, toPixels(state_.MiniMinHeight)));
    return true;
}

// Lets pending events through; false when the window was unloaded meanwhile.
bool Form11::processPendingEvents() {
    const QPointer<Form11> self(this);
    QCoreApplication::processEvents();
    return self && !self->unloaded_;
}

// The month drawn is drawn again under the choices in force. A copy of the side grid becomes
// the month its header names, as the side grid itself shows it by then.
void Form11::choicesChanged() {
    if (!MonthLayer->drawing())
        return;
    if (showsSideGrid_)
        MonthLayer->draw(
            {header(), 8, colors::Navy,
             miniMonthCells(shownYear(), shownMonth(), colors::Navy, state_.Choices.holidays())});
    else
        ReDisplay();
}

} // namespace views
