#pragma once

#include <QRect>
#include <QSize>
#include <QStringView>

#include <array>

namespace memo {

// Where each program keeps TABSLIP.DEF.
enum class MemoFileLocation {
    CurrentDirectory, // the process's current directory
    DriveRoot,        // the mount point of the filesystem holding the current directory
};

// How line 7 of the file reads as WanderOn.
enum class Line7Rule {
    OnFromOne,       // 1 or more is on, anything else off
    OffWhenNegative, // negative is off, 0 and above on
};

// How a direction draw while wandering flips the axes.
enum class WanderFlip {
    AtMostOneAxis, // X when r1 > 0.5, otherwise Y when r2 > 0.5
    EachAxis,      // X when r1 > 0.5 and, independently, Y when r2 > 0.5
};

// What the editor's "前面" box puts on top.
enum class OnTopOrder {
    PopupOverEditor, // checked: editor not on top, then the pop-up on top
    BothOnTop,       // checked: the memo window, then the editor on top
};

// Window and text box heights in twips for one band of memo lengths.
struct MemoSize {
    int windowHeight;
    int textHeight;
};

// The editor's controls by role; the two programs name them differently.
struct MemoEditorNames {
    const char* important;
    const char* cycleOn;
    const char* deadline;
    const char* startAsIcon;
    const char* stayOnTop;
    const char* wander;
    const char* insert;
    const char* add;
    const char* change;
    const char* remove;
    const char* save;
    const char* sort;
    const char* close;
};

// Everything in which the calendar program's memo code differs from the memo program's.
struct MemoProgram {
    MemoFileLocation fileLocation;
    int timerIntervalMs;
    qint16 ticksPerSecond; // seconds in the editor <-> CycleTicks
    qint16 defaultCycleTicks;
    qint16 defaultLeft; // twips
    qint16 defaultTop;
    Line7Rule line7;
    bool seedsRandom;              // the memo window seeds the generator from the clock at start-up
    std::array<MemoSize, 3> sizes; // texts of up to 10, 11..20, 21 and more UTF-16 units
    qint16 wanderDrawTicks;        // ticks between direction draws
    WanderFlip wanderFlip;
    bool roundsLeft;  // the present left is rounded to whole twips (the top always is)
    bool roundsSteps; // the wander steps are rounded to whole twips
    OnTopOrder onTopOrder;
    bool popupClicks; // a click on the pop-up steps, a double-click opens the editor

    QStringView popupCaption;
    QSize popupClient; // twips
    QRect textBox;     // twips
    QStringView editorCaption;
    QSize editorClient; // twips
    QRect combo;        // twips; the height is the list's in the memo program
    bool comboAlwaysOpen;
    QStringView sortCaption;
    bool blueOptionCaptions;
    bool editorChecksAtDesign; // the cycling and "前面" boxes are checked before the load step
    MemoEditorNames editorNames;
    const char* popupName; // the windows' own names (objectName)
    const char* editorName;
};

inline constexpr MemoProgram VeldorMemo{
    .fileLocation = MemoFileLocation::CurrentDirectory,
    .timerIntervalMs = 50,
    .ticksPerSecond = 20,
    .defaultCycleTicks = 40,
    .defaultLeft = 1080,
    .defaultTop = 1500,
    .line7 = Line7Rule::OnFromOne,
    .seedsRandom = true,
    .sizes = {{{1488, 492}, {1836, 852}, {2352, 1322}}},
    .wanderDrawTicks = 100,
    .wanderFlip = WanderFlip::AtMostOneAxis,
    .roundsLeft = true,
    .roundsSteps = true,
    .onTopOrder = OnTopOrder::PopupOverEditor,
    .popupClicks = true,
    .popupCaption = u"メモ",
    .popupClient = {3828, 1068},
    .textBox = {240, 120, 3252, 396},
    .editorCaption = u"メモ設定",
    .editorClient = {5928, 4812},
    .combo = {480, 240, 3372, 0},
    .comboAlwaysOpen = false,
    .sortCaption = u"ソート",
    .blueOptionCaptions = false,
    .editorChecksAtDesign = false,
    .editorNames = {.important = "Check1",
                    .cycleOn = "Check6",
                    .deadline = "Check2",
                    .startAsIcon = "Check3",
                    .stayOnTop = "Check4",
                    .wander = "Check5",
                    .insert = "Command1",
                    .add = "Command2",
                    .change = "Command3",
                    .remove = "Command4",
                    .save = "Command5",
                    .sort = "Command6",
                    .close = "Command7"},
    .popupName = "Form4",
    .editorName = "Form5",
};

inline constexpr MemoProgram TabslipMemo{
    .fileLocation = MemoFileLocation::DriveRoot,
    .timerIntervalMs = 111,
    .ticksPerSecond = 9,
    .defaultCycleTicks = 18,
    .defaultLeft = 960,
    .defaultTop = 1068,
    .line7 = Line7Rule::OffWhenNegative,
    .seedsRandom = false,
    .sizes = {{{1260, 396}, {1476, 612}, {1836, 972}}},
    .wanderDrawTicks = 45,
    .wanderFlip = WanderFlip::EachAxis,
    .roundsLeft = false,
    .roundsSteps = false,
    .onTopOrder = OnTopOrder::BothOnTop,
    .popupClicks = false,
    .popupCaption = u"TabSlipです",
    .popupClient = {3672, 936},
    .textBox = {240, 240, 3252, 396},
    .editorCaption = u"設定です",
    .editorClient = {5772, 4512},
    .combo = {240, 240, 3732, 2484},
    .comboAlwaysOpen = true,
    .sortCaption = u"ｿｰﾄ",
    .blueOptionCaptions = true,
    .editorChecksAtDesign = true,
    .editorNames = {.important = "Check3",
                    .cycleOn = "Check1",
                    .deadline = "Check2",
                    .startAsIcon = "Check4",
                    .stayOnTop = "Check5",
                    .wander = "Check6",
                    .insert = "Command1",
                    .add = "Command2",
                    .change = "Command5",
                    .remove = "Command3",
                    .save = "Command6",
                    .sort = "Command7",
                    .close = "Command4"},
    .popupName = "Form1",
    .editorName = "Form2",
};

} // namespace memo
