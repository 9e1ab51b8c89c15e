#include "tests/journeys/desktop.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace journeys {

namespace {

// Every wait polls and gives up: a journey that stalls fails instead of hanging.
constexpr int WindowWaitMs = 20000;
constexpr int ToolTimeoutMs = 10000;

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(ToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString xdotool(const QStringList& arguments) {
    return run(QStringLiteral("xdotool"), arguments);
}

// xdotool matches titles as POSIX extended expressions.
QString exactTitle(const QString& title) {
    QString pattern = QStringLiteral("^");
    for (const QChar c : title) {
        if (QStringLiteral(".[]{}()\\*+?^$|").contains(c))
            pattern += u'\\';
        pattern += c;
    }
    return pattern + u'$';
}

QList<unsigned> windowsTitled(const QString& title, qint64 pid) {
    // Without --all, xdotool lists the windows that meet any one of the conditions.
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--all"),
                          QStringLiteral("--onlyvisible")};
    if (pid > 0)
        arguments << QStringLiteral("--pid") << QString::number(pid);
    arguments << QStringLiteral("--name") << exactTitle(title);
    QList<unsigned> ids;
    for (const QString& line : xdotool(arguments).split(u'\n', Qt::SkipEmptyParts))
        ids.append(line.trimmed().toUInt());
    return ids;
}

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply) {
    return {reply, std::free};
}

} // namespace

WindowManager::~WindowManager() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
        process_.waitForFinished();
    }
}

bool WindowManager::start() {
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!process_.waitForStarted())
        return false;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        const QString answer =
            run(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        if (answer.contains(QStringLiteral("window id")))
            return true;
        QTest::qWait(100);
    }
    return false;
}

QPoint ScreenWindow::at(int leftTwips, int topTwips) const {
    return client.topLeft() + QPoint(int(std::lround(leftTwips / 15.0 * scale)),
                                     int(std::lround(topTwips / 15.0 * scale)));
}

QPoint ScreenWindow::middle(int left, int top, int width, int height) const {
    return at(left + width / 2, top + height / 2);
}

QRect ScreenWindow::area(int left, int top, int width, int height) const {
    return {at(left, top), at(left + width, top + height) - QPoint(1, 1)};
}

std::optional<QRect> clientArea(unsigned id) {
    const Connection connection(xcb_connect(nullptr, nullptr), xcb_disconnect);
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    const auto place = owned(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr));
    if (!geometry || !place)
        return std::nullopt;
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

// A window is mapped before it has drawn, and a program under load takes its time to draw:
// the window counts as shown once its client area is drawn and stays the same for a moment.
bool drawn(QRect client) {
    const QDeadlineTimer deadline(WindowWaitMs);
    QImage before;
    while (!deadline.hasExpired()) {
        const QImage now = grab(client);
        if (shareOfColour(now, qRgb(0, 0, 0), 0) < 0.9 && now == before)
            return true;
        before = now;
        QTest::qWait(250);
    }
    return false;
}

std::optional<ScreenWindow> waitForWindow(const QString& title, qint64 pid, double scale) {
    const QDeadlineTimer deadline(WindowWaitMs);
    while (!deadline.hasExpired()) {
        const QList<unsigned> ids = windowsTitled(title, pid);
        if (!ids.isEmpty()) {
            const auto area = clientArea(ids.first());
            if (area && drawn(*area)) {
                return ScreenWindow{ids.first(), *area, scale};
            }
        }
        QTest::qWait(100);
    }
    return std::nullopt;
}

bool windowShown(const QString& title, qint64 pid) {
    return !windowsTitled(title, pid).isEmpty();
}

void click(QPoint at, int button) {
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
             QString::number(at.y()), QStringLiteral("click"), QString::number(button)});
    QTest::qWait(150);
}

void doubleClick(QPoint at) {
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
             QString::number(at.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
             QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
             QStringLiteral("1")});
    QTest::qWait(150);
}

void keys(const QString& names) {
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
            names.split(u' ', Qt::SkipEmptyParts));
    QTest::qWait(150);
}

// xdotool types other characters than the keyboard's by remapping a key for each, which loses
// characters now and then; they come in through the clipboard instead, as an input method
// commits a phrase at once.
void typeText(const QString& text) {
    qsizetype start = 0;
    while (start < text.size()) {
        const bool latin = text[start].unicode() < 0x80;
        qsizetype end = start;
        while (end < text.size() && (text[end].unicode() < 0x80) == latin)
            ++end;
        const QString run = text.mid(start, end - start);
        if (latin) {
            xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), run});
        } else {
            QGuiApplication::clipboard()->setText(run);
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")});
        }
        // The program asks this process for the clipboard's text meanwhile.
        QTest::qWait(300);
        start = end;
    }
}

QImage grab(QRect area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

double shareOfColour(const QImage& image, QRgb colour, int tolerance) {
    if (image.isNull())
        return 0;
    qint64 near = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            near += std::abs(qRed(p) - qRed(colour)) <= tolerance &&
                    std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                    std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
        }
    }
    return double(near) / (qint64(image.width()) * image.height());
}

QString copyFocusedText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString unset = QStringLiteral("(nothing copied yet)");
    clipboard->setText(unset);
    keys(QStringLiteral("ctrl+c"));
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        const QString text = clipboard->text();
        if (text != unset)
            return text;
        QTest::qWait(100);
    }
    return {};
}

bool answerMessage(const QString& title, qint64 pid, const QString& answer) {
    const auto box = waitForWindow(title, pid);
    if (!box)
        return false;
    // A click on the box's blank margin gives it the keys, as a person would.
    click(box->client.topLeft() + QPoint(4, 4));
    keys(answer);
    // This box is gone before the next one of the same title is looked for; a busy program
    // takes its time to get to the key.
    const auto gone = [&] { return !windowsTitled(title, pid).contains(box->id); };
    const QDeadlineTimer deadline(WindowWaitMs);
    while (!gone() && !deadline.hasExpired())
        QTest::qWait(100);
    return gone();
}

} // namespace journeys
