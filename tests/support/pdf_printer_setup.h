#pragma once

#include "platform/widgets/printer_setup.h"

#include <QBuffer>
#include <QPdfWriter>

namespace platform {

// A printer for tests, without the print system: a PDF in memory, laid out as Qt lays out a
// printer that prints to a file.
class PdfPrinterSetup final : public PrinterSetup {
public:
    PdfPrinterSetup() : writer_(&buffer_) {}
    QPagedPaintDevice& device() override { return writer_; }
    QString printerName() const override { return {}; }
    void setDocName(const QString&) override {}
    QString fileChosen() const override { return {}; }
    bool failed() const override { return false; }
    PrinterChoice showDialog(QWidget*) override { return PrinterChoice::Cancel; }

private:
    QBuffer buffer_;
    QPdfWriter writer_;
};

} // namespace platform
