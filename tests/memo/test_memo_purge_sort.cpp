/*
 * Checks the two list operations on MemoList: PurgeExpiredMemos against a fixed moment, and
 * SortMemos over data-driven rows. Lists come from the memo fixtures. Each check compares the
 * surviving texts joined in slot order, and also the slots just outside the live range, which must
 * hold default entries.
 */
#include "memo_fixtures.h"
#include "tests/support/suites.h"

#include "memo/core/memo_purge.h"
#include "memo/core/memo_sort.h"

#include <QTest>

using namespace memo;
using namespace memo_test;

namespace {

// Joining with commas lets one comparison check both order and count. An empty list yields an
// empty string, which the "empty" sort row relies on.
QString textsOf(const MemoList& list) {
    return memoTexts(list).join(QLatin1Char(','));
}

} // namespace

class TestMemoPurgeSort : public QObject {
    Q_OBJECT

private slots:
    void purgeAtTwentyToFour() {
        MemoList list = listOf({
            dated(QStringLiteral("this hour"), 2000, 5, 10, 15),
            dated(QStringLiteral("hour 14"), 2000, 5, 10, 14),
            dated(QStringLiteral("yesterday 23"), 2000, 5, 9, 23),
            dated(QStringLiteral("june"), 2000, 6, 1, 0),
            undated(QStringLiteral("undated")),
            dated(QStringLiteral("month only"), 0, 5, 0, 0),
            dated(QStringLiteral("next year"), 2001, 1, 1, 0),
            dated(QStringLiteral("last year, late"), 1999, 12, 31, 23),
        });
        // At 15:40 on 10 May 2000 the memo due at hour 15 of that day stays. Hour 14 and every
        // earlier date goes, including the month-only entry with year 0. The undated memo stays,
        // so eight memos shrink to four.
        PurgeExpiredMemos(list, QDateTime(QDate(2000, 5, 10), QTime(15, 40)));
        QCOMPARE(textsOf(list), QStringLiteral("this hour,june,undated,next year"));
        // The survivors end in slots 1 to 4, so slot 5 must be cleared to a default entry rather
        // than keep an old one.
        QCOMPARE(list.Slot[5], MemoEntry{});
    }

    void purgeRemovesAdjacentExpiredMemos() {
        MemoList list = listOf(
            {dated(QStringLiteral("a"), 1999, 1, 1, 0), dated(QStringLiteral("b"), 1999, 1, 2, 0),
             dated(QStringLiteral("c"), 1999, 1, 3, 0), undated(QStringLiteral("d"))});
        // Three expired memos in a row must all go, leaving only the undated one.
        PurgeExpiredMemos(list, QDateTime(QDate(2000, 5, 10), QTime(15, 40)));
        QCOMPARE(textsOf(list), QStringLiteral("d"));

        MemoList empty;
        PurgeExpiredMemos(empty, QDateTime(QDate(2000, 5, 10), QTime(15, 40)));
        QCOMPARE(empty.MemoCount, qint16(0));
    }

    void sortsDatedFirstByDueDate_data() {
        QTest::addColumn<QList<MemoEntry>>("memos");
        QTest::addColumn<QString>("sorted");
        QTest::newRow("undated go behind")
            << QList<MemoEntry>{undated(QStringLiteral("X")),
                                dated(QStringLiteral("Y"), 2000, 5, 1, 9),
                                undated(QStringLiteral("Z")),
                                dated(QStringLiteral("W"), 1999, 12, 31, 23)}
            << QStringLiteral("W,Y,Z,X");
        // A and B share a date and end reversed, so equal keys do not keep their input order. The
        // undated row shows the same for X and Z.
        QTest::newRow("equal dates are swapped only by earlier ones")
            << QList<MemoEntry>{dated(QStringLiteral("A"), 2000, 1, 1, 0),
                                dated(QStringLiteral("B"), 2000, 1, 1, 0),
                                dated(QStringLiteral("C"), 1999, 1, 1, 0)}
            << QStringLiteral("C,B,A");
        // Dates compare by year, then month, day and hour. Year 0 puts "partly" first, hour 4
        // comes before hour 5 on the same day, and a later day or month sorts after.
        QTest::newRow("field by field")
            << QList<MemoEntry>{dated(QStringLiteral("h"), 2000, 1, 1, 5),
                                dated(QStringLiteral("d"), 2000, 1, 2, 0),
                                dated(QStringLiteral("m"), 2000, 2, 1, 0),
                                dated(QStringLiteral("partly"), 0, 0, 0, 1),
                                dated(QStringLiteral("e"), 2000, 1, 1, 4)}
            << QStringLiteral("partly,e,h,d,m");
        QTest::newRow("only undated")
            << QList<MemoEntry>{undated(QStringLiteral("P")), undated(QStringLiteral("Q"))}
            << QStringLiteral("P,Q");
        QTest::newRow("empty") << QList<MemoEntry>{} << QString();
    }
    void sortsDatedFirstByDueDate() {
        QFETCH(QList<MemoEntry>, memos);
        MemoList list;
        // Appending at MemoCount + 1 fills the slots from 1 upward and leaves slot 0 unused.
        for (const MemoEntry& memo : memos)
            insertMemoAt(list, list.MemoCount + 1, memo);
        SortMemos(list);
        QTEST(textsOf(list), "sorted");
        QCOMPARE(list.MemoCount, qint16(memos.size()));
        // Slot 0 lies outside the 1-based range and must still be a default entry after sorting.
        QCOMPARE(list.Slot[0], MemoEntry{});
    }
};

REGISTER_SUITE(TestMemoPurgeSort);
#include "test_memo_purge_sort.moc"
