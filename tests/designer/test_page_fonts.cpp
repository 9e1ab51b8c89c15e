/*
 * Checks how ScalePreviewFonts turns the paper sizes, faces, bold and italic in a PageStyle into
 * preview fonts scaled from A4 to the frame, with 8 points as the floor. It also checks how the
 * texts then size themselves to their captions through a measuring function passed in.
 * testing::linearMeasure gives sizes that grow in step with the points, fixedMeasure gives sizes
 * that do not grow, and measureLabel measures real faces. The file also covers how previewFont
 * resolves faces and how applyPageSettings applies the colour and size dialog. laidOut repeats the
 * first 表示: layout, then font scaling, then holiday cells.
 */
#include "core/page_style.h"
#include "designer/core/month_layout.h"
#include "designer/core/page_settings.h"
#include "designer/core/preview_fonts.h"
#include "designer/widgets/text_measure.h"
#include "linear_measure.h"
#include "page_letters.h"
#include "platform/widgets/fonts.h"
#include "tests/support/suites.h"

#include <QFontInfo>

#include <QTest>

using namespace designer;
namespace colors = platform::colors;

namespace {

// Multiplies a paper size into frame units; 25 points come to about 7.8, so the factor is about
// 0.312.
constexpr double PreviewScale = FrameWidth / platform::A4Paper.widthTwips();

// Sets style entries 1 to 3 and leaves entry 0 at its default; entry 1 feeds the year, 2 the
// month, 3 the day cells, headers and sample.
core::PageStyle styleOf(qint16 points) {
    core::PageStyle style;
    for (size_t k = 1; k <= 3; ++k)
        style.StyleFontSize[k] = points;
    return style;
}

// A page after its first 表示: laid out and sized.
Page laidOut(core::PageStyle& style, qint16 year, qint16 month) {
    // LayoutMonth must come first because it writes the captions that ScalePreviewFonts measures.
    // Without it the titles keep an empty caption and their design width, as the last test shows.
    Page page = designPage();
    LayoutMonth(page, style, year, month, core::HolidayRules::Rules2000);
    ScalePreviewFonts(page, style, testing::linearMeasure);
    CollectHolidayCells(page, style);
    return page;
}

} // namespace

class TestPageFonts : public QObject {
    Q_OBJECT
private slots:
    // Sizes that scale below 8 points are held at 8; 36 and 72 points come out at their exact
    // scaled size.
    void previewSizeFollowsThePaperScale_data() {
        QTest::addColumn<int>("paperPoints");
        QTest::addColumn<double>("previewPoints");
        QTest::newRow("8 points show at the smallest size") << 8 << 8.0;
        QTest::newRow("25 points show at about 7.8, held at 8") << 25 << 8.0;
        QTest::newRow("36 points") << 36 << 36 * PreviewScale;
        QTest::newRow("72 points") << 72 << 72 * PreviewScale;
    }
    void previewSizeFollowsThePaperScale() {
        QFETCH(int, paperPoints);
        QFETCH(double, previewPoints);
        core::PageStyle style = styleOf(qint16(paperPoints));
        Page page = laidOut(style, 2026, 12);
        QCOMPARE(page.cells[10].font.points, previewPoints);
        QCOMPARE(page.headers[0].font.points, previewPoints);
        QCOMPARE(page.year.font.points, previewPoints);
        QCOMPARE(page.sample.font.points, previewPoints);
        // The sample box shows the true extent of "SAMPLE" on paper, whatever size its text has.
        QCOMPARE(page.sample.caption, QStringLiteral("SAMPLE"));
        // The expectations show linearMeasure giving 10 twips a point for each character and 20
        // twips a point plus 30 in height. The sample box is the paper extent scaled to the frame:
        // at 36 points, 6 × 36 × 10 = 2160 twips times PreviewScale, and 36 × 20 + 30 = 750 twips
        // scaled by the frame's height over A4's.
        QCOMPARE(page.sample.width, qRound(6 * paperPoints * 10 * PreviewScale));
        QCOMPARE(page.sample.height,
                 qRound((paperPoints * 20 + 30) * FrameHeight / platform::A4Paper.heightTwips()));
    }

    // Bold and italic flags of -1 count as set, so the year is bold and the day cells and sample
    // are italic.
    void elementsGiveFacesAndStyles() {
        core::PageStyle style = styleOf(36);
        style.StyleFontName = {QString(), QStringLiteral("IPAMincho"), QStringLiteral("Serif"),
                               QStringLiteral("IPAGothic")};
        style.StyleFontBold[1] = -1;
        style.StyleFontItalic[3] = -1;
        const Page page = laidOut(style, 2026, 12);
        QCOMPARE(page.year.font,
                 (TextFont{QStringLiteral("IPAMincho"), 36 * PreviewScale, true, false}));
        QCOMPARE(page.month.font.face, QStringLiteral("Serif"));
        QCOMPARE(page.cells[3].font,
                 (TextFont{QStringLiteral("IPAGothic"), 36 * PreviewScale, false, true}));
        QCOMPARE(page.sample.font, page.cells[3].font);
    }

    // The texts size themselves to their captions once sized for the page.
    void textsBecomeAutoSized() {
        // At 8 points preview and paper sizes are the same, so widths are 10 twips a point per
        // character: " 1" gives 160 and "2026" gives 320. Cell 1 is empty in December 2026 and
        // gets width 0; a header's height is 8 × 20 + 30 = 190.
        core::PageStyle style = styleOf(8);
        const Page page = laidOut(style, 2026, 12);
        QCOMPARE(page.cells[3].width, 2 * 8 * 10); // " 1"
        QCOMPARE(page.cells[12].width, 2 * 8 * 10);
        QCOMPARE(page.cells[1].width, 0);
        QCOMPARE(page.year.width, 4 * 8 * 10);
        QCOMPARE(page.headers[0].height, 8 * 20 + 30);
    }

    void separateTitlesKeepTheirFonts() {
        core::PageStyle style = styleOf(36);
        // 1 makes ScalePreviewFonts leave the year's own 20-point Serif alone, while the cells
        // still scale from entry 3.
        style.TitleFontsSeparate = 1;
        Page page = designPage();
        page.year.font = {QStringLiteral("Serif"), 20, false, false};
        LayoutMonth(page, style, 2026, 12, core::HolidayRules::Rules2000);
        ScalePreviewFonts(page, style, testing::linearMeasure);
        QCOMPARE(page.year.font, (TextFont{QStringLiteral("Serif"), 20, false, false}));
        QCOMPARE(page.cells[3].font.points, 36 * PreviewScale);
    }

    // The preview size follows what the measure returns, so a measure that does not grow with the
    // points leaves cell 5 at the 8-point floor.
    void aFaceThatDoesNotGrowShowsAtTheSmallestSize() {
        core::PageStyle style = styleOf(36);
        Page page = designPage();
        ScalePreviewFonts(page, style, testing::fixedMeasure);
        QCOMPARE(page.cells[5].font.points, 8.0);
    }

    // Japanese faces the program names resolve to the IPA faces, other installed faces to
    // themselves, and an empty face to the preview's standard one.
    void facesResolve_data() {
        // The dialog names map only after installFontSubstitutions has run, which facesResolve
        // does first; an empty face resolves to IPAPGothic.
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("family");
        QTest::newRow("Mincho") << QStringLiteral("ＭＳ 明朝") << QStringLiteral("IPAMincho");
        QTest::newRow("Gothic") << QStringLiteral("ＭＳ ゴシック") << QStringLiteral("IPAGothic");
        QTest::newRow("empty") << QString() << QStringLiteral("IPAPGothic");
        QTest::newRow("installed")
            << QStringLiteral("DejaVu Serif") << QStringLiteral("DejaVu Serif");
    }
    void facesResolve() {
        QFETCH(QString, face);
        QFETCH(QString, family);
        platform::installFontSubstitutions();
        QCOMPARE(QFontInfo(previewFont({face, 12, false, false})).family(), family);
    }

    // Measured in real faces, the preview size still follows the page's scale.
    void realFacesScaleToThePage_data() {
        QTest::addColumn<QString>("face");
        QTest::newRow("standard") << QString();
        QTest::newRow("Mincho") << QStringLiteral("ＭＳ 明朝");
        QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans");
    }
    // Real glyph metrics do not grow quite in step with the points, so 72 points may miss 72 ×
    // PreviewScale (about 22.5) by up to 1.5. The face keeps the name it was given, not the
    // resolved family.
    void realFacesScaleToThePage() {
        QFETCH(QString, face);
        platform::installFontSubstitutions();
        core::PageStyle style = styleOf(72);
        style.StyleFontName[3] = face;
        Page page = designPage();
        page.sample.font.face = face;
        ScalePreviewFonts(page, style, measureLabel);
        const double expected = 72 * PreviewScale;
        QVERIFY2(qAbs(page.cells[1].font.points - expected) < 1.5,
                 qPrintable(QString::number(page.cells[1].font.points)));
        QCOMPARE(page.cells[1].font.face, face);
    }

    // "中止" of the colour and size dialog without touching anything.
    void untouchedSettingsSwitchToLabelColoursAndOwnTitles() {
        // pageColours gives back the page's own colours, so nothing changes colour.
        // applyPageSettings still sets both flags to 1 and re-sizes the titles from entries 1 and
        // 2: a 36-point Mincho year, a 72-point month, and a year width measured again on "2026".
        core::PageStyle style = styleOf(8);
        style.StyleFontSize[1] = 36;
        style.StyleFontSize[2] = 72;
        style.StyleFontName[1] = QStringLiteral("IPAMincho");
        Page page = laidOut(style, 2026, 11);
        applyPageSettings(page, style, pageColours(page), 2026, testing::linearMeasure);
        QCOMPARE(style.CustomColours, qint16(1));
        QCOMPARE(style.TitleFontsSeparate, qint16(1));
        QCOMPARE(page.year.font,
                 (TextFont{QStringLiteral("IPAMincho"), 36 * PreviewScale, false, false}));
        QCOMPARE(page.month.font.points, 72 * PreviewScale);
        QCOMPARE(page.year.caption, QStringLiteral("2026"));
        QCOMPARE(page.month.caption, QStringLiteral("11"));
        QCOMPARE(page.year.width,
                 testing::linearMeasure(QStringLiteral("2026"), page.year.font).width());
    }

    // The weekday header of a fresh designer holds the window text colour; a holiday on a
    // Tuesday (3 November 2026) keeps the Sunday colour.
    void appliedColoursGoByColumnAndHoliday() {
        // November 2026 starts on a Sunday, so 3 November sits in cell 3 and the 23rd, a Monday,
        // in cell 23. Both take the Sunday colour along with the first column, and the year takes
        // Blue.
        core::PageStyle style = styleOf(8);
        Page page = laidOut(style, 2026, 11);
        PageColours colours = pageColours(page);
        QCOMPARE(colours.weekday, colors::WindowText);
        colours.sunday = colors::DarkGreen;
        colours.year = colors::Blue;
        applyPageSettings(page, style, colours, 2026, testing::linearMeasure);
        QCOMPARE(testing::cellColours(page),
                 QStringLiteral("GWGWWWB GWWWWWB GWWWWWB GGWWWWB GWWWWWB GWWWWWB"));
        QCOMPARE(page.headers[0].fore, colors::DarkGreen);
        QCOMPARE(page.headers[3].fore, colors::WindowText);
        QCOMPARE(page.year.fore, colors::Blue);
        // Laid out again, the page now takes the labels' colours.
        LayoutMonth(page, style, 2026, 11, core::HolidayRules::Rules2000);
        QCOMPARE(page.cells[3].fore, colors::DarkGreen);
        QCOMPARE(page.cells[4].fore, colors::WindowText);
        QCOMPARE(page.year.fore, colors::Blue);
    }

    // Before the first 表示 the titles do not size themselves: colours apply, fonts stay.
    void settingsBeforeTheFirstShowLeaveTheTitles() {
        // Before layout the year caption is empty, so applyPageSettings leaves its font and its
        // 600-twip width; the colour still applies and CustomColours becomes 1.
        core::PageStyle style = styleOf(36);
        Page page = designPage();
        const TextFont before = page.year.font;
        PageColours colours = pageColours(page);
        colours.year = colors::Red;
        applyPageSettings(page, style, colours, 2026, testing::linearMeasure);
        QCOMPARE(page.year.fore, colors::Red);
        QCOMPARE(page.year.font, before);
        QCOMPARE(page.year.caption, QString());
        QCOMPARE(page.year.width, 600);
        QCOMPARE(style.CustomColours, qint16(1));
    }
};

REGISTER_SUITE(TestPageFonts);

#include "test_page_fonts.moc"
