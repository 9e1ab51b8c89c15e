/*
 * Answers --help and --version before a program starts up. ProgramUsage gives the text,
 * infoSwitchAnswer builds the answer from the arguments, and answerInfoSwitch prints it from argv.
 */
#include "platform/core/info_switch.h"

#include <cstdio>

namespace platform {

const ProgramUsage veldorUsage{
    "veldor", "",
    "A Japanese picture calendar with a diary and memo reminders. It keeps its data files in\n"
    "the folder it is started in; the menu entry starts it in ~/Veldor.\n"
    "\n"
    "  --help     show this help and end\n"
    "  --version  show the version and end\n"};

const ProgramUsage tabslipUsage{
    "tabslip", " [/S | /C | /P]",
    "Shows the memos of TABSLIP.DEF one after another in a small window.\n"
    "\n"
    "  /S         show the memo window\n"
    "  /C         show the memo window and the memo settings window\n"
    "  /P         end at once, as no switch or any other switch does\n"
    "  --help     show this help and end\n"
    "  --version  show the version and end\n"};

std::optional<QByteArray> infoSwitchAnswer(const QByteArrayList& arguments,
                                           const ProgramUsage& program) {
    // Only the argument right after the program name is looked at, so "/S --help" gets no answer.
    if (arguments.size() < 2)
        return std::nullopt;
    const QByteArray name = program.name.toByteArray();
    if (arguments[1] == "--version")
        return name + ' ' + VELDOR_VERSION + '\n';
    if (arguments[1] == "--help")
        return "Usage: " + name + program.synopsis.toByteArray() + "\n       " + name +
               " --help | --version\n\n" + program.description.toByteArray();
    return std::nullopt;
}

bool answerInfoSwitch(int argc, char* argv[], const ProgramUsage& program) {
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    const std::optional<QByteArray> answer = infoSwitchAnswer(arguments, program);
    if (!answer)
        return false;
    std::fwrite(answer->constData(), 1, size_t(answer->size()), stdout);
    return true;
}

} // namespace platform
