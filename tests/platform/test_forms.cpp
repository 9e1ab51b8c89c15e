#include "platform/core/twips.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/window_frame.h"
#include "platform/widgets/window_registry.h"
#include "tests/support/suites.h"

#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using namespace platform;

namespace {

class Diary : public Form {
    Q_OBJECT
public:
    int loads = 0;

protected:
    void Load() override { ++loads; }
};

// A window whose "閉じる" button unloads the window itself.
class SelfClosing : public Form {
    Q_OBJECT
public:
    explicit SelfClosing(WindowRegistry& registry) : registry_(registry) {
        auto* close = new SSCommand(QStringLiteral("閉じる"), this);
        close->setObjectName(QStringLiteral("SSCommand1"));
        close->resize(80, 30);
        connect(close, &SSCommand::Click, this, [this] {
            registry_.unload<SelfClosing>();
            // The handler still runs on a live window after unloading it.
            setWindowTitle(QStringLiteral("unloaded"));
        });
    }

private:
    WindowRegistry& registry_;
};

// A window that takes the arrow keys its controls leave, as the designer moves its picture.
class ArrowKeys : public Form {
    Q_OBJECT
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};

} // namespace

class FormsTest : public QObject {
    Q_OBJECT
private slots:
    void loadRunsLoadOnce();
    void unloadDestroysAndRaisesUnloadedOnce();
    void titleBarCloseUnloads();
    void windowCanUnloadItselfFromItsHandler();
    void unloadAllEmptiesTheRegistry();
    void clientSizeInTwips();
    void fixedFrameKeepsEachSizeItIsGiven();
    void opensOnTheScreen();
    void largerThanTheScreen_data();
    void largerThanTheScreen();
};

void FormsTest::loadRunsLoadOnce() {
    WindowRegistry registry;
    registry.define<Diary>([] { return new Diary; });
    QVERIFY(!registry.isLoaded<Diary>());
    Diary* diary = registry.load<Diary>();
    QVERIFY(diary);
    QCOMPARE(diary->loads, 1);
    QVERIFY(!diary->isVisible());
    QCOMPARE(registry.show<Diary>(), diary);
    QVERIFY(diary->isVisible());
    QCOMPARE(registry.load<Diary>(), diary);
    QCOMPARE(diary->loads, 1);
    QCOMPARE(registry.find<Diary>(), diary);
}

void FormsTest::unloadDestroysAndRaisesUnloadedOnce() {
    WindowRegistry registry;
    registry.define<Diary>([] { return new Diary; });
    QPointer<Diary> diary = registry.show<Diary>();
    QSignalSpy unloaded(diary.data(), &Form::Unloaded);
    bool loadedDuringSignal = true;
    connect(diary.data(), &Form::Unloaded, this,
            [&] { loadedDuringSignal = registry.isLoaded<Diary>(); });
    registry.unload<Diary>();
    QCOMPARE(unloaded.size(), 1);
    QVERIFY(!loadedDuringSignal);
    QVERIFY(!registry.isLoaded<Diary>());
    registry.unload<Diary>();
    QTRY_VERIFY(diary.isNull());
    QCOMPARE(unloaded.size(), 1);

    // Showing it again builds a fresh window with a fresh load step.
    Diary* again = registry.show<Diary>();
    QCOMPARE(again->loads, 1);
}

void FormsTest::titleBarCloseUnloads() {
    WindowRegistry registry;
    registry.define<Diary>([] { return new Diary; });
    QPointer<Diary> diary = registry.show<Diary>();
    QSignalSpy unloaded(diary.data(), &Form::Unloaded);
    QVERIFY(diary->close());
    QCOMPARE(unloaded.size(), 1);
    QVERIFY(!registry.isLoaded<Diary>());
    QTRY_VERIFY(diary.isNull());
}

void FormsTest::windowCanUnloadItselfFromItsHandler() {
    WindowRegistry registry;
    registry.define<SelfClosing>([&registry] { return new SelfClosing(registry); });
    QPointer<SelfClosing> window = registry.show<SelfClosing>();
    QSignalSpy unloaded(window.data(), &Form::Unloaded);
    QTest::mouseClick(window->findChild<SSCommand*>(QStringLiteral("SSCommand1")), Qt::LeftButton);
    QCOMPARE(unloaded.size(), 1);
    QVERIFY(!registry.isLoaded<SelfClosing>());
    QVERIFY(!window.isNull());
    QVERIFY(!window->isVisible());
    QTRY_VERIFY(window.isNull());
}

void FormsTest::unloadAllEmptiesTheRegistry() {
    WindowRegistry registry;
    registry.define<Diary>([] { return new Diary; });
    registry.define<SelfClosing>([&registry] { return new SelfClosing(registry); });
    QPointer<Form> diary = registry.show<Diary>();
    QPointer<Form> other = registry.load<SelfClosing>();
    // A window that unloads another when it goes.
    connect(diary.data(), &Form::Unloaded, this, [&] { registry.unload<SelfClosing>(); });
    registry.unloadAll();
    QVERIFY(!registry.isLoaded<Diary>());
    QVERIFY(!registry.isLoaded<SelfClosing>());
    QTRY_VERIFY(diary.isNull() && other.isNull());
}

void FormsTest::clientSizeInTwips() {
    Form form;
    form.setClientSizeTwips(4500, 3000);
    QCOMPARE(form.size(), QSize(300, 200));
    QCOMPARE(form.clientWidthTwips(), 4500);
    QCOMPARE(form.clientHeightTwips(), 3000);
    QVERIFY(form.outerHeightTwips() >= 3000);
    form.moveTwips(150, 300);
    QCOMPARE(form.leftTwips(), 150);
    QCOMPARE(form.topTwips(), 300);
    form.setBackColor(colors::Navy);
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 0, 128));
}

// Placed partly beyond the screen, a window opens moved onto it, its size kept; once open, it
// goes where it is put.
// Window managers offer no maximise button only on a window whose least and greatest sizes
// agree; a window the user sizes keeps its borders free and never asks for the button.
void FormsTest::fixedFrameKeepsEachSizeItIsGiven() {
    const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint;
    Form fixed;
    setWindowFrame(fixed, Sizing::Fixed, buttons);
    Form free;
    setWindowFrame(free, Sizing::ByUser, buttons, Qt::WindowStaysOnTopHint);
    for (const int width : {3000, 4500}) {
        fixed.setClientSizeTwips(width, 2000);
        free.setClientSizeTwips(width, 2000);
        QCOMPARE(fixed.minimumSize(), pixelSize(width, 2000));
        QCOMPARE(fixed.maximumSize(), pixelSize(width, 2000));
        QCOMPARE(free.size(), pixelSize(width, 2000));
    }
    QVERIFY(free.minimumSize() != free.maximumSize());
    QVERIFY(isFixedSize(fixed) && !isFixedSize(free));
    QVERIFY(free.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    for (const Form* form : {&fixed, &free}) {
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    }
}

void FormsTest::opensOnTheScreen() {
    Form form;
    const QRect area = form.screen()->availableGeometry();
    form.resize(300, 200);
    form.move(area.right() - 100, area.bottom() - 50);
    form.show();
    QCOMPARE(form.frameGeometry().bottomRight(), area.bottomRight());
    QCOMPARE(form.size(), QSize(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    form.move(area.right() - 100, 10);
    QCOMPARE(form.pos(), QPoint(area.right() - 100, 10));
}

void FormsTest::largerThanTheScreen_data() {
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("resizable") << false << true;
    QTest::newRow("fixed size") << true << true;
    QTest::newRow("sizing itself") << false << false;
}

// A window larger than the screen's free area opens as large as the area holds, its controls
// at their places on a client of its full size that scrolls; the farthest control can be
// scrolled into view and clicked. A window that sizes itself only moves.
void FormsTest::largerThanTheScreen() {
    QFETCH(bool, fixedSize);
    QFETCH(bool, scrolls);
    ArrowKeys form;
    const QRect area = form.screen()->availableGeometry();
    const QSize full = area.size() + QSize(200, 100);
    const QRect farPlace(full.width() - 90, full.height() - 40, 80, 30);
    auto* far = new SSCommand(QStringLiteral("中止"), &form);
    far->setGeometry(farPlace);
    auto* hidden = new SSCommand(QStringLiteral("隠れ"), &form);
    hidden->hide();
    auto* field = new QWidget(&form);
    field->setFocusPolicy(Qt::StrongFocus);
    fixedSize ? form.setFixedSize(full) : form.resize(full);
    form.setScrollsWhenTooLarge(scrolls);
    form.move(area.topLeft() + QPoint(50, 50));
    form.show();
    QCOMPARE(form.frameGeometry().topLeft(), area.topLeft());
    QCOMPARE(form.clientWidthTwips(), toTwips(full.width()));
    QCOMPARE(form.clientHeightTwips(), toTwips(full.height()));
    auto* scroller = form.findChild<QScrollArea*>();
    QCOMPARE(scroller != nullptr, scrolls);
    if (!scrolls) {
        QCOMPARE(form.size(), full);
        return;
    }
    QVERIFY(area.contains(form.frameGeometry()));
    QCOMPARE(form.maximumSize(), fixedSize ? form.size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(form.minimumSize() == form.maximumSize(), fixedSize);
    QVERIFY(hidden->isHidden());
    QCOMPARE(far->geometry(), farPlace);
    scroller->ensureWidgetVisible(far, 0, 0);
    const QPoint centre = far->mapTo(&form, far->rect().center());
    QVERIFY(form.rect().contains(centre));
    QCOMPARE(form.childAt(centre), far);

    // The scroll area leaves the arrow keys to the window.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(form.keys, QList<int>{Qt::Key_Down});
}

REGISTER_SUITE(FormsTest);
#include "test_forms.moc"
