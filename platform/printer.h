#pragma once

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>

namespace platform {

class Dialogs;

// Prints pages composed as images at printer resolution.
class Printer {
public:
    virtual ~Printer() = default;
    // The resolution pages should be composed at.
    virtual int dotsPerInch() const = 0;
    // Sends one document; false when it could not be printed (the user was told why).
    virtual bool printPages(const QList<QImage>& pages, QPageLayout::Orientation orientation,
                            const QString& documentName) = 0;
};

// The default printer; on a machine without one the document becomes a PDF file in the
// current directory and a message says where.
class QtPrinter final : public Printer {
public:
    explicit QtPrinter(Dialogs& dialogs) : dialogs_(dialogs) {}
    int dotsPerInch() const override { return 300; }
    bool printPages(const QList<QImage>& pages, QPageLayout::Orientation orientation,
                    const QString& documentName) override;

private:
    Dialogs& dialogs_;
};

// Keeps the pages for tests to look at.
class CapturingPrinter final : public Printer {
public:
    struct Document {
        QList<QImage> pages;
        QPageLayout::Orientation orientation;
        QString name;
    };
    QList<Document> documents;
    int dotsPerInch() const override { return 96; }
    bool printPages(const QList<QImage>& pages, QPageLayout::Orientation orientation,
                    const QString& documentName) override {
        documents.append({pages, orientation, documentName});
        return true;
    }
};

} // namespace platform
