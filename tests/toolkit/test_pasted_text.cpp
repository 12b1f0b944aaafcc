// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a paste puts into a text box, as a plain function: one line, no control characters, cut
// at the room left only between whole characters.
#include "pasted_text.h"

#include <QTest>

using namespace zelmo;
using namespace Qt::StringLiterals;

class PastedTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pastedLine_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << u"alma"_s << 10 << u"alma"_s << false;
        QTest::newRow("fills the room") << u"alma"_s << 4 << u"alma"_s << false;
        QTest::newRow("one over") << u"almák"_s << 4 << u"almá"_s << true;
        QTest::newRow("no room") << u"a"_s << 0 << QString() << true;
        QTest::newRow("less than no room") << u"a"_s << -3 << QString() << true;
        // The flag tells of lost text, not of a full box: an empty paste into no room loses
        // nothing.
        QTest::newRow("nothing") << QString() << 0 << QString() << false;
        QTest::newRow("CR LF is one break") << u"a\r\nb"_s << 10 << u"a b"_s << false;
        // Only CR followed by LF makes a pair; in this order each is a break of its own and
        // becomes a space.
        QTest::newRow("LF CR are two") << u"a\n\rb"_s << 10 << u"a  b"_s << false;
        QTest::newRow("an empty line") << u"a\r\n\r\nb"_s << 10 << u"a  b"_s << false;
        QTest::newRow("CR alone") << u"a\rb"_s << 10 << u"a b"_s << false;
        QTest::newRow("CR at the end") << u"a\r"_s << 10 << u"a "_s << false;
        QTest::newRow("breaks and tabs")
            << u"\t1\v2\f3\u00854\u20285\u20296\n"_s << 20 << u" 1 2 3 4 5 6 "_s << false;
        QTest::newRow("controls") << u"\0a\u0001b\u001Bc\u007Fd\u0080e\u009Ff"_s << 20
                                  << u"abcdef"_s << false;
        // The literal keeps its NULs, as its length is known without a terminator. They are
        // dropped without counting against the room, so nothing is cut.
        QTest::newRow("controls do not take room") << u"ab\0\0\0"_s << 2 << u"ab"_s << false;
        QTest::newRow("a break past the room is cut") << u"ab\n"_s << 2 << u"ab"_s << true;
        QTest::newRow("unpaired surrogates")
            << u"a"_s + QChar(0xD83D) + u"b"_s + QChar(0xDE00) + u"c"_s << 10 << u"abc"_s << false;
        QTest::newRow("right to left, format marks kept")
            << u"\u200Fשלום עולם مرحبا"_s << 30 << u"\u200Fשלום עולם مرحبا"_s << false;
        QTest::newRow("astral characters") << u"😀𝔸"_s << 4 << u"😀𝔸"_s << false;
        // Room counts UTF-16 units: the two letters leave one, the emoji needs two, and half a
        // pair must not stay.
        QTest::newRow("a pair across the room") << u"ab😀"_s << 3 << u"ab"_s << true;
        // The e would fit as the third unit, but without its accent it would be another letter, so
        // both go.
        QTest::newRow("a combining mark across the room") << u"abe\u0301"_s << 3 << u"ab"_s << true;
        QTest::newRow("a flag across the room") << u"a🇭🇺"_s << 3 << u"a"_s << true;
        // The first emoji and the joiner end exactly at the fourth unit, yet the joined emoji is
        // one character and goes whole.
        QTest::newRow("a joined emoji across the room") << u"a👩\u200D👧"_s << 4 << u"a"_s << true;
        QTest::newRow("a whole emoji at the room") << u"a😀b"_s << 3 << u"a😀"_s << true;
    }
    void pastedLine()
    {
        QFETCH(QString, pasted);
        QFETCH(int, room);
        QFETCH(QString, kept);
        QFETCH(bool, cut);
        const PastedLine line = zelmo::pastedLine(pasted, room);
        QCOMPARE(line.text, kept);
        QCOMPARE(line.cut, cut);
    }

    void aLongPasteKeepsItsBeginning()
    {
        QString pasted;
        // Each round of six units becomes five, its CR LF one space, so room for 1000 holds 200
        // rounds out of 200000.
        for (int i = 0; i < 200000; ++i)
            pasted += u"alma\r\n"_s;
        const PastedLine line = zelmo::pastedLine(pasted, 1000);
        QCOMPARE(line.text, u"alma "_s.repeated(200));
        QVERIFY(line.cut);
    }
};

QTEST_APPLESS_MAIN(PastedTextTest)

#include "test_pasted_text.moc"
