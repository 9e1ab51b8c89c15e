#pragma once

#include <array>

namespace views {

// What the picture settings dialog needs of the main window.
class PictureHost {
public:
    virtual void ShowModePicture() = 0;
    virtual void FitWindowToPicture() = 0;
    virtual void PickDailyPicture() = 0;
    // The main window's boxes kept in VELDOR.DEF, in the file's order.
    virtual std::array<bool, 13> settingsChecks() const = 0;

protected:
    ~PictureHost() = default;
};

} // namespace views
