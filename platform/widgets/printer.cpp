/*
 * Prints page images or a text page, either on a printer made by the print module or, when no
 * printer is present, into a PDF in the current directory. Each QtPrinter method builds a
 * DrawDocument that draws the whole document given the painter, the device and its printable area.
 * printDocument then sends it to the printer path or the PDF path. A PDF is composed in a memory
 * buffer and only then written through writeFile, so the file is either complete or absent. Every
 * failure is reported to the user through the dialogs.
 */
#include "platform/widgets/printer.h"

#include "platform/core/file_writer.h"
#include "platform/core/textfile.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/draw_texts.h"
#include "platform/widgets/print_support.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <optional>

namespace platform {
namespace {

// Draws a whole document on a device whose painter starts at the top left of `area`, the
// printable area in device pixels.
using DrawDocument = std::function<void(QPainter&, QPagedPaintDevice&, const QRect& area)>;

QRect printableArea(const QPagedPaintDevice& device) {
    // The area starts at 0,0 because the painter's origin is already the top left of the printable
    // area.
    return {0, 0, device.width(), device.height()};
}

// "<name>.pdf" in the current directory, numbered when that file is already there.
QString freePdfPath(const QString& documentName) {
    QString base = documentName.trimmed();
    // A '/' would make a path into a subfolder, so the name is kept as one file in the current
    // directory.
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (base.isEmpty())
        base = QStringLiteral("印刷");
    const QDir dir = QDir::current();
    QString path = dir.absoluteFilePath(base + QStringLiteral(".pdf"));
    // For example, if "Report.pdf" exists, "Report (2).pdf" is tried, then "Report (3).pdf", until
    // a name is free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.absoluteFilePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

bool drawOnPrinter(Dialogs& dialogs, PrinterSetup& printer, const QString& documentName,
                   const DrawDocument& draw) {
    printer.setDocName(documentName);
    QPagedPaintDevice& device = printer.device();
    QPainter painter;
    // The painter cannot begin when the printer cannot be opened; nothing is drawn then.
    if (!painter.begin(&device)) {
        showError(dialogs, QStringLiteral("プリンタ %1 を使えません。").arg(printer.printerName()));
        return false;
    }
    draw(painter, device, printableArea(device));
    // The painter failing to end and the printer reporting a failure both count as the document
    // not sent.
    if (!painter.end() || printer.failed()) {
        showError(dialogs, QStringLiteral("プリンタ %1 に %2 を送れませんでした。")
                               .arg(printer.printerName(), documentName));
        return false;
    }
    return true;
}

// The default printer keeps its own paper unless one is asked for.
bool printOnPrinter(Dialogs& dialogs, const std::optional<QPageSize>& paper,
                    QPageLayout::Orientation orientation, const QString& documentName,
                    const DrawDocument& draw) {
    // High resolution: the page is composed at the printer's own resolution rather than the
    // screen's.
    const std::unique_ptr<PrinterSetup> printer = printModule().support->newPrinter(true);
    if (paper)
        printer->device().setPageSize(*paper);
    // The orientation is always set, while the paper is only set when one is asked for.
    printer->device().setPageOrientation(orientation);
    return drawOnPrinter(dialogs, *printer, documentName, draw);
}

// The whole sheet is printable on a PDF. The document is made in memory and then written
// through the one writer, so a PDF is whole or not there, and a failure is known and said.
bool writePdf(Dialogs& dialogs, const QString& path, const QPageLayout& layout,
              const QString& documentName, const DrawDocument& draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and the painter end with this block, which finishes the PDF into the buffer
        // before its data is read below.
        QPdfWriter writer(&buffer);
        writer.setTitle(documentName);
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        draw(painter, writer, printableArea(writer));
    }
    const WriteResult written = writeFile(path, buffer.data());
    if (!written.ok)
        showError(dialogs, written.error);
    return written.ok;
}

bool printToPdf(Dialogs& dialogs, const QPageSize& paper, QPageLayout::Orientation orientation,
                const QString& documentName, const DrawDocument& draw) {
    const QString path = freePdfPath(documentName);
    // No margins, so the whole sheet is the printable area.
    if (!writePdf(dialogs, path, QPageLayout(paper, orientation, QMarginsF()), documentName, draw))
        return false;
    // The user is told that the document went to a file instead, and where.
    dialogs.message(QStringLiteral("プリンタがないため、%1 に保存しました。").arg(path),
                    Buttons::Ok, QStringLiteral("印刷"), Icon::Information);
    return true;
}

bool printDocument(Dialogs& dialogs, bool hasPrinter, const std::optional<QPageSize>& paper,
                   QPageLayout::Orientation orientation, const QString& documentName,
                   const DrawDocument& draw) {
    // A document that asks for no paper is saved on A4.
    if (!hasPrinter)
        return printToPdf(dialogs, paper.value_or(QPageSize(QPageSize::A4)), orientation,
                          documentName, draw);
    return printOnPrinter(dialogs, paper, orientation, documentName, draw);
}

// The page image fills the printable area, keeping its proportions.
void drawPage(QPainter& painter, const QImage& page, const QRect& area) {
    // For example, a 1000×1400 page in a 2000×2000 area becomes 1429×2000, placed at the area's
    // top left rather than centred.
    const QSize size = page.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(area.topLeft(), size), page);
}

} // namespace

// Whether printing can be had at all; the user is told why not.
bool QtPrinter::canPrint() {
    const PrintModule& module = printModule();
    if (!module.support)
        showError(dialogs_, module.failure);
    // The pointer converts to bool: true only when the module was loaded.
    return module.support;
}

bool QtPrinter::printPages(const QList<QImage>& pages, QPageLayout::Orientation orientation,
                           const QString& documentName) {
    if (!canPrint())
        return false;
    // A new page is started before each page after the first, so the device's first page is not
    // left blank.
    return printDocument(dialogs_, presence_.hasPrinter(), std::nullopt, orientation, documentName,
                         [&pages](QPainter& painter, QPagedPaintDevice& device, const QRect& area) {
                             painter.setRenderHint(QPainter::SmoothPixmapTransform);
                             for (qsizetype i = 0; i < pages.size(); ++i) {
                                 if (i > 0)
                                     device.newPage();
                                 drawPage(painter, pages[i], area);
                             }
                         });
}

std::unique_ptr<PrinterSetup> QtPrinter::newPrinter() {
    PrintSupport* support = printModule().support;
    // Null when the print module could not be loaded; no error is shown here.
    return support ? support->newPrinter(false) : nullptr;
}

bool QtPrinter::printPageOn(PrinterSetup& printer, const QImage& page,
                            const QString& documentName) {
    const DrawDocument draw = [&page](QPainter& painter, QPagedPaintDevice&, const QRect& area) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawPage(painter, page, area);
    };
    // The printer's layout as it now stands, paper and orientation included, so the PDF matches
    // the page the user set up.
    const QPageLayout layout = printer.device().pageLayout();
    if (!presence_.hasPrinter())
        return printToPdf(dialogs_, layout.pageSize(), layout.orientation(), documentName, draw);
    // A file the print dialog chose is written like every other file the program makes.
    if (const QString file = printer.fileChosen(); !file.isEmpty()) {
        QPageLayout whole = layout;
        // The chosen file gets the whole sheet, as every PDF does here.
        whole.setMargins(QMarginsF());
        return writePdf(dialogs_, file, whole, documentName, draw);
    }
    return drawOnPrinter(dialogs_, printer, documentName, draw);
}

bool QtPrinter::printTextPage(const TextPage& page, const QString& documentName) {
    if (!canPrint())
        return false;
    // The text page carries its own paper, which may be absent, and its orientation.
    return printDocument(dialogs_, presence_.hasPrinter(), page.paper, page.orientation,
                         documentName,
                         [&page](QPainter& painter, QPagedPaintDevice&, const QRect& area) {
                             drawTexts(painter, page.texts, page.scale, area);
                         });
}

} // namespace platform
