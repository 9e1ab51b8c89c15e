/*
 * Checks the rule pictureAction follows: with pictures on it loads, or empties the picture when
 * masked; with pictures off it keeps the current picture whatever the mask.
 */
#include "pictures/picture_action.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace pictures;

class PictureActionTest : public QObject {
    Q_OBJECT
private slots:
    void followsShowAndMask_data() {
        QTest::addColumn<bool>("picturesOn");
        QTest::addColumn<bool>("masked");
        QTest::addColumn<PictureAction>("action");
        QTest::newRow("shown") << true << false << PictureAction::Load;
        QTest::newRow("masked") << true << true << PictureAction::Empty;
        QTest::newRow("off") << false << false << PictureAction::Keep;
        QTest::newRow("off and masked") << false << true << PictureAction::Keep;
    }
    void followsShowAndMask() {
        QFETCH(bool, picturesOn);
        QFETCH(bool, masked);
        QFETCH(PictureAction, action);
        QCOMPARE(pictureAction(picturesOn, masked), action);
    }
};

REGISTER_SUITE(PictureActionTest);
#include "test_picture_action.moc"
