#include "designer_world.h"
#include "platform/widgets/spin_button.h"
#include "tests/support/tool_tips.h"
#include "views/widgets/yearly_calendar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using views::Form12;

namespace {

// The controls a user clicks: buttons, check boxes, options, spin buttons and scroll bars of
// the window's own.
QList<QWidget*> clickables(const QWidget& window) {
    QList<QWidget*> found;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool kind = qobject_cast<QAbstractButton*>(w) ||
                          qobject_cast<platform::SpinButton*>(w) || qobject_cast<QScrollBar*>(w);
        if (kind && !w->objectName().isEmpty() && w->isVisibleTo(&window))
            found << w;
    }
    return found;
}

// Scrolls the control into view, as the scroll bars or the Tab key would, and tells whether it
// then lies wholly on the screen's free area and in the window's visible client, with nothing
// over its centre.
bool reachable(QWidget& window, QWidget& control, const QRect& area) {
    QRect visible = window.rect();
    if (auto* scroller = window.findChild<QScrollArea*>()) {
        scroller->ensureWidgetVisible(&control, 0, 0);
        const QWidget* viewport = scroller->viewport();
        visible = QRect(viewport->mapTo(&window, QPoint()), viewport->size());
    }
    const QRect place(control.mapTo(&window, QPoint()), control.size());
    const QWidget* hit = window.childAt(place.center());
    return area.contains(QRect(control.mapToGlobal(QPoint()), control.size())) &&
           visible.contains(place) && (hit == &control || control.isAncestorOf(hit));
}

// The client's size in pixels, where the controls lie.
QSize clientPixels(const platform::Form& form) {
    return {platform::toPixels(form.clientWidthTwips()),
            platform::toPixels(form.clientHeightTwips())};
}

int magentaPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == QColor(Qt::magenta) ? 1 : 0;
    return count;
}

} // namespace

// The windows on a 1024 x 768 screen shown at twice the size: 512 x 384 pixels to lay them out.
class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void everyControlCanBeClicked_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("design");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("settings dialog fits")
            << QStringLiteral("Form2") << platform::pixelSize(5496, 5412) << false;
        QTest::newRow("designer is too tall")
            << QStringLiteral("Form8") << platform::pixelSize(4980, 6108) << true;
        QTest::newRow("yearly calendar is too large")
            << QStringLiteral("Form12") << platform::pixelSize(8868, 6636) << true;
    }

    void everyControlCanBeClicked() {
        QFETCH(QString, window);
        QFETCH(QSize, design);
        QFETCH(bool, scrolls);
        testing::DesignerWorld world;
        world.h.windows->define<Form12>(
            [&] { return new Form12(world.h.state, world.h.services, *world.h.windows); });
        const auto opened = [&]() -> platform::Form* {
            if (window == QStringLiteral("Form2"))
                return world.dialog;
            if (window == QStringLiteral("Form8"))
                return world.open();
            return world.h.windows->show<Form12>();
        };
        platform::Form* form = opened();
        QVERIFY(form && form->isVisible());
        const QRect area = form->screen()->availableGeometry();
        QCOMPARE(area.size(), QSize(512, 384));

        QVERIFY2(area.contains(form->frameGeometry()), qPrintable(window));
        QCOMPARE(form->findChild<QScrollArea*>() != nullptr, scrolls);
        // The controls keep their places on a client of the window's own size.
        QCOMPARE(clientPixels(*form), design);
        if (!scrolls)
            QCOMPARE(form->size(), design);
        const QList<QWidget*> controls = clickables(*form);
        QVERIFY(!controls.isEmpty());
        for (QWidget* control : controls)
            QVERIFY2(reachable(*form, *control, area), qPrintable(control->objectName()));
    }

    // The yearly calendar's page keeps its size, which printing stretches over the sheet, and
    // is drawn in the scrolled client.
    void yearlyPageKeepsItsSize() {
        testing::Harness h;
        h.state.ViewYear = 2026;
        h.windows->define<Form12>([&] { return new Form12(h.state, h.services, *h.windows); });
        Form12* form = h.windows->show<Form12>();
        QVERIFY(form->width() < platform::toPixels(8868));
        QCOMPARE(clientPixels(*form), platform::pixelSize(8868, 6636));
        // The year, in magenta, at the page's top left.
        QVERIFY(magentaPixels(form->grab().toImage()) > 0);
    }

    // Scrolled to December, the page's days still give their own tooltips.
    void yearlyTipsFollowTheScrolledPage() {
        testing::Harness h;
        h.state.ViewYear = 2026;
        h.state.Choices.setAlmanacShown(true);
        h.windows->define<Form12>([&] { return new Form12(h.state, h.services, *h.windows); });
        Form12* form = h.windows->show<Form12>();
        auto* scroller = form->findChild<QScrollArea*>();
        QVERIFY(scroller);
        scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        // 22 December 2026: the Tuesday column, the fourth week of the page's last month.
        const QPoint onPage =
            platform::pixelPoint(6800 + 2 * 270 + 135, 4200 + 500 + 3 * 220 + 110);
        const QPoint at = scroller->widget()->mapTo(form, onPage);
        QVERIFY(form->rect().contains(at));
        QCOMPARE(testing::tipAt(form, at),
                 QStringLiteral("旧暦 11月14日\n六曜 赤口\n節気 冬至 5:50"));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024,
                       "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_small_screen.moc"
