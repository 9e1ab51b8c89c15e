/*
 * Checks that installing the Qt translations puts Japanese on Qt's own widget texts. The
 * translator is installed once and owned by a unique_ptr for the whole test. The test then reads
 * the buttons of a message box, the actions of a line edit's standard context menu and one scroll
 * bar text, and requires each to hold a kana or Han character. It ends by checking that the layout
 * direction entry still reads left to right.
 */
#include "platform/core/qt_translations.h"
#include "tests/support/suites.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// Collects the texts of a menu's actions and skips separators, which have no label to translate.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

// True when at least one character is Hiragana, Katakana or Han. A label that mixes Latin
// accelerator letters with Japanese still passes, while an untranslated English label fails.
bool hasJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana ||
               c.script() == QChar::Script_Han;
    });
}

} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // Message box buttons, a text box's right-click menu and a scroll bar's menu texts.
    void qtTextsAreJapanese() {
        // Deleting a QTranslator removes it from the application, so the translations stay in
        // force until this pointer goes out of scope. A null return fails the next check.
        const std::unique_ptr<QTranslator> translator(platform::installQtTranslations());
        QVERIFY(translator);

        QMessageBox box(QMessageBox::Question, QStringLiteral("メッセージ"), QStringLiteral("？"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        for (QAbstractButton* button : box.buttons())
            QVERIFY2(hasJapanese(button->text()), qPrintable(button->text()));

        QLineEdit edit;
        // createStandardContextMenu gives the new menu to the caller, so the unique_ptr deletes
        // it.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        const QStringList texts = actionTexts(*menu);
        QVERIFY(!texts.isEmpty());
        for (const QString& text : texts)
            QVERIFY2(hasJapanese(text), qPrintable(text));

        const QString scrollHere = QCoreApplication::translate("QScrollBar", "Scroll here");
        QVERIFY2(hasJapanese(scrollHere), qPrintable(scrollHere));

        // Answered before the texts are read, as Qt asks it the moment they are installed.
        QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                 QStringLiteral("LTR"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
};

REGISTER_SUITE(QtTranslationsTest);
#include "test_qt_translations.moc"
