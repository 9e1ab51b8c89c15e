/*
 * Checks messageLines, which wraps a message to a column count by inserting line ends only at
 * break points between words; a run with no break point stays on one line even when it is too
 * wide.
 */
#include "platform/core/messages.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace platform;
using namespace Qt::StringLiterals;

class MessageLinesTest : public QObject {
    Q_OBJECT
private slots:
    void breaksOnlyBetweenWords_data();
    void breaksOnlyBetweenWords();
};

void MessageLinesTest::breaksOnlyBetweenWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("lines");
    QTest::newRow("fits") << u"　　印刷しますか？"_s << 60 << u"　　印刷しますか？"_s;
    QTest::newRow("after a comma") << u"あいうえおかきくけこ、さしすせそたちつてと。"_s << 24
                                   << u"あいうえおかきくけこ、\nさしすせそたちつてと。"_s;
    QTest::newRow("kana run kept whole, indent no break")
        << u"　　保存しました。次へ"_s << 10 << u"　　保存しました。\n次へ"_s;
    // "aaaa bbbb" is 9 columns; adding " cccc" would make 14, over 10, so the break falls at the
    // second space, which is removed.
    QTest::newRow("space dropped at the break")
        << u"aaaa bbbb cccc"_s << 10 << u"aaaa bbbb\ncccc"_s;
    // "/home/user/" is 11 of 12 columns; adding "pictures/" would reach 20, so the lines break
    // after a slash.
    QTest::newRow("path separators")
        << u"/home/user/pictures/photo.bmp"_s << 12 << u"/home/user/\npictures/\nphoto.bmp"_s;
    QTest::newRow("a path's first slash stays with it")
        << u"保存先 /home/user に"_s << 9 << u"保存先\n/home/\nuser に"_s;
    QTest::newRow("no place to break")
        << u"ああああああああああああ"_s << 10 << u"ああああああああああああ"_s;
    QTest::newRow("half-width kana are narrow")
        << u"ﾄﾞﾗｲﾌﾞが用意されていません"_s << 24 << u"ﾄﾞﾗｲﾌﾞが用意されていません"_s;
    QTest::newRow("own lines kept") << u"a\n\nb"_s << 10 << u"a\n\nb"_s;
}

void MessageLinesTest::breaksOnlyBetweenWords() {
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(QString, lines);
    QCOMPARE(messageLines(text, columns), lines);
}

REGISTER_SUITE(MessageLinesTest);
#include "test_message_lines.moc"
