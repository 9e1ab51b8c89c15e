// The printing module: Qt's print support behind print_support.h, loaded at first use.
#include "platform/widgets/print_support.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

using platform::PrinterChoice;

// Wraps one QPrinter for a print job. fileChosen gives the output file only when the printer is
// set to PDF, and an empty string otherwise.
class QtPrinterSetup final : public platform::PrinterSetup {
public:
    explicit QtPrinterSetup(QPrinter::PrinterMode mode) : printer_(mode) {}
    QPagedPaintDevice& device() override { return printer_; }
    QString printerName() const override { return printer_.printerName(); }
    void setDocName(const QString& name) override { printer_.setDocName(name); }
    QString fileChosen() const override {
        return printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName()
                                                              : QString();
    }
    // Only the printer's Error state counts as failed.
    bool failed() const override { return printer_.printerState() == QPrinter::Error; }
    PrinterChoice showDialog(QWidget* parent) override {
        QPrintDialog dialog(&printer_, parent);
        // Any result other than Accepted, including closing the dialog, counts as a cancel.
        return dialog.exec() == QDialog::Accepted ? PrinterChoice::Ok : PrinterChoice::Cancel;
    }

private:
    QPrinter printer_;
};

class QtPrintSupport final : public platform::PrintSupport {
public:
    bool hasPrinter() override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
    // Screen resolution is used when high resolution isn't asked for.
    std::unique_ptr<platform::PrinterSetup> newPrinter(bool highResolution) override {
        return std::make_unique<QtPrinterSetup>(highResolution ? QPrinter::HighResolution
                                                               : QPrinter::ScreenResolution);
    }
};

} // namespace

// The name is unmangled so the module can be looked up by it. Every call returns the same static
// object, created on the first call and kept until exit.
extern "C" Q_DECL_EXPORT platform::PrintSupport* veldor_print_support_1() {
    static QtPrintSupport support;
    return &support;
}
