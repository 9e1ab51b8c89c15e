/*
 * A printer for tests that prints nothing: each image document and each text page it is given is
 * appended, with its name, to a public list for the test to read, and every print reports success.
 * New printers are in-memory PDF setups, and a page printed on one of them is kept as a one-page
 * portrait document.
 */
#pragma once

#include "platform/widgets/printer.h"
#include "tests/support/pdf_printer_setup.h"

#include <QList>

namespace platform {

// Keeps the pages for tests to look at.
class CapturingPrinter final : public Printer {
public:
    struct Document {
        QList<QImage> pages;
        QPageLayout::Orientation orientation;
        QString name;
    };
    struct TextDocument {
        TextPage page;
        QString name;
    };
    QList<Document> documents;
    QList<TextDocument> textDocuments;
    // A fixed resolution, so that page images have sizes a test can predict.
    int dotsPerInch() const override { return 96; }
    bool printPages(const QList<QImage>& pages, QPageLayout::Orientation orientation,
                    const QString& documentName) override {
        documents.append({pages, orientation, documentName});
        return true;
    }
    bool printTextPage(const TextPage& page, const QString& documentName) override {
        textDocuments.append({page, documentName});
        return true;
    }
    std::unique_ptr<PrinterSetup> newPrinter() override {
        return std::make_unique<PdfPrinterSetup>();
    }
    bool printPageOn(PrinterSetup&, const QImage& page, const QString& documentName) override {
        documents.append({{page}, QPageLayout::Portrait, documentName});
        return true;
    }
};

} // namespace platform
