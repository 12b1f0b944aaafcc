// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What README.md (and so the user's guide made from it) tells a user about keys and captions,
// read from the README itself and checked against the program: every caption it writes in bold
// is shown by a window, every Alt key it names is an access key there (with the caption it gives
// the key, in the window its table names), the accented-letter keys are the program's key
// table, and the two keys it explains in words do what it says.
#include "accent_keys.h"
#include "exercise_texts.h"
#include "recording_messages.h"
#include "shared.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

#include <algorithm>

using namespace zelmo;
using namespace zelmo::testing;
using namespace Qt::StringLiterals;

namespace {

// A caption as a window shows it: its text without "&", and the letter after "&", if any.
struct Caption {
    QString text;
    QChar key;
    QString menu; // for a menu item, the menu's own caption
    bool enabled = true;
};

Caption captionOf(QString stored, const QString& menu = {}, bool enabled = true)
{
    const qsizetype mark = stored.indexOf(u'&');
    QChar key;
    if (mark >= 0 && mark + 1 < stored.size()) {
        key = stored.at(mark + 1).toUpper();
        stored.remove(mark, 1);
    }
    if (stored.endsWith(u':')) // the counters' labels: "Helyes:"
        stored.chop(1);
    return {stored.trimmed(), key, menu, enabled};
}

QAbstractButton* buttonCaptioned(QWidget* window, const QString& caption)
{
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    const auto found = std::find_if(buttons.cbegin(), buttons.cend(), [&](auto* button) {
        return captionOf(button->text()).text == caption;
    });
    return found == buttons.cend() ? nullptr : *found;
}

QString readme()
{
    QFile file(QStringLiteral(ZELMO_README));
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll())
                                                            : QString();
}

// The table of access keys, by the windows each of its rows names.
QList<QPair<QStringList, QString>> accessKeyRows(const QString& text)
{
    static const QHash<QString, QStringList> windows{
        {u"Menu"_s, {u"alap"_s}},     {u"About box"_s, {u"sobre"_s}},
        {u"Exercise 1"_s, {u"d1"_s}}, {u"Exercises 2 and 3"_s, {u"d2"_s, u"d3"_s}},
        {u"Exercise 4"_s, {u"d4"_s}},
    };
    QList<QPair<QStringList, QString>> rows;
    static const QRegularExpression row(u"^\\| ([^|]+) \\| (.*Alt\\+.*) \\|$"_s,
                                        QRegularExpression::MultilineOption);
    for (auto match = row.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        if (windows.contains(found.captured(1)))
            rows.append({windows.value(found.captured(1)), found.captured(2)});
    }
    return rows;
}

// "`x`" and "`` ` ``" in the order they stand; "\|" in a table cell is "|".
QStringList codeSpans(const QString& text)
{
    static const QRegularExpression span(u"``\\s(.+?)\\s``|`([^`]+)`"_s);
    QStringList spans;
    for (auto match = span.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        QString code = found.captured(1).isEmpty() ? found.captured(2) : found.captured(1);
        spans.append(code == u"\\|" ? u"|"_s : code);
    }
    return spans;
}

QSet<QPair<QString, QString>> programKeyPairs()
{
    QSet<QPair<QString, QString>> pairs;
    for (const AccentKey& key : accentKeys)
        pairs.insert({QString(QChar(key.typed)), QString(QChar(key.letter))});
    return pairs;
}

} // namespace

class ReadmeTest : public WindowTestCase {
    Q_OBJECT

private:
    QString text;
    QHash<QString, QList<Caption>> captions; // by window, as opened and with a run going on

    // Everything the window shows as a caption: buttons, labels, menus and their items.
    void collect(const QString& window, QWidget* form)
    {
        QList<Caption>& shown = captions[window];
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
            shown.append(captionOf(button->text(), {}, button->isEnabled()));
        for (QLabel* label : form->findChildren<QLabel*>())
            shown.append(captionOf(label->text()));
        for (QMenuBar* bar : form->findChildren<QMenuBar*>()) {
            for (QAction* entry : bar->actions()) {
                shown.append(captionOf(entry->text(), {}, entry->isEnabled()));
                if (QMenu* menu = entry->menu()) {
                    for (QAction* item : menu->actions())
                        shown.append(captionOf(item->text(), captionOf(entry->text()).text,
                                               item->isEnabled()));
                }
            }
        }
    }

    // Whether one of the windows shows the caption (any, if empty) with the key, on a control
    // that takes it (enabled), if a key is given.
    bool shows(const QStringList& windows, const QString& caption, QChar key = {}) const
    {
        for (const QString& window : windows) {
            for (const Caption& shown : captions.value(window)) {
                if ((caption.isEmpty() || shown.text == caption) &&
                    (key.isNull() || (shown.key == key && shown.enabled)))
                    return true;
            }
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        prepareWindowTests();
        text = readme();
        QVERIFY2(!text.isEmpty(), ZELMO_README);
        RecordingMessages quiet;
        shared().splashDone = true; // the about box, not the splash
        for (const char* window : {"sobre", "alap", "d1", "d2", "d3", "d4"}) {
            const QString name = QString::fromLatin1(window);
            Form* form = openWindow(name);
            QVERIFY2(form, window);
            collect(name, form);
            // Next takes its key once a run goes on.
            if (QAbstractButton* start = buttonCaptioned(form, u"Start"_s)) {
                QTest::mouseClick(start, Qt::LeftButton);
                settle();
                collect(name, form);
            }
            if (name == u"d4") { // Plus, once pressed, reads Base
                auto* plus = form->findChild<QAbstractButton*>(u"Plus"_s);
                QVERIFY(plus);
                QTest::mouseClick(plus, Qt::LeftButton);
                settle();
                collect(name, form);
            }
            resetWindows();
            shared().splashDone = true;
        }
        // Start becomes Restart once a run has ended, in every exercise.
        for (const char* window : {"d1", "d2", "d3", "d4"})
            captions[QString::fromLatin1(window)].append(captionOf(restartCaption()));
        shared().splashDone = false;
    }

    // Every caption written in bold is one a window shows; "Menu › Item" is an item of a menu.
    void boldCaptions()
    {
        static const QRegularExpression bold(u"\\*\\*([^*]+)\\*\\*"_s);
        QStringList all = captions.keys();
        int checked = 0;
        for (auto match = bold.globalMatch(text); match.hasNext(); ++checked) {
            const QString written = match.next().captured(1);
            const QStringList path = written.split(u" › "_s);
            bool found = false;
            for (const QString& window : all) {
                for (const Caption& shown : captions.value(window)) {
                    found = found || (path.size() == 1 && shown.text == written) ||
                            (path.size() == 2 && shown.menu == path[0] && shown.text == path[1]);
                }
            }
            QVERIFY2(found, qPrintable(u"no window shows **%1**"_s.arg(written)));
        }
        QVERIFY(checked > 10);
    }

    // Each row of the access-key table: every "Alt+K Caption" is that caption with that key in
    // the row's window(s), "Alt+K to Alt+M" are keys there, and so is every other Alt key.
    void accessKeyTable()
    {
        const auto rows = accessKeyRows(text);
        QCOMPARE(rows.size(), 5);
        static const QRegularExpression altKey(
            u"Alt\\+([A-Z0-9])\\b(?: to Alt\\+([0-9]))?(?:,? (?:or Enter on )?([A-Z0-9][\\w.-]*))?"_s);
        for (const auto& [windows, keys] : rows) {
            int checked = 0;
            for (auto match = altKey.globalMatch(keys); match.hasNext(); ++checked) {
                const auto found = match.next();
                const QChar first = found.captured(1).at(0);
                const QChar last = found.captured(2).isEmpty() ? first : found.captured(2).at(0);
                const QString caption = found.captured(2).isEmpty() ? found.captured(3) : QString();
                const bool isCaption = !caption.isEmpty() && caption.at(0).isUpper();
                for (char16_t key = first.unicode(); key <= last.unicode(); ++key) {
                    QVERIFY2(shows(windows, isCaption ? caption : QString(), QChar(key)),
                             qPrintable(u"%1: no %2 with Alt+%3"_s.arg(
                                 windows.join(u", "_s), isCaption ? caption : u"control"_s,
                                 QChar(key))));
                }
            }
            QVERIFY2(checked > 0, qPrintable(keys));
        }
    }

    // Every Alt key named anywhere else in the README is an access key of some window.
    void everyAltKey()
    {
        static const QRegularExpression altKey(u"Alt\\+([A-Z0-9])\\b"_s);
        for (auto match = altKey.globalMatch(text); match.hasNext();) {
            const QChar key = match.next().captured(1).at(0);
            QVERIFY2(shows(captions.keys(), QString(), key), qPrintable(u"Alt+"_s + key));
        }
    }

    // The accented-letter keys of the introduction and of the key table are those of the
    // program's key table, all of them.
    void accentKeysAsMapped()
    {
        const QSet<QPair<QString, QString>> program = programKeyPairs();
        // "(`'` á, `;` é, ... `\` ű, and with Shift the capitals)"
        static const QRegularExpression introduction(
            u"\\((`'` á.*?) and with Shift"_s, QRegularExpression::DotMatchesEverythingOption);
        const auto intro = introduction.match(text);
        QVERIFY(intro.hasMatch());
        static const QRegularExpression pair(u"(``\\s.+?\\s``|`[^`]+`) (\\w)"_s,
                                             QRegularExpression::UseUnicodePropertiesOption);
        QSet<QPair<QString, QString>> named;
        for (auto match = pair.globalMatch(intro.captured(1)); match.hasNext();) {
            const auto found = match.next();
            named.insert({codeSpans(found.captured(1)).constFirst(), found.captured(2)});
        }
        QCOMPARE(named.size(), 9);
        QVERIFY(program.contains(named));

        // "| `'` `;` ... | á é ... |" and "| the same with Shift: `"` ... | Á É ... |"
        static const QRegularExpression tableRow(
            u"^\\| (?:the same with Shift: )?(`.*`) \\| ([^|`]+) \\|$"_s,
            QRegularExpression::MultilineOption);
        QSet<QPair<QString, QString>> tabled;
        for (auto match = tableRow.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            const QStringList keys = codeSpans(found.captured(1));
            const QStringList letters = found.captured(2).split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(keys.size(), letters.size());
            for (qsizetype i = 0; i < keys.size(); ++i)
                tabled.insert({keys[i], letters[i]});
        }
        QCOMPARE(tabled, program);
    }

    // In exercises 1 to 3 Alt+O presses Solution although Options shows an underlined O; in
    // exercise 4 it opens Options. Alt+Down opens the subject list of exercises 2 and 3.
    void keysExplainedInWords_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("optionsOpen");
        QTest::newRow("exercise 1") << u"d1"_s << false;
        QTest::newRow("exercise 2") << u"d2"_s << false;
        QTest::newRow("exercise 3") << u"d3"_s << false;
        QTest::newRow("exercise 4") << u"d4"_s << true;
    }
    void keysExplainedInWords()
    {
        QFETCH(QString, window);
        QFETCH(bool, optionsOpen);
        Form* form = openWindow(window);
        QVERIFY(form);
        auto* bar = qobject_cast<QMenuBar*>(form->menuWidget());
        QVERIFY(bar);
        QMenu* options = bar->actions().constFirst()->menu();
        QCOMPARE(captionOf(bar->actions().constFirst()->text()).key, QChar(u'O'));
        QAbstractButton* solution = buttonCaptioned(form, u"Solution"_s);
        QVERIFY(solution);
        QSignalSpy pressed(solution, &QAbstractButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        settle();
        QCOMPARE(options->isVisible(), optionsOpen);
        QCOMPARE(pressed.count(), optionsOpen ? 0 : 1);
        if (optionsOpen) {
            options->close();
            settle();
        }
        if (auto* list = form->findChild<QComboBox*>()) {
            list->setFocus();
            settle();
            QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
            settle();
            QVERIFY(list->view()->isVisible());
            list->hidePopup();
        }
    }
};

QTEST_MAIN(ReadmeTest)
#include "test_readme.moc"
