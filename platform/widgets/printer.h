#pragma once

#include "platform/core/drawn_text.h"
#include "platform/widgets/printer_presence.h"
#include "platform/widgets/printer_setup.h"

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <memory>

namespace platform {

class Dialogs;

// A page of texts printed on the printer itself: `scale` user units span the printable area
// of the paper, (0, 0) at its top left, and every text is placed in those units.
struct TextPage {
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF scale;
    QList<DrawnText> texts;
};

// Prints pages composed as images at printer resolution, and pages of texts drawn on the
// printer itself.
class Printer {
public:
    virtual ~Printer() = default;
    // The resolution pages should be composed at.
    virtual int dotsPerInch() const = 0;
    // Each sends one document; false when it could not be printed (the user was told why).
    virtual bool printPages(const QList<QImage>& pages, QPageLayout::Orientation orientation,
                            const QString& documentName) = 0;
    virtual bool printTextPage(const TextPage& page, const QString& documentName) = 0;
    // The default printer, for a page laid out for it and printed on it; null when the machine
    // cannot print at all.
    virtual std::unique_ptr<PrinterSetup> newPrinter() = 0;
    // One page on the printer the user chose, at its paper and orientation.
    virtual bool printPageOn(PrinterSetup& printer, const QImage& page,
                             const QString& documentName) = 0;
    // A window that prints asks this when it opens and when it becomes active, so that its
    // print command finds out at once whether there is a printer.
    virtual void lookForPrinters() {}
};

// The default printer; on a machine without one the document becomes a PDF file in the
// current directory and a message says where. A failure is reported in a message titled
// "エラー" that names its cause.
class QtPrinter final : public Printer {
public:
    explicit QtPrinter(Dialogs& dialogs,
                       PrinterPresence::Question hasPrinter = printSystemHasPrinter)
        : dialogs_(dialogs), presence_(std::move(hasPrinter)) {}
    int dotsPerInch() const override { return 300; }
    bool printPages(const QList<QImage>& pages, QPageLayout::Orientation orientation,
                    const QString& documentName) override;
    bool printTextPage(const TextPage& page, const QString& documentName) override;
    std::unique_ptr<PrinterSetup> newPrinter() override;
    bool printPageOn(PrinterSetup& printer, const QImage& page,
                     const QString& documentName) override;
    void lookForPrinters() override { presence_.lookAgain(); }

private:
    bool canPrint();

    Dialogs& dialogs_;
    PrinterPresence presence_;
};

} // namespace platform
