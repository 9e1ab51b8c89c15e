#pragma once

#include "platform/widgets/named.h"

#include <QString>
#include <QWidget>

#include <initializer_list>

namespace platform {

// One control of a window's table of controls: where its pointer is kept, its name, its
// caption and its place in twips.
template <class Control> struct ControlRow {
    Control** control;
    const char16_t* name;
    const char16_t* caption;
    int left;
    int top;
    int width;
    int height;
};

// Makes each row's control on `parent`, named and placed as the row says.
template <class Control>
void buildControlTable(QWidget* parent, std::initializer_list<ControlRow<Control>> rows) {
    for (const ControlRow<Control>& row : rows) {
        *row.control = named(new Control(QString::fromUtf16(row.caption), parent),
                             QString::fromUtf16(row.name));
        (*row.control)->place(row.left, row.top, row.width, row.height);
    }
}

} // namespace platform
