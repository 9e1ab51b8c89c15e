#pragma once

#include "platform/core/font_choice.h"
#include "platform/core/units.h"
#include "platform/core/vbcolor.h"

#include <QSize>
#include <QSizeF>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

namespace designer {

// The preview page (the frame Frame1) stands for the printed sheet at these proportions.
inline constexpr int FrameWidth = 3720;
inline constexpr int FrameHeight = 5260;
// The day cells stand this far apart, across and down; a cell's box is a little larger, so that
// neighbouring borders overlap.
inline constexpr int ColumnPitch = 360;
inline constexpr int RowPitch = 240;

// The font a text of the preview is shown in, or printed in.
struct TextFont {
    QString face; // empty: the preview's standard face
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const TextFont&, const TextFont&) = default;
};

// One text box of the preview page. Places and sizes are twips within the page frame.
struct PageText {
    QString caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    platform::VbColor fore = platform::colors::WindowText;
    platform::VbColor back = platform::colors::WindowBackground;
    TextFont font;
    bool autoSize = false; // the box follows its caption and font
};

// The page's picture (Image1). Its box is in twips within the page frame and may leave it.
struct PagePicture {
    QString path; // the file shown since the last 表示; empty without a picture
    // 1: a picture was loaded; 0: the page has none; -1: loading it failed.
    qint16 PictureState = 0;
    double left = 240;
    double top = 240;
    double width = 3108;
    double height = 2412;
    // The size 表示 gave the picture, kept by the spin button's steps; 0 before the first 表示.
    double PreviewPictureWidth = 0;
    double PreviewPictureHeight = 0;
    double PreviewAspect = 0; // width / height as of the last 表示
};

// The calendar page as the designer composes it: what the preview shows, and what printing
// and saving read. The style model (fonts per element, CustomColours, HolidayCells) is the
// program's state, core::PageStyle.
struct Page {
    // The printer's page in twips; A4 when no printer says otherwise.
    QSizeF paper{platform::A4Paper.widthTwips(), platform::A4Paper.heightTwips()};
    PageText year;                   // Label1
    PageText month;                  // Label2
    PageText sample;                 // Label5, the true extent of "SAMPLE" on paper
    std::array<PageText, 7> headers; // Label3(0..6), Sunday first
    std::array<PageText, 43> cells;  // Label4(1..42), 6 rows of 7; entry 0 unused
    PagePicture picture;             // Image1
    bool transparent = false;        // "透明": text boxes without background
    bool sampleVisible = true;       // "ｻﾝﾌﾟﾙ"
    bool english = false;            // "英語": English weekday headers
    bool upper = false;              // "上段": the grid in the upper part of the page
    qint16 A4Page = -1;              // "A4": 1 on, -1 off
    // "暦注": the 六曜 and the solar terms printed small under the day numbers.
    bool almanac = false;
    // The month the page was last laid out for; none before the first 表示.
    std::optional<std::chrono::year_month> laidOut;
    // The printer's font as the font command last set it: printing sets face, size, bold and
    // italic per element, so strikethrough and underline reach the paper only from here.
    platform::FontChoice printerFont;

    // The colours the page's labels hold: Sunday and holidays, weekdays, Saturdays.
    platform::VbColor sundayColour() const { return headers[0].fore; }
    platform::VbColor weekdayColour() const { return headers[1].fore; }
    platform::VbColor saturdayColour() const { return headers[6].fore; }
};

// Calls f for the year, the month, the seven headers and the 42 cells: the texts of the
// calendar, all but the sample box.
template <class F> void forEachCalendarText(Page& page, F f) {
    f(page.year);
    f(page.month);
    for (PageText& t : page.headers)
        f(t);
    for (size_t n = 1; n < page.cells.size(); ++n)
        f(page.cells[n]);
}

// The page as the designer opens: empty titles and cells, Japanese headers, no picture.
Page designPage();

// The box an auto-sized text takes for a caption in a font, in twips.
using TextMeasure = std::function<QSize(const QString& caption, const TextFont& font)>;

// Gives every auto-sized text of the page the box its caption takes; the left and top stay.
void fitAutoSize(Page& page, const TextMeasure& measure);

// "英語": English or Japanese weekday headers.
void setEnglishHeaders(Page& page, bool english);

// "上段": titles, headers and rows in the upper or the lower part of the page; the picture
// and the sample box stay where they are.
void PlaceGrid(Page& page, bool upper);

} // namespace designer
