/*
 * Builds the save canvas window at a fixed size and position in twips. It shows a page by keeping
 * it in page_ and resizing the label to the page's pixels, so a large page runs past the window's
 * edge.
 */
#include "designer/widgets/save_canvas_window.h"

#include "platform/core/twips.h"
#include "platform/widgets/named.h"

#include <QLabel>
#include <QPixmap>

namespace designer {

using namespace platform;

Form10::Form10() {
    setObjectName(QStringLiteral("Form10"));
    setCaption(QStringLiteral("保存イメージ"));
    setBackColor(colors::White);
    setClientSizeTwips(5916, 5904);
    moveTwips(228, 1524);
    Picture1 = named(new QLabel(this), QStringLiteral("Picture1"));
    Picture1->setGeometry(pixelRect(0, 0, 4692, 1932));
}

void Form10::setPage(const QImage& page) {
    page_ = page;
    Picture1->setPixmap(QPixmap::fromImage(page));
    Picture1->resize(page.size());
}

} // namespace designer
