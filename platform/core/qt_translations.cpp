#include "platform/core/qt_translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <mutex>

namespace platform {
namespace {

const QString TextsName = QStringLiteral("qtbase_ja");

QString textsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// Qt's Japanese texts, read from their file the first time Qt asks for one: a start that shows
// none of Qt's own texts never reads them. Qt may ask from any thread.
class QtTexts : public QTranslator {
public:
    explicit QtTexts(QObject* parent) : QTranslator(parent) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        // Qt asks which way the language is written as soon as texts are installed; Japanese
        // is written left to right, as the texts' file says too.
        if (qstrcmp(context, "QGuiApplication") == 0 &&
            qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return QStringLiteral("LTR");
        std::call_once(read_, [this] { found_ = texts_.load(TextsName, textsFolder()); });
        return found_ ? texts_.translate(context, sourceText, disambiguation, n) : QString();
    }

private:
    mutable std::once_flag read_;
    mutable QTranslator texts_;
    mutable bool found_ = false;
};

} // namespace

QTranslator* installQtTranslations() {
    if (!QFileInfo::exists(textsFolder() + QLatin1Char('/') + TextsName + QStringLiteral(".qm")))
        return nullptr;
    auto* translator = new QtTexts(QCoreApplication::instance());
    if (!QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace platform
