#pragma once

#include "core/holidays.h"
#include "core/page_style.h"
#include "core/picture_slots.h"
#include "platform/core/damaged_copy.h"
#include "platform/core/vbcolor.h"

#include <QString>
#include <QStringList>

#include <array>

namespace core {

// The calendar program's process-wide state. One object is made by the program and handed by
// reference to every window; tests make a fresh one each.
struct Veldor1 {
    qint16 ViewYear = 0;
    qint16 ViewMonth = 0;
    qint16 FirstWeekday = 0;
    qint16 DaysInMonth = 0;
    qint16 TodayYear = 0;
    qint16 TodayMonth = 0;
    qint16 TodayDay = 0;
    std::array<QString, 8> WeekdayNames; // 1..7, Sunday first
    // The rules every view colours and names holidays by, from VELDOR.INI.
    HolidayRules Holidays = HolidayRules::Rules2000;

    qint16 ImageMode = 1;
    qint16 ImageSlotCount = PictureSlotCount;
    std::array<QString, PictureSlotCount + 1> ImagePaths; // 1..21
    qint16 CurrentSlot = 0;
    QString CurrentPicturePath;
    qint16 DailyMode = -1;
    qint16 DailyTotal = 0;
    qint16 DailyRemaining = 0;
    qint16 DailyIndex = 0;
    QString DailyPicturePath;
    qint16 PictureFileLimit = 5000;

    qint16 SelectedCell = 0;
    std::array<QString, 33> DiaryTexts; // 1..31, spare entries 0 and 32
    std::array<qint16, 33> DiaryMarks{};
    qint16 DiaryWindowState = -1;
    qint16 MiniWindowState = -1;

    // Raised by every operation that closes all open files of the program; a daily list held
    // open for browsing counts as closed once this has moved on.
    qint32 FilesClosedCount = 0;
    // Damaged data files already kept as copies, so each is kept and told once.
    platform::DamagedCopies KeptCopies;

    // One search of every drive at a time, also when the picture settings dialog was closed
    // and opened again while the search let pending events through.
    bool driveSearchRunning = false;

    qint16 ScreenClass = 0;
    qint32 MaxFormHeight = 0;
    qint32 MaxFormWidth = 0;
    qint16 BaseFormHeight = 0;
    qint16 BaseFormWidth = 0;
    qint16 BaseImageHeight = 0;
    qint16 BaseImageWidth = 0;
    qint16 BaseImageTop = 0;
    qint16 BaseImageLeft = 0;
    float HideCheckTop = 0;
    qint16 HideCheckLeft = 0;
    qint16 ScreenPixelsX = 0;
    qint16 ScreenPixelsY = 0;

    PageStyle Style; // the calendar designer's

    // The mini calendar's own month and colour, set by the main window's "ミニ" and kept while
    // its window comes and goes.
    QString MiniYearText;
    QString MiniMonthText;
    qint32 MiniMinHeight = 0; // twips
    platform::VbColor MiniDayColour;

    Veldor1() { DiaryMarks.fill(-1); }
};

} // namespace core
