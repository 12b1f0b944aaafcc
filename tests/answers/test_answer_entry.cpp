// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer-entry services: the accented-letter keys typed into a real box, the gap toggle and
// its palette, answer comparison and space handling.
#include "accent_keys.h"
#include "answers.h"
#include "form.h"
#include "gap_field.h"
#include "random_source.h"
#include "recording_messages.h"
#include "textbox.h"
#include "units.h"
#include "window_events.h"

#include <QApplication>
#include <QTest>

using namespace zelmo;
using namespace zelmo::gap_text;

// Drives the answer-entry helpers both directly and through a live text box. Before each test
// function, and each data row, init builds a new form with one focused box whose key handler calls
// mapAccentKey; cleanup destroys it again, so text, lock state and colours never carry over
// between cases. The _data slots fill the columns that the slots of the same name fetch.
class AnswerEntryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutes(); }
    void init()
    {
        window = new Form(QStringLiteral("entry"), {.widthTwips = 6000, .heightTwips = 3000});
        box = new TextBox(window->client(), QStringLiteral("Text1"), twips(120, 120, 4000, 495),
                          historicFont(QStringLiteral("MS Serif"), 13.5));
        // The handler gets the character by reference, so mapAccentKey swaps it in place and the
        // box takes the replacement instead of the typed key.
        box->onKeyPress([](char16_t& key) { mapAccentKey(key); });
        window->showWindow();
        window->activateWindow();
        // Activation is asynchronous on many platforms, and a widget reports focus only while its
        // window is active, so wait before setting it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        box->setFocus();
    }
    void cleanup()
    {
        // Only the form is deleted; the box was created on its client area and gets no delete of
        // its own.
        delete window;
        testing::settle();
    }

    void typedKeysBecomeAccentedLetters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Position ties these four strings together: character i of unshifted gives letter i of
        // small, and the same key with Shift gives letter i of capital. For example, i = 6 pairs 0
        // with ö and ) with Ö. Keep them at nine characters each, to match the loop.
        const char* const unshifted = "';`\\[-0]=";
        const char* const shifted = "\":~|{_)}+";
        const QString small = QStringLiteral("áéíűőüöúó");
        const QString capital = QStringLiteral("ÁÉÍŰŐÜÖÚÓ");
        for (int i = 0; i < 9; ++i) {
            QTest::addRow("%c", unshifted[i])
                << QString(QLatin1Char(unshifted[i])) << small.mid(i, 1);
            QTest::addRow("%c", shifted[i])
                << QString(QLatin1Char(shifted[i])) << capital.mid(i, 1);
        }
        QTest::newRow("letters and space pass") << QStringLiteral("Ab z") << QStringLiteral("Ab z");
        QTest::newRow("a word") << QStringLiteral("k0nyvet") << QStringLiteral("könyvet");
        QTest::newRow("other punctuation")
            << QStringLiteral(".,!?/<>") << QStringLiteral(".,!?/<>");
        QTest::newRow("főz") << QStringLiteral("f[z") << QStringLiteral("főz");
        // Of these digits only 0 is an accent key, so 1290 ends as 129ö.
        QTest::newRow("digits but zero") << QStringLiteral("1290") << QStringLiteral("129ö");
    }
    void typedKeysBecomeAccentedLetters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), shown);
    }

    void controlKeysPassUnchanged()
    {
        QTest::keyClicks(box, QStringLiteral("ab"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("a"));
        // Carriage return goes straight to the mapping, which must leave codes outside its table
        // as they are.
        char16_t enter = 13;
        mapAccentKey(enter);
        QCOMPARE(int(enter), 13);
    }

    // Feeds each result letter back through the mapping: no letter may itself be a key, so a
    // second pass changes nothing.
    void aReplacedLetterIsNeverMappedAgain()
    {
        for (const AccentKey& key : accentKeys) {
            char16_t code = key.letter;
            mapAccentKey(code);
            QCOMPARE(code, key.letter);
        }
    }

    void theLegendListsTheLowerCaseHalf()
    {
        // "á  ( ' );  é ( ; );  …": each lower-case letter with its key, two spaces after the
        // first letter and one after the others.
        const QStringList entries = legendText.split(QStringLiteral(";  "));
        // Spoken a sentence for each letter: "á, apostrophe key. é, semicolon key. …"
        const QStringList spoken = legendDescription().split(QStringLiteral(". "));
        // Both sizes are checked before the loop, since it indexes the two lists with the same i.
        QCOMPARE(entries.size(), 9);
        QCOMPARE(spoken.size(), entries.size());
        const QString alphabet = QStringLiteral("aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz");
        qsizetype previous = -1;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString& entry = entries[i];
            const QString gap = i == 0 ? QStringLiteral("  ") : QStringLiteral(" ");
            // Six fixed characters are the letter, two brackets, two inner spaces and the key. The
            // first entry has a two-space gap and is 8 long; the others are 7.
            QCOMPARE(entry.size(), 6 + gap.size());
            QVERIFY2(entry.mid(1, gap.size() + 2) == gap + QStringLiteral("( ") &&
                         entry.endsWith(u" )"),
                     qPrintable(entry));
            const QChar letter = entry.at(0);
            // The entry ends in key, space, bracket, which puts the key third from the end.
            const QChar key = entry.at(entry.size() - 3);
            char16_t typed = key.unicode();
            mapAccentKey(typed);
            QCOMPARE(QChar(typed), letter);
            // Strictly rising positions also rule out a repeated letter, and one missing from the
            // alphabet gives -1 and fails.
            QVERIFY(letter.isLower());
            // In the order of the Hungarian alphabet.
            QVERIFY2(alphabet.indexOf(letter) > previous, qPrintable(entry));
            previous = alphabet.indexOf(letter);
            // Spoken as the letter and its key in words.
            QVERIFY2(spoken[i].startsWith(QString(letter) + QStringLiteral(", ")) &&
                         spoken[i].endsWith(i + 1 < entries.size() ? u" key" : u" key."),
                     qPrintable(spoken[i]));
            // The key must be named in words, so its bare symbol may not appear in the sentence.
            QVERIFY2(!spoken[i].contains(key), qPrintable(spoken[i]));
        }
        // Every lower-case letter of the mapping is listed.
        for (const AccentKey& key : accentKeys)
            QCOMPARE(legendText.contains(QChar(key.letter)), QChar::isLower(key.letter));
        QVERIFY(legendDescription().startsWith(u"á, apostrophe key. é, semicolon key. "));
    }

    void toggleGapSwitchesStateAndColours()
    {
        box->setLocked(true); // locked by a load handler, still in its design colours
        box->setFontSize(10);
        // The lock state alone picks the direction: the box is locked but lacks the locked
        // colours, and still becomes editable. The size goes from 10 to 12 on this first toggle
        // and stays there on the second.
        toggleGap(*box);
        QVERIFY(!box->locked());
        QCOMPARE(box->foreColor(), QColor(Qt::black));
        QCOMPARE(box->backColor(), QColor(255, 192, 187));
        QCOMPARE(box->fontSize(), 12.0);
        toggleGap(*box);
        QVERIFY(box->locked());
        QCOMPARE(box->foreColor(), QColor(Qt::white));
        QCOMPARE(box->backColor(), QColor(255, 0, 0));
        QCOMPARE(box->fontSize(), 12.0);
        // A locked gap still takes the focus.
        box->clearFocus();
        // The box already had focus from init, so it is cleared first; otherwise the check would
        // pass without setFocus working.
        box->setFocus();
        QVERIFY(box->hasFocus());
    }

    void paletteHoldsTheStoredTexts()
    {
        QCOMPARE(gapEditColor, QStringLiteral("&Hbbc0ff"));
        QCOMPARE(gapLockedColor, QStringLiteral("&H0000ff"));
        // The digits run blue, green, red: bb is 187, c0 is 192 and ff is 255, giving QColor(255,
        // 192, 187).
        QCOMPARE(colorFromHex(QStringLiteral("&Hbbc0ff")), QColor(255, 192, 187));
        QVERIFY(!colorFromHex(QStringLiteral("bbc0ff")).isValid());
    }

    void answersCompareAfterNfc_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << QStringLiteral("olvasom") << QStringLiteral("olvasom") << true;
        // The letter o followed by U+030B composes to the single character ő under NFC, so both
        // spellings match.
        QTest::newRow("combining accent")
            << QStringLiteral("o\u030B") << QStringLiteral("ő") << true;
        QTest::newRow("case counts")
            << QStringLiteral("Olvasom") << QStringLiteral("olvasom") << false;
        QTest::newRow("accent counts") << QStringLiteral("o") << QStringLiteral("ó") << false;
        QTest::newRow("look-alike õ is not ő")
            << QStringLiteral("õ") << QStringLiteral("ő") << false;
    }
    void answersCompareAfterNfc()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QFETCH(bool, same);
        QCOMPARE(sameAnswer(given, expected), same);
    }

    void spacesShrinkAndTrim()
    {
        // Each run of spaces becomes one, at the ends too, so a leading and a trailing space
        // survive here.
        QCOMPARE(shrinkSpaces(QStringLiteral("  ezt   a  könyvet ")),
                 QStringLiteral(" ezt a könyvet "));
        // Only spaces are trimmed: the last one goes, and the tab before it stays.
        QCOMPARE(trimSpaces(QStringLiteral("  ezt a\t ")), QStringLiteral("ezt a\t"));
        // QString equality treats null and empty alike, so this accepts either.
        QCOMPARE(trimSpaces(QStringLiteral("    ")), QString());
        const QString paste = QString(100000, QLatin1Char(' ')) + QStringLiteral("x");
        QCOMPARE(shrinkSpaces(paste), QStringLiteral(" x"));
    }

    void randomDrawsStayInRange()
    {
        // Fixed draws pin both ends of the range: 0.999999 * 24 is 23.999976, which must give 23
        // and not 24.
        setRandomGenerator([] { return 0.999999; });
        QCOMPARE(randomIndex(24), 23);
        setRandomGenerator([] { return 0.0; });
        QCOMPARE(randomIndex(24), 0);
        // An empty function removes the fixed generator, so the loop below samples real draws,
        // which may reach 0 but not 1.
        setRandomGenerator({});
        for (int i = 0; i < 1000; ++i) {
            const double r = nextRandom();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }

private:
    // Valid only between init and cleanup, as is the box.
    Form* window = nullptr;
    TextBox* box = nullptr;
};

QTEST_MAIN(AnswerEntryTest)

#include "test_answer_entry.moc"
