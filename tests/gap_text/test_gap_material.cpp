// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The material of the two gap texts: every expected form of every subject, the pieces that follow
// the subject, the shape of the block, and every Hungarian word held against the dictionary.
#include "gap_rules.h"
#include "gap_windows.h"
#include "hungarian_dictionary.h"
#include "suffix_gap_text.h"
#include "verb_gap_text.h"

#include <QTest>
#include <set>

using namespace zelmo;
using namespace zelmo::gap_text;
using namespace Qt::StringLiterals;

namespace {

// The words of a gap's name in English, the program's source language.
const GapNameWords englishGapNames{.name = u"Gap %1: %2"_s, .gap = u"gap"_s};

// Maps the window column of the data tables to its material. Anything other than "d2" gets the
// suffix text, so a misspelt window name in a row is tested against the d3 material rather than
// refused here.
const GapMaterial& materialOf(const QString& window)
{
    return window == u"d2"_s ? verbGapText() : suffixGapText();
}

// One row per gap: the subject's expected forms in gap order.
void addFormRows(const QString& window, const QString& item, const QStringList& forms)
{
    // The row count comes from the list given, so a gap added to a material also needs a form in
    // each list below. Row names count gaps from 0, unlike gapName: "d2 Anna gap 2" is the gap a
    // screen reader calls "Gap 3".
    for (int gap = 0; gap < forms.size(); ++gap)
        QTest::addRow("%s %s gap %d", qPrintable(window), qPrintable(item), gap)
            << window << item << gap << forms.at(gap);
}

// Every text of a material that the learner reads or types.
QStringList textsOf(const GapMaterial& material)
{
    QStringList texts = material.baseForms;
    for (const Piece& piece : material.pieces)
        texts << piece.text;
    // Pieces that stand in both whenChosen and atStart are added twice, as are forms shared by
    // several subjects. That does no harm to the dictionary check, which only looks each word up
    // again.
    for (const GapSubject& subject : material.subjects) {
        texts << subject.item << subject.forms;
        // Pointers to the two lists let one loop body serve both without copying either.
        for (const auto* pieces : {&subject.whenChosen, &subject.atStart})
            for (const PieceText& piece : *pieces)
                texts << piece.text;
    }
    return texts;
}

} // namespace

// Qt Test calls each private slot once per row of the slot with the same name plus "_data", or
// just once where there is none. The slots only read the shared materials through const
// references, so they can run in any order or alone.
class GapMaterialTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void expectedForms_data()
    {
        // The columns must stand in the order in which addFormRows streams its values. Qt Test
        // checks the types, but window, item and expected are all strings, so swapping two of
        // those would go unnoticed until the comparisons fail.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("expected");
        // Forms cannot be derived from the base form alone: for "én" gap 3 wants the definite
        // "ismerem" and gap 5 the indefinite "nem ismerek", both from "ismer". That is why each
        // form is written out, nine for each d2 subject.
        addFormRows(u"d2"_s, u"Anna"_s,
                    {u"lakik"_s, u"bérel"_s, u"dolgozik"_s, u"ismeri"_s, u"tanulja"_s,
                     u"nem ismer"_s, u"tudja"_s, u"beszél"_s, u"üdvözli"_s});
        addFormRows(u"d2"_s, u"én"_s,
                    {u"lakom"_s, u"bérelek"_s, u"dolgozom"_s, u"ismerem"_s, u"tanulom"_s,
                     u"nem ismerek"_s, u"tudom"_s, u"beszélek"_s, u"üdvözlöm"_s});
        addFormRows(u"d2"_s, u"te"_s,
                    {u"laksz"_s, u"bérelsz"_s, u"dolgozol"_s, u"ismered"_s, u"tanulod"_s,
                     u"nem ismersz"_s, u"tudod"_s, u"beszélsz"_s, u"üdvözlöd"_s});
        addFormRows(u"d2"_s, u"mi"_s,
                    {u"lakunk"_s, u"bérelünk"_s, u"dolgozunk"_s, u"ismerjük"_s, u"tanuljuk"_s,
                     u"nem ismerünk"_s, u"tudjuk"_s, u"beszélünk"_s, u"üdvözöljük"_s});
        addFormRows(u"d2"_s, u"ti"_s,
                    {u"laktok"_s, u"béreltek"_s, u"dolgoztok"_s, u"ismeritek"_s, u"tanuljátok"_s,
                     u"nem ismertek"_s, u"tudjátok"_s, u"beszéltek"_s, u"üdvözlitek"_s});
        addFormRows(u"d2"_s, u"Annáék"_s,
                    {u"laknak"_s, u"bérelnek"_s, u"dolgoznak"_s, u"ismerik"_s, u"tanulják"_s,
                     u"nem ismernek"_s, u"tudják"_s, u"beszélnek"_s, u"üdvözlik"_s});
        // Only some d3 gaps follow the whole subject. Gaps 1, 2, 4 and 5 are singular and follow
        // one person: "ismeri" for both subjects with Laci, "ismerem" for "Kati és én". Gaps 10
        // and 11 keep "készítik" and "nem szereti" throughout. The capitals in gaps 7 and 9 are
        // part of the expected form.
        addFormRows(u"d3"_s, u"Laci és Kati"_s,
                    {u"meghívják"_s, u"ismeri"_s, u"szereti"_s, u"mennek"_s, u"felhívja"_s,
                     u"foglal"_s, u"érkeznek"_s, u"Leülnek"_s, u"kérik"_s, u"Beszélgetnek"_s,
                     u"készítik"_s, u"nem szereti"_s});
        addFormRows(u"d3"_s, u"Laci és én"_s,
                    {u"meghívjuk"_s, u"ismeri"_s, u"szereti"_s, u"megyünk"_s, u"felhívja"_s,
                     u"foglal"_s, u"érkezünk"_s, u"Leülünk"_s, u"kérjük"_s, u"Beszélgetünk"_s,
                     u"készítik"_s, u"nem szereti"_s});
        addFormRows(u"d3"_s, u"Kati és én"_s,
                    {u"meghívjuk"_s, u"ismerem"_s, u"szeretem"_s, u"megyünk"_s, u"felhívom"_s,
                     u"foglalok"_s, u"érkezünk"_s, u"Leülünk"_s, u"kérjük"_s, u"Beszélgetünk"_s,
                     u"készítik"_s, u"nem szereti"_s});
    }
    void expectedForms()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(int, gap);
        QFETCH(QString, expected);
        const GapMaterial& material = materialOf(window);
        const int subject = subjectOf(material, item);
        // A failed QVERIFY leaves the test at once, so the -1 for an unknown item never reaches
        // the cast to std::size_t below, where it would become a huge index.
        QVERIFY(subject >= 0);
        QCOMPARE(expectedFormOf(material, subject, gap), expected);
        // Ties the subject's own list to the block: exactly one form per gap, so a surplus form
        // that no row asks for is noticed too.
        QCOMPARE(material.subjects[std::size_t(subject)].forms.size(), material.gaps.size());
    }

    void shapeOfTheBlocks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("firstSubject");
        QTest::addColumn<QStringList>("baseForms");
        // The number after the items is the index of the first subject, counted from 0: 1 is "én"
        // here, and 0 is "Laci és Kati" in d3.
        QTest::newRow("d2") << u"d2"_s << 13 << QStringList{u"Anna"_s, u"én"_s, u"te"_s,
                                                            u"mi"_s,   u"ti"_s, u"Annáék"_s}
                            << 1 << QStringList{u"lakik"_s, u"bérel"_s,  u"dolgozik"_s,
                                                u"ismer"_s, u"tanul"_s,  u"nem ismer"_s,
                                                u"tud"_s,   u"beszél"_s, u"üdvözöl"_s};
        QTest::newRow("d3") << u"d3"_s << 15
                            << QStringList{u"Laci és Kati"_s, u"Laci és én"_s, u"Kati és én"_s} << 0
                            << QStringList{u"meghív"_s,    u"ismer"_s,  u"szeret"_s,
                                           u"megy"_s,      u"felhív"_s, u"foglal"_s,
                                           u"érkezik"_s,   u"Leül"_s,   u"kér"_s,
                                           u"Beszélget"_s, u"készít"_s, u"nem szeret"_s};
    }
    void shapeOfTheBlocks()
    {
        QFETCH(QString, window);
        QFETCH(int, pieces);
        QFETCH(QStringList, items);
        QFETCH(int, firstSubject);
        QFETCH(QStringList, baseForms);
        const GapMaterial& material = materialOf(window);
        QCOMPARE(int(material.pieces.size()), pieces);
        QCOMPARE(material.baseForms, baseForms);
        // The gap count has no column of its own. It is the length of the base forms, 9 for d2 and
        // 12 for d3.
        QCOMPARE(int(material.gaps.size()), baseForms.size());
        QStringList shown;
        for (const GapSubject& subject : material.subjects)
            shown << subject.item;
        // Comparing whole lists checks the order as well, on which the firstSubject index depends.
        QCOMPARE(shown, items);
        QCOMPARE(material.firstSubject, firstSubject);
        // A subject list item that is not one of the items names no subject.
        QCOMPARE(subjectOf(material, items.first().toUpper()), -1);
        // The lookup is exact: neither "ANNA" nor "Anna " with a trailing space finds "Anna".
        QCOMPARE(subjectOf(material, items.first() + u' '), -1);
        // One past the last subject, one past the last gap and a negative gap all give an empty
        // form rather than reading outside the lists. A null and an empty QString compare equal,
        // so either would pass.
        QCOMPARE(expectedFormOf(material, int(items.size()), 0), QString());
        QCOMPARE(expectedFormOf(material, 0, int(baseForms.size())), QString());
        QCOMPARE(expectedFormOf(material, 0, -1), QString());
    }

    // sp: for two spaces every run of spaces becomes one space; other texts are replaced from
    // the start, again and again, until none is left.
    void replacedBySpace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replaced");
        // Runs at the ends shrink to one space but are not trimmed away, so the result still
        // begins and ends with a space.
        QTest::newRow("runs of spaces")
            << u"  nem   ismer    ek "_s << u"  "_s << u" nem ismer ek "_s;
        QTest::newRow("no run") << u"nem ismerek"_s << u"  "_s << u"nem ismerek"_s;
        // Replacing one pair at a time would need 100000 replacements to bring this text down to a
        // single space.
        QTest::newRow("only spaces") << QString(100001, u' ') << u"  "_s << u" "_s;
        // A line break is not a space: it divides the four spaces into two runs, each of which
        // leaves one.
        QTest::newRow("line break kept") << u"a  \n  b"_s << u"  "_s << u"a \n b"_s;
        QTest::newRow("empty") << QString() << u"  "_s << QString();
        // Six spaces: the first three become one, leaving four, then three of those become one,
        // leaving two, which is too short for another match. The rule for two spaces would have
        // left one.
        QTest::newRow("three spaces") << u"a      b"_s << u"   "_s << u"a  b"_s;
        QTest::newRow("a word") << u"aabb"_s << u"ab"_s << u"a b"_s;
        // A space replaced by a space would be found again forever, so this search must leave the
        // text as it is.
        QTest::newRow("too short to end") << u"a  b"_s << u" "_s << u"a  b"_s;
    }
    void replacedBySpace()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replaced);
        // The qualified name is needed because the slot of the same name hides the function inside
        // this class; an unqualified call would find the slot, which takes no arguments.
        QCOMPARE(zelmo::gap_text::replacedBySpace(text, find), replaced);
    }

    void isRightForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("right");
        QTest::newRow("same") << u"lakom"_s << u"lakom"_s << true;
        QTest::newRow("outer spaces") << u"  lakom "_s << u"lakom"_s << true;
        QTest::newRow("capital") << u"Lakom"_s << u"lakom"_s << false;
        QTest::newRow("accent") << u"lakóm"_s << u"lakom"_s << false;
        // Only spaces are dropped at the ends. QString::trimmed() would also remove this line
        // break and the tab of the next row, and both answers would then count as right.
        QTest::newRow("line break") << u"lakom\n"_s << u"lakom"_s << false;
        QTest::newRow("tab") << u"\tlakom"_s << u"lakom"_s << false;
        QTest::newRow("inner space counts") << u"nem  ismer"_s << u"nem ismer"_s << false;
        // Each accented letter here is a base letter followed by U+0308, as some keyboards and
        // systems deliver it. It equals the expected form only once both are brought to the same
        // Unicode normal form.
        QTest::newRow("decomposed") << u"u\u0308dvo\u0308zlo\u0308m"_s << u"üdvözlöm"_s << true;
        QTest::newRow("empty") << QString() << u"lakom"_s << false;
    }
    void isRightForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, right);
        QCOMPARE(zelmo::gap_text::isRightForm(text, expected), right);
    }

    void piecesOfEachSubject_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("whenChosen"); // "piece:text"
        QTest::addColumn<QStringList>("atStart");
        // In d2 both columns hold the same two pieces, 0 for the subject and 12 for the friends,
        // so one list fills both.
        const auto d2 = [](const QString& item, const QString& who, const QString& friends) {
            const QStringList pieces{u"0:"_s + who, u"12:"_s + friends};
            QTest::addRow("d2 %s", qPrintable(item)) << u"d2"_s << item << pieces << pieces;
        };
        d2(u"Anna"_s, u"Anna"_s, u"a barátait."_s);
        d2(u"én"_s, u"(Én)"_s, u"a barátaimat."_s);
        d2(u"te"_s, u"(Te)"_s, u"a barátaidat."_s);
        d2(u"mi"_s, u"(Mi)"_s, u"a barátainkat."_s);
        d2(u"ti"_s, u"(Ti)"_s, u"a barátaitokat."_s);
        d2(u"Annáék"_s, u"Annáék"_s, u"a barátaikat."_s);
        // In d3 the columns differ: whenChosen has piece 0 alone, while atStart also has pieces 1,
        // 4 and 12, whose wording depends on the subject.
        QTest::newRow("d3 Laci és Kati")
            << u"d3"_s << u"Laci és Kati"_s << QStringList{u"0:Laci és Kati"_s}
            << QStringList{u"0:Laci és Kati"_s, u"1:a barátaikat vacsorára. Laci jól"_s,
                           u"4:. Délután Laci"_s, u"12:Laci szerint itt főleg a halat"_s};
        QTest::newRow("d3 Laci és én")
            << u"d3"_s << u"Laci és én"_s << QStringList{u"0:Laci és én"_s}
            << QStringList{u"0:Laci és én"_s, u"1:a barátainkat vacsorára. Laci jól"_s,
                           u"4:. Délután Laci"_s, u"12:Laci szerint itt főleg a halat"_s};
        QTest::newRow("d3 Kati és én")
            << u"d3"_s << u"Kati és én"_s << QStringList{u"0:Kati és én"_s}
            << QStringList{u"0:Kati és én"_s, u"1:a barátainkat vacsorára. (Én) jól"_s,
                           u"4:Délután (én)"_s, u"12:Szerintem itt főleg a halat"_s};
    }
    void piecesOfEachSubject()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(QStringList, whenChosen);
        QFETCH(QStringList, atStart);
        const GapMaterial& material = materialOf(window);
        // The item must be spelt exactly as in the material, since an unknown one gives -1, which
        // is no valid index.
        const GapSubject& subject = material.subjects[std::size_t(subjectOf(material, item))];
        // Joins number and text, as in "12:a barátait.", so that one list comparison covers the
        // piece numbers, the texts and their order.
        const auto written = [](const std::vector<PieceText>& pieces) {
            QStringList texts;
            for (const PieceText& piece : pieces)
                texts << QString::number(piece.piece) + u':' + piece.text;
            return texts;
        };
        QCOMPARE(written(subject.whenChosen), whenChosen);
        QCOMPARE(written(subject.atStart), atStart);
    }

    // Every Hungarian word is one of the dictionary's, so that a typo in a table fails here
    // rather than making a gap unanswerable. The only exceptions are the two halves of
    // "étterembe", which exercise 3 divides at the end of a line.
    void everyWordIsInTheDictionary_data() { testing::addGapWindowRows(); }
    void everyWordIsInTheDictionary()
    {
        QFETCH(QString, window);
        const testing::HungarianDictionary dictionary;
        // Stops before any lookup when the dictionary could not be loaded, and shows the path that
        // was tried.
        QVERIFY2(dictionary.loaded(), qPrintable(dictionary.path()));
        const std::set<QString> divided{u"étte"_s, u"rembe"_s};
        QStringList unknown;
        int checked = 0;
        for (const QString& text : textsOf(materialOf(window))) {
            for (const QString& word : testing::HungarianDictionary::wordsOf(text)) {
                if (divided.count(word))
                    continue;
                // Counted after the divided halves are skipped, so only words really looked up
                // count, repeats included.
                ++checked;
                if (!dictionary.isWord(word))
                    unknown << word;
            }
        }
        // Without this floor the test would pass on nothing: if no texts or words were collected,
        // the list of unknown words would be empty too.
        QVERIFY(checked > 50);
        // Unknown words are gathered over the whole material, so one failing run names them all.
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u", ")));
    }

    void theDividedWordIsOneWordJoined()
    {
        const testing::HungarianDictionary dictionary;
        QVERIFY(dictionary.loaded());
        // Shows that the exceptions in the test above are needed: neither half would pass by
        // itself, though the joined word does.
        QVERIFY(!dictionary.isWord(u"étte"_s));
        QVERIFY(!dictionary.isWord(u"rembe"_s));
        QVERIFY(dictionary.isWord(u"étterembe"_s));
        // A misspelt form is caught: the check is not blind.
        QVERIFY(!dictionary.isWord(u"üdvözlitők"_s));
        // "meghívják" without its accents, so a form that lost only its accents is caught as well.
        QVERIFY(!dictionary.isWord(u"meghivjak"_s));
    }

    // What a screen reader calls each gap: its number, then the pieces beside it as they read,
    // the gap itself said "gap", a divided word said whole, a mark standing alone left out.
    void gapNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("name");
        QTest::newRow("d2 first, from the subject")
            << u"d2"_s << 0 << u"Gap 1: Én most Budapesten gap Egy szép kis lakást"_s;
        QTest::newRow("d2 between two full stops")
            << u"d2"_s << 1 << u"Gap 2: Egy szép kis lakást gap A rádióban"_s;
        QTest::newRow("d2 first in its row") << u"d2"_s << 2 << u"Gap 3: A rádióban gap Már jól"_s;
        QTest::newRow("d2 before a comma")
            << u"d2"_s << 7 << u"Gap 8: étteremben magyarul gap és magyarul"_s;
        QTest::newRow("d2 last") << u"d2"_s << 8 << u"Gap 9: és magyarul gap a barátaimat."_s;
        QTest::newRow("d3 first") << u"d3"_s << 0
                                  << u"Gap 1: Laci és Kati gap a barátaikat vacsorára. Laci jól"_s;
        // The joined word is said on both sides of the break: here after gap index 6, and in the
        // next row before gap index 7.
        QTest::newRow("d3 before the divided word")
            << u"d3"_s << 6 << u"Gap 7: Este nyolc órakor gap az étterembe."_s;
        QTest::newRow("d3 after the divided word") << u"d3"_s << 7 << u"Gap 8: étterembe. gap és"_s;
        QTest::newRow("d3 last") << u"d3"_s << 11 << u"Gap 12: jól. Sajnos János gap a halat."_s;
    }
    void gapNames()
    {
        QFETCH(QString, window);
        QFETCH(int, gap);
        QFETCH(QString, name);
        const GapMaterial& material = materialOf(window);
        QStringList shown;
        for (const Piece& piece : material.pieces)
            shown << piece.text;
        // The shown texts are passed in piece order, so an index in that list is a piece number.
        // The fixed English words keep the expected names independent of any translation.
        QCOMPARE(gapName(material, shown, gap, englishGapNames), name);
    }

    // A name follows what the pieces show now; a gap beside nothing but its number is named so.
    void aGapNameFollowsThePieces()
    {
        const GapMaterial& material = verbGapText();
        QStringList shown;
        for (const Piece& piece : material.pieces)
            shown << piece.text;
        // Piece 12 is the last of the 13 in d2, the one that changes with the subject. Only the
        // local list is altered, so the new name must come from there and not from the material.
        shown[12] = u"a barátaitokat."_s;
        QCOMPARE(gapName(material, shown, 8, englishGapNames),
                 u"Gap 9: és magyarul gap a barátaitokat."_s);
        // Index 42 lies beyond the nine gaps, so nothing stands beside it. The number is still
        // index plus one, and the empty second part leaves the pattern's trailing space.
        QCOMPARE(gapName(material, shown, 42, englishGapNames), u"Gap 43: "_s);
    }
};

// Runs with a QCoreApplication and no GUI, so a test that needs a widget cannot be added to this
// class.
QTEST_GUILESS_MAIN(GapMaterialTest)
#include "test_gap_material.moc"
