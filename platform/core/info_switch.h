#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>

#include <optional>

namespace platform {

// What a program prints for `--help`: its name, what it takes beside `--help` and `--version`,
// and what it does.
struct ProgramUsage {
    QByteArrayView name;
    QByteArrayView synopsis;
    QByteArrayView description;
};

extern const ProgramUsage veldorUsage;
extern const ProgramUsage tabslipUsage;

// The answer to `--help` or `--version` as the first argument (after the program's own name),
// or nothing for any other start, which then goes on as without them.
std::optional<QByteArray> infoSwitchAnswer(const QByteArrayList& arguments,
                                           const ProgramUsage& program);

// Prints the answer to `--help` or `--version` on standard output before anything of the window
// system is touched, as a shell user expects; true when the program should then end.
bool answerInfoSwitch(int argc, char* argv[], const ProgramUsage& program);

} // namespace platform
