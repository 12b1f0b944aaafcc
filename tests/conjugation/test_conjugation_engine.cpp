// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conjugation engine against forms worked out by hand from its rules: every verb of both
// banks for all six persons, and codes that no bank uses.
#include "conjugation.h"
#include "verb_bank.h"

#include <QTest>
#include <array>

using namespace zelmo::conjugation;

namespace {

// One verb, its six-digit code and the six definite forms expected of it, written out rather than
// computed so that the engine is not checked against itself. The forms stand in the order of the
// engine's persons, so person p is at index p - 1. Plain UTF-16 literals keep the tables constant;
// text() turns them into QString where a test needs one.
struct Expected {
    const char16_t* verb;
    const char16_t* code;
    std::array<const char16_t*, 6> forms; // én, te, ő, mi, ti, ők
};

// clang-format off
const Expected bankVerbs[] = {
    // verb        code       én             te             ő              mi               ti                 ők
    {u"ismer",     u"100000", {u"ismerem",   u"ismered",    u"ismeri",     u"ismerjük",     u"ismeritek",      u"ismerik"}},
    {u"tanít",     u"036000", {u"tanítom",   u"tanítod",    u"tanítja",    u"tanítjuk",     u"tanítjátok",     u"tanítják"}},
    {u"keres",     u"111000", {u"keresem",   u"keresed",    u"keresi",     u"keressük",     u"keresitek",      u"keresik"}},
    {u"főz",       u"213000", {u"főzöm",     u"főzöd",      u"főzi",       u"főzzük",       u"főzitek",        u"főzik"}},
    {u"csinál",    u"000000", {u"csinálom",  u"csinálod",   u"csinálja",   u"csináljuk",    u"csináljátok",    u"csinálják"}},
    {u"küld",      u"260000", {u"küldöm",    u"küldöd",     u"küldi",      u"küldjük",      u"külditek",       u"küldik"}},
    {u"kér",       u"100000", {u"kérem",     u"kéred",      u"kéri",       u"kérjük",       u"kéritek",        u"kérik"}},
    {u"olvas",     u"011000", {u"olvasom",   u"olvasod",    u"olvassa",    u"olvassuk",     u"olvassátok",     u"olvassák"}},
    {u"üdvözöl",   u"200100", {u"üdvözlöm",  u"üdvözlöd",   u"üdvözli",    u"üdvözöljük",   u"üdvözlitek",     u"üdvözlik"}},
    {u"bemutat",   u"015000", {u"bemutatom", u"bemutatod",  u"bemutatja",  u"bemutatjuk",   u"bemutatjátok",   u"bemutatják"}},
    {u"ír",        u"000000", {u"írom",      u"írod",       u"írja",       u"írjuk",        u"írjátok",        u"írják"}},
    {u"tanul",     u"000000", {u"tanulom",   u"tanulod",    u"tanulja",    u"tanuljuk",     u"tanuljátok",     u"tanulják"}},
    {u"vár",       u"000000", {u"várom",     u"várod",      u"várja",      u"várjuk",       u"várjátok",       u"várják"}},
    {u"szeret",    u"115000", {u"szeretem",  u"szereted",   u"szereti",    u"szeretjük",    u"szeretitek",     u"szeretik"}},
    {u"tud",       u"010000", {u"tudom",     u"tudod",      u"tudja",      u"tudjuk",       u"tudjátok",       u"tudják"}},
    {u"hoz",       u"013000", {u"hozom",     u"hozod",      u"hozza",      u"hozzuk",       u"hozzátok",       u"hozzák"}},
    {u"meghív",    u"010000", {u"meghívom",  u"meghívod",   u"meghívja",   u"meghívjuk",    u"meghívjátok",    u"meghívják"}},
    {u"bérel",     u"100000", {u"bérelem",   u"béreled",    u"béreli",     u"béreljük",     u"bérelitek",      u"bérelik"}},
    {u"készít",    u"180000", {u"készítem",  u"készíted",   u"készíti",    u"készítjük",    u"készítitek",     u"készítik"}},
    {u"felhív",    u"010000", {u"felhívom",  u"felhívod",   u"felhívja",   u"felhívjuk",    u"felhívjátok",    u"felhívják"}},
    {u"mutat",     u"015000", {u"mutatom",   u"mutatod",    u"mutatja",    u"mutatjuk",     u"mutatjátok",     u"mutatják"}},
    {u"fizet",     u"115000", {u"fizetem",   u"fizeted",    u"fizeti",     u"fizetjük",     u"fizetitek",      u"fizetik"}},
    {u"parancsol", u"000000", {u"parancsolom", u"parancsolod", u"parancsolja", u"parancsoljuk", u"parancsoljátok", u"parancsolják"}},
    {u"gépel",     u"100000", {u"gépelem",   u"gépeled",    u"gépeli",     u"gépeljük",     u"gépelitek",      u"gépelik"}},
    {u"hallgat",   u"015000", {u"hallgatom", u"hallgatod",  u"hallgatja",  u"hallgatjuk",   u"hallgatjátok",   u"hallgatják"}},
    {u"mosogat",   u"015000", {u"mosogatom", u"mosogatod",  u"mosogatja",  u"mosogatjuk",   u"mosogatjátok",   u"mosogatják"}},
    {u"akar",      u"000000", {u"akarom",    u"akarod",     u"akarja",     u"akarjuk",      u"akarjátok",      u"akarják"}},
    {u"nyit",      u"025000", {u"nyitom",    u"nyitod",     u"nyitja",     u"nyitjuk",      u"nyitjátok",      u"nyitják"}},
    {u"kap",       u"010000", {u"kapom",     u"kapod",      u"kapja",      u"kapjuk",       u"kapjátok",       u"kapják"}},
    {u"köt",       u"225000", {u"kötöm",     u"kötöd",      u"köti",       u"kötjük",       u"kötitek",        u"kötik"}},
    {u"mond",      u"060000", {u"mondom",    u"mondod",     u"mondja",     u"mondjuk",      u"mondjátok",      u"mondják"}},
    {u"rendel",    u"100000", {u"rendelem",  u"rendeled",   u"rendeli",    u"rendeljük",    u"rendelitek",     u"rendelik"}},
    {u"tart",      u"036000", {u"tartom",    u"tartod",     u"tartja",     u"tartjuk",      u"tartjátok",      u"tartják"}},
    {u"ad",        u"010000", {u"adom",      u"adod",       u"adja",       u"adjuk",        u"adjátok",        u"adják"}},
    {u"kezd",      u"160000", {u"kezdem",    u"kezded",     u"kezdi",      u"kezdjük",      u"kezditek",       u"kezdik"}},
    {u"tölt",      u"236000", {u"töltöm",    u"töltöd",     u"tölti",      u"töltjük",      u"töltitek",       u"töltik"}},
    {u"vásárol",   u"000000", {u"vásárolom", u"vásárolod",  u"vásárolja",  u"vásároljuk",   u"vásároljátok",   u"vásárolják"}},
    {u"ért",       u"136000", {u"értem",     u"érted",      u"érti",       u"értjük",       u"értitek",        u"értik"}},
    {u"foglal",    u"000000", {u"foglalom",  u"foglalod",   u"foglalja",   u"foglaljuk",    u"foglaljátok",    u"foglalják"}},
    {u"hagy",      u"010000", {u"hagyom",    u"hagyod",     u"hagyja",     u"hagyjuk",      u"hagyjátok",      u"hagyják"}},
    {u"kinyit",    u"025000", {u"kinyitom",  u"kinyitod",   u"kinyitja",   u"kinyitjuk",    u"kinyitjátok",    u"kinyitják"}},
    {u"vezet",     u"115000", {u"vezetem",   u"vezeted",    u"vezeti",     u"vezetjük",     u"vezetitek",      u"vezetik"}},
};

// Codes that no bank uses: the sz class, the cut for mi, the cuts of the -ik verbs, both cut
// digits set, and the two digits that no rule reads.
const Expected otherCodes[] = {
    {u"hisz",      u"102001", {u"hiszem",    u"hiszed",     u"hiszi",      u"hisszük",      u"hiszitek",       u"hiszik"}},
    {u"játszik",   u"002003", {u"játszom",   u"játszod",    u"játssza",    u"játsszuk",     u"játsszátok",     u"játsszák"}},
    {u"eszik",     u"102003", {u"eszem",     u"eszed",      u"eszi",       u"esszük",       u"eszitek",        u"eszik"}},
    {u"küld",      u"200003", {u"küldöm",    u"küldöd",     u"küldi",      u"küldjük",      u"külditek",       u"küldik"}},
    {u"üdvözöl",   u"200101", {u"üdvözlöm",  u"üdvözlöd",   u"üdvözli",    u"üdvözöljük",   u"üdvözlitek",     u"üdvözlik"}},
    {u"tanul",     u"090090", {u"tanulom",   u"tanulod",    u"tanulja",    u"tanuljuk",     u"tanuljátok",     u"tanulják"}},
    {u"vesz",      u"102000", {u"veszem",    u"veszed",     u"veszi",      u"veszszük",     u"veszitek",       u"veszik"}},
    // A cut that would leave nothing of the verb leaves it whole.
    {u"ad",        u"000100", {u"adom",      u"adod",       u"adja",       u"adjuk",        u"adjátok",        u"adják"}},
    {u"ad",        u"000003", {u"adom",      u"adod",       u"adja",       u"adjuk",        u"adjátok",        u"adják"}},
    {u"a",         u"000001", {u"aom",       u"aod",        u"aja",        u"ajuk",         u"ajátok",         u"aják"}},
    // Classes no rule knows: no suffix for the persons concerned.
    {u"tanul",     u"300000", {u"tanul",     u"tanul",      u"tanul",      u"tanul",        u"tanul",          u"tanul"}},
    {u"tanul",     u"004000", {u"tanulom",   u"tanulod",    u"tanul",      u"tanul",        u"tanul",          u"tanul"}},
    {u"kér",       u"107000", {u"kérem",     u"kéred",      u"kéri",       u"kér",          u"kéritek",        u"kérik"}},
};
// clang-format on

QString text(const char16_t* literal) { return QString::fromUtf16(literal); }

// Adds six test rows for every table entry in the half-open range from first to last. Both tables
// go through here: 42 bank verbs and 13 other codes, 55 entries in all, give 330 rows.
void addRows(const Expected* first, const Expected* last)
{
    // Indexed by person - 1, in the same order as Expected::forms; reordering one without the
    // other would label rows with the wrong person.
    static const char* const pronouns[] = {"én", "te", "ő", "mi", "ti", "ők"};
    for (const Expected* row = first; row != last; ++row) {
        // Persons count from 1 because that is what conjugate() takes; both array lookups below
        // subtract 1.
        for (int person = 1; person <= 6; ++person) {
            // The code is part of the name because some verbs stand in the tables more than once:
            // tanul occurs with 000000, 090090, 300000 and 004000. A named QByteArray also keeps
            // the characters alive while newRow() reads them.
            const QByteArray name =
                (text(row->verb) + QLatin1Char(' ') + text(row->code) + QLatin1Char(' ')).toUtf8() +
                pronouns[person - 1];
            // The values must follow the order and types of the columns declared in forms_data():
            // verb, code, an int person, expected form.
            QTest::newRow(name.constData())
                << text(row->verb) << text(row->code) << person << text(row->forms[person - 1]);
        }
    }
}

// Searches bankVerbs by verb alone, so that the caller can report a differing code as its own
// failure. Entries in otherCodes are left out on purpose of the search: a verb listed there with a
// made-up code does not count as covered. Returns a pointer into the static table, or nullptr when
// the verb has no row.
const Expected* findRow(const QString& verb)
{
    for (const Expected& row : bankVerbs) {
        if (text(row.verb) == verb)
            return &row;
    }
    return nullptr;
}

// Goes from the bank to the table, so a verb added to a bank without hand-written forms fails the
// test. N is deduced, which lets banks of different lengths share the check. The QtTest macros
// return from this helper, not from the slot that called it: after a failure in one bank, the rest
// of that bank is skipped but the other is still checked.
template <std::size_t N> void checkBankCovered(const std::array<BankVerb, N>& bank)
{
    for (const BankVerb& entry : bank) {
        const Expected* row = findRow(text(entry.verb));
        // Has to come before the code is compared: on failure the macro returns, so a null row is
        // not dereferenced on the next line.
        QVERIFY2(row, qPrintable(text(entry.verb) + QStringLiteral(" has no row")));
        QCOMPARE(text(entry.code), text(row->code));
    }
}

} // namespace

// Tests the engine at two levels. forms() and part of codeDigits() use conjugate(), which takes
// verb, code and person at once; the other engine tests call the steps of a Conjugation object one
// by one to see its digits, suffix row and cut stem. Qt Test runs the private slots as tests and
// calls a slot named with _data first, to fill the rows for its partner.
class ConjugationEngineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void forms_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("person");
        QTest::addColumn<QString>("expected");
        addRows(std::begin(bankVerbs), std::end(bankVerbs));
        addRows(std::begin(otherCodes), std::end(otherCodes));
    }
    void forms()
    {
        QFETCH(QString, verb);
        QFETCH(QString, code);
        QFETCH(int, person);
        QFETCH(QString, expected);
        // For üdvözöl with 200100, the fourth digit drops the last vowel before most endings:
        // person 1 gives üdvözl + öm = üdvözlöm. Person 4 keeps the whole verb, üdvözöl + jük =
        // üdvözöljük, so one verb covers both stems.
        QCOMPARE(conjugate(verb, code, person), expected);
    }

    // The table holds every verb of both banks with the code the bank gives it.
    void everyBankVerbHasItsRow()
    {
        checkBankCovered(standardVerbs);
        checkBankCovered(extendedVerbs);
    }

    // The suffix row is filled anew for every item: a class no rule knows never keeps the
    // suffixes of the verb before.
    void unknownClassKeepsNoSuffixOfTheVerbBefore()
    {
        // One object serves three verbs in a row, since only a reused object can carry anything
        // over. The steps run in the order code2, tovek, ragok, alap2 for every item, with the
        // same person given to tovek and alap2, and solution() is read last.
        Conjugation engine;
        engine.code2(QStringLiteral("000000"));
        engine.tovek(QStringLiteral("tanul"), 3);
        engine.ragok();
        engine.alap2(3);
        // This first item is there to leave something behind: class 0 gives person 3 the suffix
        // ja, so the row is known to be filled before the next verb.
        QCOMPARE(engine.solution(), QStringLiteral("tanulja"));

        // No rule knows vowel class 9, so the suffix must come out empty. A ja left over from
        // tanul would give várja, which looks like a proper form and would be easy to miss.
        engine.code2(QStringLiteral("900000"));
        engine.tovek(QStringLiteral("vár"), 3);
        engine.ragok();
        engine.alap2(3);
        QCOMPARE(engine.suffix(), QString());
        QCOMPARE(engine.solution(), QStringLiteral("vár"));

        // Here the vowel class 1 is known and the third digit 8 is not. Person 4 depends on that
        // third digit and so gets no suffix, leaving kér.
        engine.code2(QStringLiteral("108000"));
        engine.tovek(QStringLiteral("kér"), 4);
        engine.ragok();
        engine.alap2(4);
        QCOMPARE(engine.solution(), QStringLiteral("kér"));
        // Index 0 is person 1. Its em shows that the row is filled for other persons than the one
        // asked, and that an unknown third digit empties just the suffixes that depend on it.
        QCOMPARE(engine.suffixes()[0], QStringLiteral("em"));
    }

    // Each column holds the stem left by one method applied to the whole verb. csere takes out the
    // last letter but one, csere2 the last two, csere3 the last one and csere4 the last three:
    // ábcd gives ábd, áb, ábc and á. The short rows pin down where a cut is refused and the verb
    // stays whole.
    void cuts_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("csere");
        QTest::addColumn<QString>("csere2");
        QTest::addColumn<QString>("csere3");
        QTest::addColumn<QString>("csere4");
        QTest::newRow("üdvözöl") << QStringLiteral("üdvözöl") << QStringLiteral("üdvözl")
                                 << QStringLiteral("üdvöz") << QStringLiteral("üdvözö")
                                 << QStringLiteral("üdvö");
        // The -ik stems: játsz + om gives játszom, while játs + sza gives játssza, the sz doubled
        // by writing one more s.
        QTest::newRow("játszik") << QStringLiteral("játszik") << QStringLiteral("játszk")
                                 << QStringLiteral("játsz") << QStringLiteral("játszi")
                                 << QStringLiteral("játs");
        QTest::newRow("four letters")
            << QStringLiteral("ábcd") << QStringLiteral("ábd") << QStringLiteral("áb")
            << QStringLiteral("ábc") << QStringLiteral("á");
        // Three letters are the least that csere and csere2 shorten; csere4 would take all three,
        // so tör stays whole.
        QTest::newRow("three letters")
            << QStringLiteral("tör") << QStringLiteral("tr") << QStringLiteral("t")
            << QStringLiteral("tö") << QStringLiteral("tör");
        // With two letters csere3 alone still cuts. csere leaves ad as it is, although a last
        // letter would remain.
        QTest::newRow("two letters")
            << QStringLiteral("ad") << QStringLiteral("ad") << QStringLiteral("ad")
            << QStringLiteral("a") << QStringLiteral("ad");
        QTest::newRow("one letter")
            << QStringLiteral("a") << QStringLiteral("a") << QStringLiteral("a")
            << QStringLiteral("a") << QStringLiteral("a");
        QTest::newRow("empty") << QString() << QString() << QString() << QString() << QString();
    }
    void cuts()
    {
        QFETCH(QString, verb);
        // The four calls share one object, and each is given the full verb again. A cut must start
        // from its argument and not from the stem before it: csere2 on üdvözöl gives üdvöz,
        // whereas two letters off the earlier üdvözl would give üdvö.
        Conjugation engine;
        engine.csere(verb);
        // QTEST compares with the named column of the current row. The stem has to be read before
        // the next call, which replaces it.
        QTEST(engine.cutStem(), "csere");
        engine.csere2(verb);
        QTEST(engine.cutStem(), "csere2");
        engine.csere3(verb);
        QTEST(engine.cutStem(), "csere3");
        engine.csere4(verb);
        QTEST(engine.cutStem(), "csere4");
    }

    // code2 reads the digits by position; a short or broken code matches no rule and so forms
    // the bare stem rather than crashing.
    void codeDigits()
    {
        Conjugation engine;
        // Six different digits, so that two positions read the wrong way round would show up; a
        // code with repeated digits could hide that.
        engine.code2(QStringLiteral("123456"));
        QCOMPARE(engine.vowelClass(), 1);
        QCOMPARE(engine.digit2(), 2);
        QCOMPARE(engine.jClass(), 3);
        QCOMPARE(engine.dropVowel(), 4);
        QCOMPARE(engine.digit5(), 5);
        QCOMPARE(engine.stemCut(), 6);
        // A code of one character that is not a digit: the five positions after it do not exist,
        // and the verb comes back without a suffix.
        QCOMPARE(conjugate(QStringLiteral("tanul"), QStringLiteral("x"), 1),
                 QStringLiteral("tanul"));
        // An empty code has no position to read at all; the result is again the bare verb.
        QCOMPARE(conjugate(QStringLiteral("tanul"), QString(), 6), QStringLiteral("tanul"));
        // The code is a known one here and the person is not: 0 lies outside 1 to 6, so no suffix
        // is chosen.
        QCOMPARE(conjugate(QStringLiteral("tanul"), QStringLiteral("000000"), 0),
                 QStringLiteral("tanul"));
    }
};

// Runs with a core application, as the engine needs no window. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ConjugationEngineTest)
#include "test_conjugation_engine.moc"
