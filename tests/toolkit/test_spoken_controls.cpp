// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's spoken controls are known by their classes: each is spoken through the toolkit's
// interface, whether a screen reader listened as it was built (and asked after it on the way) or
// not; a Qt label beside a caption is left to Qt.
#include "controls.h"
#include "spoken_controls.h"
#include "spoken_events.h"
#include "units.h"

#include <QMenu>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;
using namespace zelmo;

namespace {

// Builds one kind of control in `window` (a menu item in `menu`) as the windows build it.
QObject* build(const QString& kind, QWidget* window, QMenu* menu)
{
    const QFont font = historicFont(u"MS Sans Serif"_s, 12);
    const QRect place(10, 10, 80, 30);
    // Both kinds get the same two labels and the same text; only the maker of the second differs.
    // A counter must be spoken with its caption, the plain label as its text alone.
    if (kind == u"counter"_s || kind == u"label beside a caption"_s) {
        QLabel* caption = makeLabel(window, u"Label10"_s, u"Helyes:"_s, place, font, {});
        QLabel* count = kind == u"counter"_s
                            ? makeCounter(window, u"Label1"_s, caption, place, font, {})
                            : makeLabel(window, u"Label1"_s, QString(), place, font, {});
        count->setText(u"3"_s);
        return count;
    }
    if (kind == u"drop-down"_s) {
        QComboBox* list = makeDropDown(window, u"Combo1"_s, u"Subject"_s, place, font, 0);
        list->addItems({u"Anna"_s, u"én"_s});
        list->setCurrentIndex(1);
        return list;
    }
    if (kind == u"decoration"_s)
        return new RoledFrame(QAccessible::Whitespace, window);
    if (kind == u"status bar"_s)
        return new RoledFrame(QAccessible::StatusBar, window);
    // Any kind not matched above ends here as a menu item, a misspelt one too, and only "checked
    // item" is checked. The last argument shapes the name of the unchecked item: "&OnTop" is
    // spoken as "OnTop, not checked", without the mark of its access key.
    QAction* item = makeCheckItem(menu, u"mnuOntop"_s, u"&OnTop"_s, u"%1, not checked"_s);
    item->setChecked(kind == u"checked item"_s);
    return item;
}

} // namespace

class SpokenControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutes(); }

    void eachIsSpokenByItsClass_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        const struct {
            const char* kind;
            QAccessible::Role role;
            QString name;
            QString value;
        } rows[] = {
            {"counter", QAccessible::StaticText, u"Helyes: 3"_s, u"3"_s},
            {"label beside a caption", QAccessible::StaticText, u"3"_s, QString()},
            {"drop-down", QAccessible::ComboBox, u"Subject"_s, u"én"_s},
            {"decoration", QAccessible::Whitespace, QString(), QString()},
            {"status bar", QAccessible::StatusBar, QString(), QString()},
            {"unchecked item", QAccessible::MenuItem, u"OnTop, not checked"_s, QString()},
            {"checked item", QAccessible::MenuItem, u"OnTop"_s, QString()},
        };
        // Seven kinds, each unheard and listened to, make 14 rows. The role travels as an int, to
        // match its column.
        for (const auto& row : rows)
            for (const bool listening : {false, true})
                QTest::addRow("%s, %s", row.kind, listening ? "listened to" : "unheard")
                    << QString::fromLatin1(row.kind) << listening << int(row.role) << row.name
                    << row.value;
    }

    void eachIsSpokenByItsClass()
    {
        QFETCH(QString, kind);
        QFETCH(bool, listening);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, value);
        // The recorder switches accessibility on, so in a listened row it must exist before the
        // control is built. Declared before the window, it also outlives it and is still there for
        // the events of its destruction.
        std::optional<testing::SpokenEvents> heard;
        if (listening)
            heard.emplace();
        QWidget window;
        window.resize(200, 100);
        // The menu is a child of the window but lives on the stack: declared after it, it is
        // destroyed first and leaves its parent, which would otherwise delete it.
        QMenu menu(&window);
        QObject* control = build(kind, &window, &menu);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // In an unheard row the test has asked for no interface before this call; in a listened
        // row one may already exist from the building. Both must give the same answers.
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
        QVERIFY(node && node->isValid());
        QCOMPARE(int(node->role()), role);
        QCOMPARE(node->text(QAccessible::Name), name);
        // A control without a value may answer with a null or an empty text; QCOMPARE takes the
        // two as equal.
        QCOMPARE(node->text(QAccessible::Value), value);
    }
};

QTEST_MAIN(SpokenControlsTest)
#include "test_spoken_controls.moc"
