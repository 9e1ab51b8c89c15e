#include "platform/widgets/app_icon.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keeps the icon theme settings of the test process as they were.
struct ThemeRestorer {
    QStringList paths = QIcon::themeSearchPaths();
    QString name = QIcon::themeName();
    ~ThemeRestorer() {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(name);
    }
};

// A theme of one icon, 48 pixels of one colour.
void writeTheme(const QString& root, const QString& icon, QColor colour) {
    const QString theme = root + QStringLiteral("/testtheme");
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/48x48/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=testtheme\nDirectories=48x48/apps\n\n"
                "[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(theme + QStringLiteral("/48x48/apps/") + icon + QStringLiteral(".png")));
}

} // namespace

class AppIconTest : public QObject {
    Q_OBJECT
private slots:
    // Without the icon in a theme each program has its own built-in icon, drawn at the sizes
    // title bars and task bars ask for.
    void builtInIcon_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("veldor") << QStringLiteral("veldor");
        QTest::newRow("tabslip") << QStringLiteral("tabslip");
    }
    void builtInIcon() {
        QFETCH(QString, program);
        const ThemeRestorer restorer;
        QTemporaryDir empty;
        QIcon::setThemeSearchPaths({empty.path()});
        const QIcon icon = platform::programIcon(program);
        QVERIFY(!icon.isNull());
        for (const int size : {16, 32, 48, 64, 128}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QString::number(size)));
            const QImage drawn = icon.pixmap(size).toImage();
            QCOMPARE(drawn.size(), QSize(size, size));
            // Drawn, not blank: the middle of the icon is opaque.
            QCOMPARE(drawn.pixelColor(size / 2, size / 2).alpha(), 255);
        }
        QVERIFY(platform::programIcon(QStringLiteral("veldor")).pixmap(48).toImage() !=
                platform::programIcon(QStringLiteral("tabslip")).pixmap(48).toImage());
    }

    // An icon in the desktop's theme comes first, so a theme may draw it its own way.
    void themeIconFirst() {
        const ThemeRestorer restorer;
        QTemporaryDir root;
        writeTheme(root.path(), QStringLiteral("veldor"), Qt::magenta);
        QIcon::setThemeSearchPaths({root.path()});
        QIcon::setThemeName(QStringLiteral("testtheme"));
        const QImage drawn = platform::programIcon(QStringLiteral("veldor")).pixmap(48).toImage();
        QCOMPARE(drawn.pixelColor(24, 24), QColor(Qt::magenta));
        // A theme without the program's icon leaves the built-in one.
        QVERIFY(!platform::programIcon(QStringLiteral("tabslip")).isNull());
    }
};

REGISTER_SUITE(AppIconTest);
#include "test_app_icon.moc"
