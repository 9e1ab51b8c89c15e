#pragma once

#include <QString>

namespace platform {

// A control as it is created, with its name as objectName so that tests and tools find it.
template <class W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace platform
