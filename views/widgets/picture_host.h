#pragma once

#include <QObject>
#include <QPointer>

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

// The host while it exists. The main window can be closed by its title bar while the dialog
// stays open, or while a search or a question lets events through. A host that is no QObject
// cannot go away.
class PictureHostWatch {
public:
    explicit PictureHostWatch(PictureHost& host)
        : host_(&host), object_(dynamic_cast<QObject*>(&host)), watched_(object_) {}
    PictureHost* get() const { return object_ == nullptr || watched_ ? host_ : nullptr; }

private:
    PictureHost* host_;
    QObject* object_;
    QPointer<QObject> watched_;
};

} // namespace views
