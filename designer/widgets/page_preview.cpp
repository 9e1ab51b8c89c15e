#include "designer/widgets/page_preview.h"

#include "designer/widgets/text_measure.h"
#include "platform/core/twips.h"
#include "platform/widgets/named.h"
#include "platform/widgets/vbcolor_qt.h"

#include <QPainter>

namespace designer {

using namespace platform;

namespace {

// Enough for the preview page even when the spin button makes the picture several times larger
// than the page.
constexpr int LargestPreviewPixels = 1024;

} // namespace

PreviewLabel::PreviewLabel(QWidget* parent) : VbControl(parent) {
    setAlignment(Qt::AlignCenter);
}

void PreviewLabel::showText(const PageText& text, bool transparent) {
    place(text.left, text.top, text.width, text.height);
    setText(text.caption);
    setFont(previewFont(text.font));
    setForeColor(text.fore);
    setBackColor(text.back);
    setAutoFillBackground(!transparent);
}

// The border is black whatever the text colour, as the page's boxes have it.
void PreviewLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

PagePreview::PagePreview(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::NoFrame);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colors::WindowBackground));
    setPalette(p);
    setAutoFillBackground(true);
    // The picture lies under the texts.
    Image1 = named(new PictureView(this), QStringLiteral("Image1"));
    // One working copy serves every scale of the page; printing and saving read the file again
    // at their own resolution.
    Image1->setDecodeAt(DecodeAt::Limit, QSize(LargestPreviewPixels, LargestPreviewPixels));
    Image1->setScaling(Scaling::Bilinear);
    Label1 = named(new PreviewLabel(this), QStringLiteral("Label1"));
    Label2 = named(new PreviewLabel(this), QStringLiteral("Label2"));
    Label5 = named(new PreviewLabel(this), QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 7; ++i)
        Label3[size_t(i)] = named(new PreviewLabel(this), arrayName(QStringLiteral("Label3"), i));
    for (int n = 1; n <= 42; ++n)
        Label4[size_t(n)] = named(new PreviewLabel(this), arrayName(QStringLiteral("Label4"), n));
}

void PagePreview::showPage(const Page& page) {
    const PagePicture& p = page.picture;
    Image1->setGeometry(pixelsOfWholeTwips(p.left), pixelsOfWholeTwips(p.top),
                        pixelsOfWholeTwips(p.width), pixelsOfWholeTwips(p.height));
    Image1->setVisible(p.PictureState == 1);
    Label1->showText(page.year, page.transparent);
    Label2->showText(page.month, page.transparent);
    Label5->showText(page.sample, false);
    Label5->setVisible(page.sampleVisible);
    for (size_t i = 0; i < 7; ++i)
        Label3[i]->showText(page.headers[i], page.transparent);
    for (size_t n = 1; n < page.cells.size(); ++n)
        Label4[n]->showText(page.cells[n], page.transparent);
}

} // namespace designer
