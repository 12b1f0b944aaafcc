// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface in each language Zelmo has: chosen as the desktop chooses it, every window's
// words translated while the Hungarian material stays as it is, every caption fitting its
// control with an access key of its own, and Qt's own words in the same language.
#include "accent_keys.h"
#include "d1_texts.h"
#include "d4_texts.h"
#include "exercise_texts.h"
#include "interface_language.h"
#include "shared.h"
#include "textbox.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMultiHash>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <memory>

using namespace zelmo;
using namespace zelmo::testing;
using namespace Qt::StringLiterals;

namespace {

const QStringList windows{u"alap"_s, u"sobre"_s, u"d1"_s, u"d2"_s, u"d3"_s, u"d4"_s};

// A caption as it is shown: "&&" is an ampersand, a single "&" marks the access key.
QString shownCaption(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// The letter of a caption that its access key underlines, as shown; none when it has none.
QChar underlinedLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&' && caption[i + 1] != u'&')
            return caption[i + 1];
        if (caption[i] == u'&')
            ++i;
    }
    return {};
}

// The access key of a caption, lower case; none when it has none.
QChar accessKey(const QString& caption) { return underlinedLetter(caption).toLower(); }

// A letter whose descender crosses the underline beneath it, which then cannot be seen.
bool hasDescender(QChar letter) { return QStringView(u"gjpqy").contains(letter); }

// The controls a window's access keys are pressed on, by object name, each with the controls its
// key is pressed among: "window" for the buttons and the menu bar's menus, the menu's name for
// the items of a menu.
struct KeyedCaption {
    QString scope;
    QString caption;
};

QHash<QString, KeyedCaption> captionsWithKeys(QWidget* window)
{
    QHash<QString, KeyedCaption> captions;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->objectName().isEmpty())
            captions.insert(button->objectName(), {u"window"_s, button->text()});
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* action : bar->actions()) {
            QMenu* menu = action->menu();
            if (!menu)
                continue;
            captions.insert(menu->objectName(), {u"window"_s, action->text()});
            for (QAction* item : menu->actions())
                if (!item->isSeparator())
                    captions.insert(item->objectName(), {menu->objectName(), item->text()});
        }
    return captions;
}

// Pairs of controls pressed among each other (by object name, "a|b" with a < b) whose captions
// share an access key.
QSet<QString> sharedKeys(const QHash<QString, KeyedCaption>& captions)
{
    QMultiHash<QString, QString> byKey; // "scope/key"
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        if (const QChar key = accessKey(it.value().caption); !key.isNull())
            byKey.insert(it.value().scope + u'/' + key, it.key());
    QSet<QString> pairs;
    for (const QString& key : byKey.uniqueKeys()) {
        QStringList names = byKey.values(key);
        names.sort();
        for (qsizetype a = 0; a < names.size(); ++a)
            for (qsizetype b = a + 1; b < names.size(); ++b)
                pairs.insert(names[a] + u'|' + names[b]);
    }
    return pairs;
}

// Where a text stands in a window's control, the room it has there and how it is laid out.
struct Room {
    QString control;
    QFont font;
    QRect area;
    int flags;
};

Room roomOf(QWidget* control)
{
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.features =
            button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {button->objectName(), button->font(), contents, Qt::AlignCenter};
    }
    auto* label = qobject_cast<QLabel*>(control);
    const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    return {label->objectName(), label->font(), area,
            int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
}

// Where a control hides what lies beneath it, in its parent's coordinates: its whole place, or
// only its text where it is a label without a background of its own.
QRect coveredBy(QWidget* above)
{
    auto* label = qobject_cast<QLabel*>(above);
    if (!label || label->autoFillBackground())
        return above->geometry();
    const QRect area = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label->font())
        .boundingRect(area, flags, label->text())
        .translated(label->geometry().topLeft());
}

// The controls stacked above this one where they hide part of it, in its own coordinates, by
// name: a text beneath one of them is hidden.
QHash<QString, QRect> coveringControls(QWidget* control)
{
    QHash<QString, QRect> covering;
    const QRect place = control->geometry();
    const QObjectList& stacked = control->parentWidget()->children(); // bottom first
    for (qsizetype i = stacked.indexOf(control) + 1; i < stacked.size(); ++i) {
        auto* above = qobject_cast<QWidget*>(stacked[i]);
        if (!above || !above->isVisibleTo(control->window()))
            continue;
        if (const QRect hidden = coveredBy(above).intersected(place); !hidden.isEmpty())
            covering.insert(above->objectName(), hidden.translated(-place.topLeft()));
    }
    return covering;
}

// What does not fit: the text's lines wider than the room, more lines than it has height for, or
// a part of the text under another control. One line always has its place: a control lower than
// its font's line keeps its height (a line's height differs between versions of FreeType).
QString overflow(const Room& room, const QHash<QString, QRect>& covering, const QString& text)
{
    const QFontMetrics metrics(room.font);
    const QRect needed = metrics.boundingRect(room.area, room.flags, text);
    // As the font engine lays out one line, rounded as it rounds the text's own lines.
    const int oneLineHigh = metrics.boundingRect(QRect(), 0, u"X"_s).height();
    for (auto it = covering.cbegin(); it != covering.cend(); ++it)
        if (it.value().intersects(needed))
            return u"%1: \"%2\" lies under %3"_s.arg(room.control, text, it.key());
    if (needed.width() <= room.area.width() &&
        needed.height() <= std::max(room.area.height(), oneLineHigh))
        return {};
    return u"%1: \"%2\" needs %3×%4 px, has %5×%6"_s.arg(room.control, text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.area.width())
        .arg(room.area.height());
}

// The texts a control shows in some state of its window besides the one it shows as it opens.
QStringList laterTexts(const QString& window, const QString& control)
{
    if (control == u"Command1"_s && window.startsWith(u'd'))
        return {startCaption(), restartCaption()};
    if (window == u"d4"_s && control == u"Plus"_s)
        return {plusCaption(), direct_object::texts::plusCaptionAfter(direct_object::ItemSet::Base),
                direct_object::texts::plusCaptionAfter(direct_object::ItemSet::Extended)};
    if (window == u"d1"_s && control == u"Label2"_s) {
        QStringList headings{conjugation::texts::builtHeading(1),
                             conjugation::texts::openingHeading(1)};
        for (int person = 0; person <= 6; ++person)
            headings << conjugation::texts::heading(1, person);
        return headings;
    }
    return {};
}

} // namespace

class LanguagesTest : public WindowTestCase {
    Q_OBJECT

    std::unique_ptr<InterfaceLanguage> language;
    QTemporaryDir noQtCatalogues; // where a system without Qt's catalogues finds none

    // Opens a window in a language, with Qt's catalogues or as a system without them has it; the
    // language stays until the test ends.
    Form* openIn(const QString& code, const QString& window, bool withQtCatalogues = true)
    {
        language = withQtCatalogues ? std::make_unique<InterfaceLanguage>()
                                    : std::make_unique<InterfaceLanguage>(noQtCatalogues.path());
        language->use(code);
        return openWindow(window);
    }

    static void languageRows()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : interfaceLanguages())
            QTest::newRow(qPrintable(code)) << code;
    }

    static void windowRows()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("window");
        for (const QString& code : interfaceLanguages())
            for (const QString& window : windows)
                QTest::addRow("%s %s", qPrintable(code), qPrintable(window)) << code << window;
    }

private Q_SLOTS:
    void cleanup()
    {
        resetWindows();
        messages.reset();
        language.reset(); // back to the English of the source
    }

    // Every other test runs over the languages the program has, each catalogue a language.
    void theCataloguesAreTheLanguages()
    {
        const QStringList languages = interfaceLanguages();
        for (const QString& code : {u"de"_s, u"en"_s, u"hu"_s})
            QVERIFY2(languages.contains(code), qPrintable(languages.join(u", "_s)));
        QCOMPARE(languages.size(), QDir(u":/i18n"_s).entryList({u"zelmo_*.qm"_s}).size() + 1);
    }

    void theUsersLanguagesChoose_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{u"de-DE"_s, u"de"_s} << u"de"_s;
        QTest::newRow("Austrian German") << QStringList{u"de-AT"_s} << u"de"_s;
        QTest::newRow("Hungarian") << QStringList{u"hu-HU"_s} << u"hu"_s;
        QTest::newRow("English first") << QStringList{u"en-GB"_s, u"de-DE"_s} << u"en"_s;
        QTest::newRow("French, then German") << QStringList{u"fr-FR"_s, u"de"_s} << u"de"_s;
        QTest::newRow("no language Zelmo has") << QStringList{u"fr-FR"_s, u"pt-BR"_s} << u"en"_s;
        QTest::newRow("the C locale") << QStringList{u"C"_s} << u"en"_s;
        QTest::newRow("none") << QStringList{} << u"en"_s;
    }
    void theUsersLanguagesChoose()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        QCOMPARE(languageFor(preferred), chosen);
    }

    // The interface's sentences are translated; English stays the source, byte for byte.
    void theWindowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("english");
        const auto rows = [](const char* window, const char* control, const QString& english) {
            for (const QString& code : interfaceLanguages())
                QTest::addRow("%s %s %s", qPrintable(code), window, control)
                    << code << QString::fromLatin1(window) << QString::fromLatin1(control)
                    << english;
        };
        rows("alap", "Panel3D1_caption", u"Choose an exercise and click on the icon"_s);
        rows("alap", "Label2", u"Fill in the gaps with the proper verbs."_s);
        rows("alap", "Command1", u"&End"_s);
        rows("sobre", "Label6", u"For more information click here:"_s);
        rows("d1", "Label4", u"Go to exercise:"_s);
        rows("d1", "Label2", u"1. Put in the correct suffixes (definite conjugation):"_s);
        rows("d1", "Command12", u"&Help"_s);
        rows("d2", "Label2", u"2. Put in the missing suffixes."_s);
        rows("d3", "Command3", u"&Exit"_s);
        rows("d4", "Label2", u"4. Put in the right form of the direct object."_s);
        rows("d4", "Label1",
             u"If you want to practise with an extended variant of the selected exercise, click "
             u"the \"Plus\" button."_s);
    }
    void theWindowsSpeakTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, english);
        Form* shown = openIn(code, window);
        QVERIFY(shown);
        QWidget* widget = testing::control(shown, control);
        QVERIFY(widget);
        const QString text = widget->property("text").toString();
        if (code == u"en"_s)
            QCOMPARE(text, english);
        else
            QVERIFY2(!text.isEmpty() && text != english, qPrintable(text));
    }

    // What the program teaches is Hungarian in every language: the titles, the counters, the
    // subjects, the gap texts and the sentences.
    void theMaterialStaysHungarian_data() { languageRows(); }
    void theMaterialStaysHungarian()
    {
        QFETCH(QString, code);
        Form* d1 = openIn(code, u"d1"_s);
        QCOMPARE(d1->windowTitle(), u"  Zelmo! ---  13. lecke: 1."_s);
        QCOMPARE(control<QLabel>(d1, u"Label10"_s)->text(), u"Helyes:"_s);
        QCOMPARE(control<QLabel>(d1, u"Label11"_s)->text(), u"Hiba:"_s);
        QCOMPARE(control<QAbstractButton>(d1, u"Command6"_s)->text(), u"&1a"_s);
        resetWindows();

        Form* d2 = openWindow(u"d2"_s);
        QCOMPARE(control<TextBox>(d2, u"Text1(0)"_s)->text(), u"lakik"_s);
        QCOMPARE(control<QComboBox>(d2, u"Combo1"_s)->currentText(), u"én"_s);
        resetWindows();

        Form* d4 = openWindow(u"d4"_s);
        QTest::mouseClick(control<QAbstractButton>(d4, u"Command1"_s), Qt::LeftButton);
        settle();
        QCOMPARE(control<QLabel>(d4, u"Label3"_s)->text(), direct_object::items[0].cue.toString());
        QCOMPARE(control<TextBox>(d4, u"Text3"_s)->text(),
                 u" "_s + direct_object::items[0].end.toString());
        resetWindows();

        Form* about = openWindow(u"sobre"_s);
        QCOMPARE(control<QLabel>(about, u"SSPanel2_caption"_s)->text(), u"Z E L M O !"_s);
        QVERIFY(
            control<QLabel>(about, u"Label5"_s)->text().contains(u"Magyar mint idegen nyelv"_s));
    }

    // Every caption, label and heading fits its control at the program's fonts, wrapped where
    // the control wraps, in every state the window shows it in, and no other control covers it.
    void everyTextFits_data() { windowRows(); }
    void everyTextFits()
    {
        QFETCH(QString, code);
        QFETCH(QString, window);
        Form* shown = openIn(code, window);
        QVERIFY(shown);
        QStringList faults;
        QList<QWidget*> controls;
        for (QPushButton* button : shown->findChildren<QPushButton*>())
            controls << button;
        for (QLabel* label : shown->findChildren<QLabel*>())
            controls << label;
        for (QWidget* control : std::as_const(controls)) {
            if (control->objectName().isEmpty() || control->inherits("zelmo::AniButton"))
                continue;
            Room room = roomOf(control);
            QStringList texts = laterTexts(window, control->objectName());
            if (texts.isEmpty())
                texts << control->property("text").toString();
            if (window == u"d1"_s && control->objectName() == u"Label2"_s) {
                // The heading grows to its wrapped text, down to the log below it.
                const QWidget* log = testing::control(shown, u"Text3"_s);
                room.area.setBottom(log->geometry().top() - control->geometry().top() - 1);
            }
            const QHash<QString, QRect> covering = coveringControls(control);
            for (const QString& text : std::as_const(texts))
                if (const QString fault = overflow(room, covering, shownCaption(text));
                    !fault.isEmpty())
                    faults << fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    // A caption with an access key keeps one in every language, on a letter whose underline can
    // be seen (none with a descender), and a translation makes no two controls, or two items of a
    // menu, share a key that do not share it in English (the person buttons of exercise 1 share
    // "1").
    void everyCaptionKeepsItsAccessKey_data() { windowRows(); }
    void everyCaptionKeepsItsAccessKey()
    {
        QFETCH(QString, code);
        QFETCH(QString, window);
        const QHash<QString, KeyedCaption> english = captionsWithKeys(openIn(u"en"_s, window));
        resetWindows();
        const QHash<QString, KeyedCaption> translated = captionsWithKeys(openIn(code, window));
        QCOMPARE(translated.keys().size(), english.keys().size());
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString caption = translated.value(it.key()).caption;
            QVERIFY2(accessKey(it.value().caption).isNull() == accessKey(caption).isNull(),
                     qPrintable(it.key() + u": "_s + caption));
            QVERIFY2(!hasDescender(underlinedLetter(caption)),
                     qPrintable(it.key() + u": the underline of \""_s + caption +
                                u"\" is lost in a descender"_s));
        }
        const QSet<QString> added = sharedKeys(translated) - sharedKeys(english);
        QVERIFY2(added.isEmpty(),
                 qPrintable(QStringList(added.begin(), added.end()).join(u", "_s)));
    }

    // Qt's own words follow: the context menu of an answer box, its items and the keys of their
    // shortcuts, the same whether Qt's catalogues are installed or not (a class install without
    // qt6-translations-l10n), as Zelmo's catalogues carry them.
    void qtSpeaksTheLanguageToo_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("withQtCatalogues");
        QTest::addColumn<QString>("undo");       // the first item, without its shortcut
        QTest::addColumn<QString>("controlKey"); // the Control key in its shortcut
        const struct {
            const char* code;
            QString undo;
            QString controlKey;
        } languages[] = {{"en", u"&Undo"_s, u"Ctrl"_s},
                         {"de", u"&Rückgängig"_s, u"Strg"_s},
                         {"hu", u"&Visszavonás"_s, u"Ctrl"_s}};
        for (const auto& language : languages)
            for (const bool withQtCatalogues : {true, false})
                QTest::addRow("%s, %s", language.code,
                              withQtCatalogues ? "with Qt's catalogues" : "without Qt's catalogues")
                    << QString::fromLatin1(language.code) << withQtCatalogues << language.undo
                    << language.controlKey;
    }
    void qtSpeaksTheLanguageToo()
    {
        QFETCH(QString, code);
        QFETCH(bool, withQtCatalogues);
        QFETCH(QString, undo);
        QFETCH(QString, controlKey);
        QVERIFY(interfaceLanguages().contains(code));
        Form* d1 = openIn(code, u"d1"_s, withQtCatalogues);
        auto* box = control<TextBox>(d1, u"Text1"_s);
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QVERIFY(menu && !menu->actions().isEmpty());
        const QString first = menu->actions().constFirst()->text();
        QCOMPARE(first.section(u'\t', 0, 0), undo);
        // The shortcut, where the menu shows one: "Ctrl+Z".
        const QString shortcut = first.section(u'\t', 1);
        QVERIFY2(shortcut.isEmpty() || shortcut.startsWith(controlKey + u'+'), qPrintable(first));
    }

    // The boxes and what a screen reader is told are in the language too.
    void boxesAndSpeechAreTranslated()
    {
        Form* d1 = openIn(u"de"_s, u"d1"_s);
        QTest::mouseClick(control<QAbstractButton>(d1, u"Command12"_s), Qt::LeftButton);
        settle();
        QVERIFY(!messages->boxes.empty());
        QVERIFY(!messages->last().text.contains(u"Click the"_s));
        QCOMPARE(messages->last().caption, titleText());
        // As a screen reader asks it: the box is named by the label it is the buddy of.
        const QString spoken =
            QAccessible::queryAccessibleInterface(control<TextBox>(d1, u"Text1"_s))
                ->text(QAccessible::Name);
        QCOMPARE(spoken, answerName());
        QVERIFY(spoken != u"Answer"_s);
        QVERIFY(!legendDescription().contains(u"apostrophe"_s));
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
