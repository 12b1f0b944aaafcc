// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 24 sentences of exercise 4: the shape of every row, the Hungarian grammar the rows share,
// and every word held against Debian's Hungarian dictionary.
#include "direct_object_items.h"
#include "hungarian_dictionary.h"

#include <QRegularExpression>
#include <QTest>

using namespace zelmo::direct_object;

namespace {

bool startsWithVowel(const QString& word)
{
    static const QString vowels = QStringLiteral("aáeéiíoóöőuúüű");
    return !word.isEmpty() && vowels.contains(word.at(0).toLower());
}

QString sentence(int i)
{
    return items[i].start.toString() + items[i].key.toString() + items[i].end.toString();
}

} // namespace

class DirectObjectMaterialTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sentencesAsTheyRead_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("0") << 0 << QStringLiteral("Ismered azt a lányt?");
        QTest::newRow("4, gap first") << 4 << QStringLiteral("Azt a kabátot kérem.");
        QTest::newRow("13, plural cue") << 13 << QStringLiteral("Kitől kapod ezeket a virágokat?");
        QTest::newRow("17, értitek") << 17 << QStringLiteral("Jól értitek ezt a leckét?");
        QTest::newRow("23, last") << 23 << QStringLiteral("Mivel nyitod ki ezt az ajtót?");
    }
    void sentencesAsTheyRead()
    {
        QFETCH(int, item);
        QFETCH(QString, sentence);
        QCOMPARE(::sentence(item), sentence);
    }

    void everyRowHasTheShapeOfTheDrill_data()
    {
        QTest::addColumn<int>("item");
        for (int i = 0; i < itemCount; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void everyRowHasTheShapeOfTheDrill()
    {
        QFETCH(int, item);
        const Item& row = items[item];
        const QString start = row.start.toString();
        const QString end = row.end.toString();

        // The beginning runs up to the gap with one space; the ending closes the sentence.
        if (!start.isEmpty()) {
            QVERIFY(start.endsWith(QLatin1Char(' ')) && !start.endsWith(QStringLiteral("  ")));
            QVERIFY(!start.startsWith(QLatin1Char(' ')));
            QVERIFY(start.at(0).isUpper());
        }
        QVERIFY(end.endsWith(QLatin1Char('?')) || end.endsWith(QLatin1Char('.')));
        QVERIFY(end.size() == 1 || (end.startsWith(QLatin1Char(' ')) && end.at(1).isLetter()));

        // The cue: demonstrative, article, noun, the first and the last marked by "...".
        static const QRegularExpression cueShape(
            QStringLiteral("^(\\p{L}+)\\.\\.\\. (az?) (\\p{L}+)\\.\\.\\.$"));
        const QRegularExpressionMatch cue = cueShape.match(row.cue.toString());
        QVERIFY2(cue.hasMatch(), qPrintable(row.cue.toString()));
        const QStringList answer = row.key.toString().split(QLatin1Char(' '));
        QCOMPARE(answer.size(), 3);

        // The gap opens the sentence exactly when the cue and the answer begin with a capital.
        QCOMPARE(answer.at(0).at(0).isUpper(), start.isEmpty());
        QCOMPARE(cue.captured(1).at(0).isUpper(), start.isEmpty());

        // The demonstrative in the accusative: azt, ezt, or in the plural azokat, ezeket.
        const QString demonstrative = answer.at(0).toLower();
        static const QStringList accusatives{QStringLiteral("azt"), QStringLiteral("ezt"),
                                             QStringLiteral("azokat"), QStringLiteral("ezeket")};
        QVERIFY2(accusatives.contains(demonstrative), qPrintable(demonstrative));
        QCOMPARE(demonstrative.left(2), cue.captured(1).toLower().left(2));
        // Both words go into the plural when either is plural in the cue (a plural noun of the
        // cue ends in -k, as "házak", or is possessed, as "barátaim").
        const bool pluralAnswer = demonstrative.size() > 3;
        if (cue.captured(1).toLower().endsWith(QLatin1Char('k')))
            QVERIFY(pluralAnswer);
        if (!pluralAnswer)
            QVERIFY(!cue.captured(3).endsWith(QLatin1Char('k')) &&
                    !cue.captured(3).endsWith(QStringLiteral("aim")));

        // The article is "az" before a vowel and "a" before a consonant, in the cue as in the
        // answer, and the answer keeps the cue's article.
        QCOMPARE(answer.at(1), cue.captured(2));
        QCOMPARE(cue.captured(2) == QStringLiteral("az"), startsWithVowel(cue.captured(3)));
        // The noun carries the accusative -t.
        QVERIFY(answer.at(2).endsWith(QLatin1Char('t')));
    }

    void everyWordIsHungarian()
    {
        const zelmo::testing::HungarianDictionary dictionary;
        QVERIFY2(dictionary.loaded(),
                 qPrintable(QStringLiteral("no dictionary at ") + dictionary.path()));
        // The check can fail: the misspelling once stored for item 17 is no word.
        QVERIFY(!dictionary.isWord(QStringLiteral("érétitek")));
        QVERIFY(dictionary.isWord(QStringLiteral("értitek")));

        QStringList unknown;
        for (int i = 0; i < itemCount; ++i) {
            const Item& row = items[i];
            // wordsOf drops the dots of the cue stems, so "lány..." is checked as "lány".
            for (const QStringView text : {row.start, row.cue, row.key, row.end}) {
                const QStringList words =
                    zelmo::testing::HungarianDictionary::wordsOf(text.toString());
                for (const QString& word : words) {
                    if (!dictionary.isWord(word))
                        unknown << QStringLiteral("%1: %2").arg(i).arg(word);
                }
            }
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(DirectObjectMaterialTest)
#include "test_direct_object_material.moc"
