/*
 * Keeps at most one window per type, made on demand by the registered factories. unloadForm and
 * formClosed drop the entry before retire hides the window, marks it and defers its deletion. The
 * destructor deletes whatever remains at once.
 */
#include "platform/widgets/window_registry.h"

#include <algorithm>
#include <vector>

namespace platform {

// The window leaves the registry before anyone hears of it, and is deleted only once the
// handler that unloaded it (possibly its own) has returned.
void WindowRegistry::retire(Form* form) {
    form->hide();
    form->markUnloaded();
    form->deleteLater();
}

WindowRegistry::~WindowRegistry() {
    // Moved out first, so windows_ is already empty while the forms are torn down.
    auto windows = std::move(windows_);
    windows_.clear();
    for (auto& [type, form] : windows) {
        if (!form)
            continue;
        form->setRegistry(nullptr);
        form->hide();
        form->markUnloaded();
        delete form.data();
    }
}

Form* WindowRegistry::loadForm(std::type_index type) {
    // A loaded window is returned as it is, so Load runs once per creation.
    if (Form* existing = findForm(type))
        return existing;
    const auto factory = factories_.find(type);
    if (factory == factories_.end())
        qFatal("WindowRegistry: no window of type %s was defined", type.name());
    Form* form = factory->second();
    form->setRegistry(this);
    // Registered before Load so that Load can find or unload its own window.
    windows_[type] = form;
    form->Load();
    // The load step may have unloaded the window again.
    return findForm(type);
}

Form* WindowRegistry::showForm(std::type_index type) {
    Form* form = loadForm(type);
    if (form)
        form->show();
    return form;
}

void WindowRegistry::unloadForm(std::type_index type) {
    const auto it = windows_.find(type);
    if (it == windows_.end())
        return;
    // A guarded copy is taken before the erase, because the entry's pointer is gone afterwards and
    // the form may already have been deleted elsewhere.
    QPointer<Form> form = it->second;
    windows_.erase(it);
    if (form)
        retire(form);
}

Form* WindowRegistry::findForm(std::type_index type) const {
    const auto it = windows_.find(type);
    return it == windows_.end() ? nullptr : it->second.data();
}

void WindowRegistry::unloadAllExcept(std::initializer_list<std::type_index> keep) {
    // The types are collected first because unloadForm erases from windows_, which would
    // invalidate the loop's iterator.
    std::vector<std::type_index> types;
    for (const auto& entry : windows_)
        if (std::find(keep.begin(), keep.end(), entry.first) == keep.end())
            types.push_back(entry.first);
    for (const std::type_index& type : types)
        unloadForm(type);
}

void WindowRegistry::formClosed(Form* form) {
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (it->second == form) {
            windows_.erase(it);
            break;
        }
    }
    retire(form);
}

} // namespace platform
