#pragma once

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace platform {

enum class PrinterChoice { Ok, Cancel, NoPrinter };

// A printer a page is laid out for and printed on, with what the user chose for it in the
// printer dialog. The printing module makes it (print_support.h); its device is painted on
// through Qt Gui alone, so that nothing but the module needs Qt's print support.
class PrinterSetup {
public:
    virtual ~PrinterSetup() = default;
    // To paint on, and its page layout.
    virtual QPagedPaintDevice& device() = 0;
    virtual QString printerName() const = 0;
    virtual void setDocName(const QString& name) = 0;
    // The PDF file the user chose in the printer dialog to print into; empty for the printer.
    virtual QString fileChosen() const = 0;
    // Whether the printer refused the document last painted on it.
    virtual bool failed() const = 0;
    // The printer dialog, which gives the printer the user's choices on Ok. Whether the machine
    // has a printer at all is asked before (Dialogs::choosePrinter).
    virtual PrinterChoice showDialog(QWidget* parent) = 0;
};

} // namespace platform
