/*
 * Builds the designer's preview page and edits its layout, all in frame twips. designPage sets
 * every box's place, size and colours. fitAutoSize resizes auto-sized boxes through a measure the
 * caller supplies. setEnglishHeaders swaps the weekday captions, and PlaceGrid moves the titles,
 * headers and day rows between the upper and lower part of the page.
 */
#include "designer/core/page.h"

#include "core/calendar.h"

namespace designer {

using namespace platform;

namespace {

// Sunday first, in the same order as the headers.
const char16_t* const EnglishHeaders[] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};

PageText text(int left, int top, int width, int height, VbColor fore, VbColor back) {
    PageText t;
    t.left = left;
    t.top = top;
    t.width = width;
    t.height = height;
    t.fore = fore;
    t.back = back;
    return t;
}

// The grid's tops: titles, headers, then row r a row pitch apart below the headers.
int titleTop(bool upper) {
    // The titles stand at 360 in the upper layout and at 3000 in the lower one; the headers follow
    // 360 twips lower.
    return upper ? 360 : 3000;
}
int headerTop(bool upper) {
    return upper ? 720 : 3360;
}

} // namespace

Page designPage() {
    Page page;
    page.year = text(480, 3000, 600, 252, colors::Black, colors::WindowBackground);
    page.month = text(1440, 3000, 400, 252, colors::WindowText, colors::White);
    page.sample = text(2160, 3000, 84, 204, colors::WindowText, colors::WindowBackground);
    for (int i = 0; i < 7; ++i) {
        // Header 0 (Sunday) is red and header 6 (Saturday) blue; only headers 2..5 get a white
        // background.
        const VbColor fore = i == 0 ? colors::Red : i == 6 ? colors::Blue : colors::WindowText;
        const VbColor back = i >= 2 && i <= 5 ? colors::White : colors::WindowBackground;
        page.headers[size_t(i)] = text(480 + ColumnPitch * i, 3360, 372, 252, fore, back);
    }
    setEnglishHeaders(page, false);
    // The first row's top is 3600, which is headerTop(false) 3360 plus one RowPitch, so a new page
    // matches PlaceGrid(page, false).
    for (int n = 1; n <= 42; ++n)
        page.cells[size_t(n)] =
            text(480 + ColumnPitch * core::columnOfCell(n), 3600 + RowPitch * core::rowOfCell(n),
                 372, 252, colors::WindowText, colors::White);
    return page;
}

void fitAutoSize(Page& page, const TextMeasure& measure) {
    const auto fit = [&measure](PageText& t) {
        // A box without autoSize keeps its width and height.
        if (!t.autoSize)
            return;
        const QSize box = measure(t.caption, t.font);
        t.width = box.width();
        t.height = box.height();
    };
    forEachCalendarText(page, fit);
    // forEachCalendarText skips the sample box, so it is fitted here on its own.
    fit(page.sample);
}

void setEnglishHeaders(Page& page, bool english) {
    page.english = english;
    for (size_t i = 0; i < 7; ++i)
        page.headers[i].caption =
            QString::fromUtf16(english ? EnglishHeaders[i] : core::WeekdayCaptions[i]);
}

void PlaceGrid(Page& page, bool upper) {
    page.upper = upper;
    page.year.top = titleTop(upper);
    page.month.top = titleTop(upper);
    for (PageText& t : page.headers)
        t.top = headerTop(upper);
    for (int n = 1; n <= 42; ++n)
        page.cells[size_t(n)].top = headerTop(upper) + RowPitch * (core::rowOfCell(n) + 1);
}

} // namespace designer
