/*
 * Prints page images with QPrinter at high resolution. When no printer is installed, it writes
 * them instead to an A4 PDF in the current directory, under a name that does not clash with an
 * existing file. Each page is scaled into the printable area, and every failure or PDF result is
 * reported through dialogs_ before printPages returns.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {
namespace {

// "<name>.pdf" in the current directory, numbered when that file is already there.
QString freePdfPath(const QString& documentName) {
    QString base = documentName.trimmed();
    // A slash would make the name a path into another directory.
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (base.isEmpty())
        base = QStringLiteral("印刷");
    const QDir dir = QDir::current();
    QString path = dir.absoluteFilePath(base + QStringLiteral(".pdf"));
    // The first free name of "name.pdf", "name (2).pdf", "name (3).pdf" and so on is used.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.absoluteFilePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

// The page image fills the printable area, keeping its proportions.
void drawPage(QPainter& painter, const QImage& page, const QRect& area) {
    // A 1000×2000 page in a 3000×3000 area becomes 1500×3000, drawn at the area's top-left.
    const QSize size = page.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(area.topLeft(), size), page);
}

} // namespace

bool QtPrinter::printPages(const QList<QImage>& pages, QPageLayout::Orientation orientation,
                           const QString& documentName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    // An empty printer list is the only case that switches to PDF.
    const bool toPdf = QPrinterInfo::availablePrinters().isEmpty();
    QString pdfPath;
    if (toPdf) {
        pdfPath = freePdfPath(documentName);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    printer.setPageOrientation(orientation);

    QPainter painter;
    if (!painter.begin(&printer)) {
        const QString where = toPdf ? pdfPath : printer.printerName();
        dialogs_.message(QStringLiteral("%1 に印刷できません。").arg(where), Buttons::Ok,
                         QStringLiteral("印刷"), Icon::Exclamation);
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter's origin is the printable area's top-left, so the area starts at (0, 0) with the
    // paint rectangle's size in device pixels.
    const QRect area(QPoint(0, 0),
                     printer.pageLayout().paintRectPixels(printer.resolution()).size());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // newPage goes between pages, never before the first.
        if (i > 0)
            printer.newPage();
        drawPage(painter, pages[i], area);
    }
    // A failure on finishing is reported under the document name, not the PDF path.
    if (!painter.end()) {
        dialogs_.message(QStringLiteral("%1 に印刷できません。").arg(documentName), Buttons::Ok,
                         QStringLiteral("印刷"), Icon::Exclamation);
        return false;
    }
    if (toPdf)
        dialogs_.message(QStringLiteral("プリンタがないため、%1 に保存しました。").arg(pdfPath),
                         Buttons::Ok, QStringLiteral("印刷"), Icon::Information);
    return true;
}

} // namespace platform
