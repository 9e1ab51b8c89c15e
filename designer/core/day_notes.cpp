#include "designer/core/day_notes.h"

#include "almanac/module_days.h"
#include "core/calendar.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace designer {

namespace {

// A note is half as high as the number above it, but no lower than a sixth of a row, a line of
// 6 points on A4, and no higher than the number. Where less than that sixth is left under the
// numbers there are no notes: they would not be legible.
constexpr double NoteShareOfNumber = 0.5;
constexpr double SmallestShareOfRow = 0.16;
// A note's box starts on the pixel after the number and ends on the pixel before the next
// row: rounding both may take up to a pixel each.
constexpr double RoundingSlack = 2;

QString name(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The captions a note may take, the fullest first.
QStringList captions(const DayNote& note) {
    if (note.term.isEmpty())
        return {note.rokuyo};
    return {note.rokuyo + QLatin1Char(' ') + note.term, note.term};
}

// The part of a cell under its number, in whole pixels of the output.
QRect roomUnder(const PageText& cell, const NumberRows& rows) {
    const int left = int(std::ceil(cell.left * rows.sx));
    const int top = int(std::ceil(cell.top * rows.sy + rows.numberHeight));
    const int right = int(std::floor((cell.left + ColumnPitch) * rows.sx));
    const int bottom = int(std::floor((cell.top + RowPitch) * rows.sy));
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

// A size in the numbers' face whose line is at most `height` pixels high; 0 when the face
// has no height. Lines do not grow quite in proportion on a grid of pixels, so the first
// guess is corrected.
double pointsForHeight(TextFont font, double height, const PixelMeasure& measure) {
    const QString sample = QStringLiteral("大安");
    const auto lineAt = [&](double points) {
        font.points = points;
        return std::ceil(measure(sample, font).height());
    };
    const double tenPoints = lineAt(10);
    if (tenPoints <= 0)
        return 0;
    double points = height * 10 / tenPoints;
    for (int tries = 0; tries < 8 && lineAt(points) > height; ++tries)
        points *= 0.95;
    return points;
}

} // namespace

std::vector<DayNote> monthNotes(std::chrono::year_month month) {
    using namespace std::chrono;
    std::vector<DayNote> notes;
    if (!month.ok())
        return notes;
    const auto year = qint16(int(month.year()));
    const auto number = qint16(unsigned(month.month()));
    const int firstWeekday = core::firstWeekdayOf(year, number);
    const unsigned days = unsigned((month / last).day());
    for (unsigned d = 1; d <= days; ++d) {
        const auto almanacDay = almanac::moduleDayOf(month / day(d));
        if (!almanacDay)
            continue;
        DayNote note;
        note.cell = core::cellOfDay(int(d), firstWeekday);
        note.rokuyo = name(almanac::rokuyoName(almanacDay->rokuyo));
        if (almanacDay->term)
            note.term = name(almanac::solarTermName(almanacDay->term->term));
        notes.push_back(note);
    }
    return notes;
}

std::vector<PlacedNote> placeNotes(const Page& page, const std::vector<DayNote>& notes,
                                   const NumberRows& rows, const PixelMeasure& measure) {
    const double row = RowPitch * rows.sy;
    const double smallest = row * SmallestShareOfRow;
    const double height = std::min({std::max(rows.numberHeight * NoteShareOfNumber, smallest),
                                    rows.numberHeight, row - rows.numberHeight - RoundingSlack});
    if (height < smallest)
        return {};
    TextFont font = rows.font;
    font.underline = false;
    font.strikeOut = false;
    font.points = pointsForHeight(font, height, measure);
    if (font.points <= 0)
        return {};
    std::vector<PlacedNote> placed;
    for (const DayNote& note : notes) {
        const QRect room = roomUnder(page.cells[size_t(note.cell)], rows);
        for (const QString& caption : captions(note)) {
            const QSizeF size = measure(caption, font);
            const QRect box(room.topLeft(),
                            QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))));
            if (room.contains(box)) {
                placed.push_back({note.cell, caption, font, box});
                break;
            }
        }
    }
    return placed;
}

} // namespace designer
