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
    MemoFileLocation::CurrentDirectory,
    50,
    20,
    40,
    1080,
    1500,
    Line7Rule::OnFromOne,
    true,
    {{{1488, 492}, {1836, 852}, {2352, 1322}}},
    100,
    WanderFlip::AtMostOneAxis,
    true,
    true,
    OnTopOrder::PopupOverEditor,
    true,
    u"メモ",
    {3828, 1068},
    {240, 120, 3252, 396},
    u"メモ設定",
    {5928, 4812},
    {480, 240, 3372, 0},
    false,
    u"ソート",
    false,
    false,
    {"Check1", "Check6", "Check2", "Check3", "Check4", "Check5", "Command1", "Command2", "Command3",
     "Command4", "Command5", "Command6", "Command7"},
    "Form4",
    "Form5",
};

inline constexpr MemoProgram TabslipMemo{
    MemoFileLocation::DriveRoot,
    111,
    9,
    18,
    960,
    1068,
    Line7Rule::OffWhenNegative,
    false,
    {{{1260, 396}, {1476, 612}, {1836, 972}}},
    45,
    WanderFlip::EachAxis,
    false,
    false,
    OnTopOrder::BothOnTop,
    false,
    u"TabSlipです",
    {3672, 936},
    {240, 240, 3252, 396},
    u"設定です",
    {5772, 4512},
    {240, 240, 3732, 2484},
    true,
    u"ｿｰﾄ",
    true,
    true,
    {"Check3", "Check1", "Check2", "Check4", "Check5", "Check6", "Command1", "Command2", "Command5",
     "Command3", "Command6", "Command7", "Command4"},
    "Form1",
    "Form2",
};

} // namespace memo
