#pragma once

#include "core/page_style.h"
#include "core/picture_slots.h"
#include "core/screen_metrics.h"
#include "core/shown_month.h"
#include "platform/core/damaged_copy.h"
#include "platform/core/vbcolor.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace core {

struct MonthDiary;

// The calendar program's process-wide state. One object is made by the program and handed by
// reference to every window, which may listen to it; tests make a fresh one each. The shown
// month and the screen's metrics are parts of it, the designer's page style and the damaged
// copies already kept too.
struct Veldor1 : ShownMonth, ScreenMetrics {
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
    // The month files read so far, by path, while a MonthFilesReadOnce lives; else null.
    QHash<QString, MonthDiary>* DiaryReads = nullptr;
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
