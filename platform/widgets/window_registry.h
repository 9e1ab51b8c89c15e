#pragma once

#include "platform/widgets/form.h"

#include <QPointer>

#include <functional>
#include <initializer_list>
#include <map>
#include <typeindex>

namespace platform {

// Owns the program's windows by type. load() creates a window unseen and runs its Load step
// once; show() loads it if needed; unload() destroys it; isLoaded() asks.
class WindowRegistry {
public:
    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;
    ~WindowRegistry();

    template <class W> void define(std::function<W*()> factory) {
        factories_[typeid(W)] = [f = std::move(factory)]() -> Form* { return f(); };
    }
    template <class W> W* load() { return static_cast<W*>(loadForm(typeid(W))); }
    template <class W> W* show() { return static_cast<W*>(showForm(typeid(W))); }
    template <class W> void unload() { unloadForm(typeid(W)); }
    template <class W> bool isLoaded() const { return find<W>() != nullptr; }
    template <class W> W* find() const { return static_cast<W*>(findForm(typeid(W))); }

    // Unloads every window; used by the program's end.
    void unloadAll() { unloadAllExcept({}); }
    // Unloads every window but those of the given types.
    template <class... Keep> void unloadAllBut() {
        unloadAllExcept({std::type_index(typeid(Keep))...});
    }

private:
    Form* loadForm(std::type_index type);
    Form* showForm(std::type_index type);
    void unloadForm(std::type_index type);
    Form* findForm(std::type_index type) const;
    void unloadAllExcept(std::initializer_list<std::type_index> keep);
    friend class Form;
    void formClosed(Form* form);
    static void retire(Form* form);

    std::map<std::type_index, std::function<Form*()>> factories_;
    std::map<std::type_index, QPointer<Form>> windows_;
};

} // namespace platform
