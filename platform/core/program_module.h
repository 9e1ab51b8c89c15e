#pragma once

#include <QString>

namespace platform {

// A module of the program: a library in the program's own library folder, opened the first
// time something needs it, so that no start loads what it needs.
struct ProgramModule {
    void* entry = nullptr; // the entry point; null when the module cannot be loaded
    QString why;           // why not, for the user's message
};

// Opens the module `file` from the program's library folder and looks up its `entry`. The
// module stays loaded until the program ends.
ProgramModule loadProgramModule(const char* file, const char* entry);

} // namespace platform
