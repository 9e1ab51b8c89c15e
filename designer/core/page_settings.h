#pragma once

#include "designer/core/page.h"

namespace core {
struct PageStyle;
}

namespace designer {

// The five colours of the colour and size dialog, as its options hold them.
struct PageColours {
    platform::VbColor year;
    platform::VbColor month;
    platform::VbColor sunday; // Sundays and holidays
    platform::VbColor saturday;
    platform::VbColor weekday;
};

// The colours the page's labels hold, as the dialog takes them over when it opens.
PageColours pageColours(const Page& page);

// Applies the colour and size dialog: the label colours, the day cells by column with the
// holiday cells of the last 表示 in the Sunday colour, and the year and month sized from the
// style's year and month elements. From then on the page keeps custom colours and its own title
// fonts. Before the first 表示 the titles do not size themselves yet and keep their fonts.
void applyPageSettings(Page& page, core::PageStyle& style, const PageColours& colours,
                       qint16 viewYear, const TextMeasure& measure);

} // namespace designer
