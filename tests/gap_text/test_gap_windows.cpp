// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two gap-text windows as laid out, and where they differ: their controls, the boxes of the
// text block with their looks, the frame, the tab order, the pieces that follow the subject, and
// the moment Next goes off at completion.
#include "gap_window_driver.h"
#include "gap_windows.h"
#include "units.h"

#include <QScrollBar>
#include <memory>

using namespace zelmo;
using namespace zelmo::gap_text;
using namespace Qt::StringLiterals;
using testing::control;
using testing::GapDriver;

namespace {

// What the learner can see of a step at one moment: the gap, Start and Next, and the focus.
QString screenOf(const GapDriver& d, int gap)
{
    // The button is looked up once because the line needs both its caption and its state. The
    // caption is read live, so a Start button renamed to Restart shows as such in the result.
    QPushButton* start = d.button(u"Command1"_s);
    // This is null when no widget of the application has the focus; the line then ends in "focus
    // none" instead of following a null pointer.
    QWidget* focus = QApplication::focusWidget();
    // Gives a line such as "gap 2 open 'x y'; Start off; Next on; focus Text1(2)". shownLocked()
    // is asked before locked(), so "waiting" is left for a gap that is locked but not shown as
    // accepted. The caption is copied before remove(), which edits in place, and loses its
    // mnemonic mark: "&Start" reads "Start".
    return u"gap %1 %2 '%3'; %4 %5; %6; focus %7"_s.arg(gap)
        .arg(d.shownLocked(gap) ? u"locked"_s
             : d.locked(gap)    ? u"waiting"_s
                                : u"open"_s)
        .arg(d.gap(gap)->text())
        .arg(QString(start->text()).remove(u'&'), start->isEnabled() ? u"on"_s : u"off"_s)
        .arg(d.button(u"Command2"_s)->isEnabled() ? u"Next on"_s : u"Next off"_s)
        .arg(focus ? focus->objectName() : u"none"_s);
}

// Entry i of the result is the text of piece i. The subject tests depend on that: they copy the
// list, replace entries by piece number and compare whole lists, which also catches a change in a
// piece that should have stayed.
QStringList piecesOf(const GapDriver& d)
{
    QStringList texts;
    // The bound comes from the run's material, so one helper serves both windows: 13 pieces in d2,
    // 15 in d3.
    for (std::size_t i = 0; i < d.run().material().pieces.size(); ++i)
        texts << d.piece(int(i))->text();
    return texts;
}

} // namespace

// Each test takes its rows from the slot of the same name ending in _data and builds its own
// GapDriver from the window name, so no row starts from the run another row left. The messages
// object used below to watch open boxes is inherited from WindowTestCase.
class GapWindowsTest : public testing::WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    // The two rows are opposites in border and task bar entry, so a frame setting shared by
    // mistake between the windows fails one of them. The items are in list order, and the one
    // shown at load is the second in d2 but the first in d3.
    void windowFrame_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("inTaskBar");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        QTest::newRow("d2") << u"d2"_s << false << false << u"2. Put in the missing suffixes."_s
                            << QStringList{u"Anna"_s, u"én"_s, u"te"_s,
                                           u"mi"_s,   u"ti"_s, u"Annáék"_s}
                            << u"én"_s;
        QTest::newRow("d3") << u"d3"_s << true << true << u"3. Put in the missing suffixes."_s
                            << QStringList{u"Laci és Kati"_s, u"Laci és én"_s, u"Kati és én"_s}
                            << u"Laci és Kati"_s;
    }
    void windowFrame()
    {
        QFETCH(QString, window);
        QFETCH(bool, border);
        QFETCH(bool, inTaskBar);
        QFETCH(QString, task);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        GapDriver d(window);
        // windowHandle() is null until the widget has a native window, so this line relies on the
        // driver having created the window by the time its constructor returns.
        const Qt::WindowFlags flags = d.window->windowHandle()->flags();
        QCOMPARE(bool(flags & Qt::FramelessWindowHint), !border);
        // Qt::Tool is made of several bits, one of which an ordinary window has too. The type is
        // therefore masked out and compared whole; a plain bit test would take an ordinary window
        // for a tool window.
        QCOMPARE((flags & Qt::WindowType_Mask) == Qt::Tool, !inTaskBar);
        if (border)
            QVERIFY(flags & Qt::WindowMaximizeButtonHint); // sizable
        QCOMPARE(d.window->font(), historicFont(u"MS Sans Serif"_s, 12));
        QCOMPARE(d.window->client()->palette().color(QPalette::Window), QColor(240, 240, 240));
        // back() is the last character of the window's name, so "d2" gives a title ending in ":
        // 2." and "d3" one ending in ": 3.".
        QCOMPARE(d.window->windowTitle(), titleText() + u": "_s + window.back() + u'.');
        QCOMPARE(control<QLabel>(d.window, u"Label2"_s)->text(), task);
        QComboBox* list = d.subjects();
        QVERIFY(!list->isEditable());
        // The whole list is compared at once, so a missing, extra or misplaced item fails, and the
        // failure names the first place that differs.
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            listed << list->itemText(i);
        QCOMPARE(listed, items);
        QCOMPARE(list->currentText(), shown);
        QCOMPARE(list->palette().color(QPalette::Button), QColor(0, 192, 0));
        // Command2, captioned Next, is already the default button at load, although controls_data
        // expects it to be disabled then.
        QCOMPARE(d.window->defaultButton(), d.button(u"Command2"_s));
    }

    // The controls above and below the text: place in twips, caption, state at load.
    void controls_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("enabled");
        // Builds one row per control and tags it with both names, for example "d2 Command1", so
        // that a failure tells which control of which window is off.
        const auto row = [](const char* window, const char* name, const QString& caption,
                            QRect place, bool enabled) {
            QTest::addRow("%s %s", window, name)
                << QString::fromLatin1(window) << QString::fromLatin1(name) << caption << place
                << enabled;
        };
        // Neighbouring buttons share an edge: this one reaches from 0 to 1095 twips and the next
        // starts at 1080, an overlap of 15. Closing or widening that overlap changes the expected
        // places.
        row("d2", "Command1", u"&Start"_s, twips(0, 0, 1095, 495), true);
        row("d2", "Command4", u"S&olution"_s, twips(1080, 0, 1095, 495), true);
        row("d2", "Command9", u"&Help"_s, twips(2160, 0, 1095, 495), true);
        row("d2", "Command3", u"&Exit"_s, twips(3240, 0, 1095, 495), true);
        row("d2", "Command5", u"&1"_s, twips(6960, 0, 615, 495), true);
        // The button with the window's own number is the disabled one: "&2" here, "&3" in the d3
        // rows. The other three numbers stay enabled.
        row("d2", "Command6", u"&2"_s, twips(7560, 0, 615, 495), false);
        row("d2", "Command7", u"&3"_s, twips(8160, 0, 615, 495), true);
        row("d2", "Command8", u"&4"_s, twips(8760, 0, 615, 495), true);
        row("d2", "Label2", u"2. Put in the missing suffixes."_s, twips(240, 600, 5175, 375), true);
        // For the list the caption column holds the current item, so this row also depends on
        // which subject is chosen at load.
        row("d2", "Combo1", u"én"_s, twips(5280, 600, 1455, 420), true);
        row("d2", "Command2", u"&Next"_s, twips(3960, 3840, 1095, 495), false);
        row("d2", "Command10", u"&Char"_s, twips(240, 4920, 735, 495), true);
        row("d3", "Command1", u"&Start"_s, twips(0, 0, 1095, 495), true);
        row("d3", "Command4", u"S&olution"_s, twips(1080, 0, 1095, 495), true);
        row("d3", "Command9", u"&Help"_s, twips(2160, 0, 1095, 495), true);
        row("d3", "Command3", u"&Exit"_s, twips(3240, 0, 1095, 495), true);
        row("d3", "Command5", u"&1"_s, twips(6840, 0, 615, 495), true);
        row("d3", "Command6", u"&2"_s, twips(7440, 0, 615, 495), true);
        row("d3", "Command7", u"&3"_s, twips(8040, 0, 615, 495), false);
        row("d3", "Command8", u"&4"_s, twips(8640, 0, 615, 495), true);
        row("d3", "Label2", u"3. Put in the missing suffixes."_s, twips(240, 600, 5175, 375), true);
        row("d3", "Combo1", u"Laci és Kati"_s, twips(4440, 600, 2295, 420), true);
        // Shown disabled before the first Start, since it can do nothing then.
        row("d3", "Command2", u"&Next"_s, twips(4080, 4440, 1095, 495), false);
        row("d3", "Command10", u"&Char"_s, twips(240, 4920, 735, 495), true);
    }
    // One body checks buttons, labels and the list. The place and the enabled state are common to
    // them; what counts as the caption, and whether a font is checked, depends on the kind of
    // widget found.
    void controls()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(bool, enabled);
        GapDriver d(window);
        QWidget* widget = control(d.window->client(), name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
        QCOMPARE(widget->isEnabled(), enabled);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), caption);
            // A number button is told by the length of its caption: "&1" has two characters, while
            // the shortest of the others, "&Next", "&Help", "&Exit" and "&Char", have five. A new
            // one-letter caption with a mnemonic would be held to the larger font as well.
            const bool numbered = caption.size() == 2;
            QCOMPARE(button->font(), historicFont(u"MS Sans Serif"_s, numbered ? 13.5 : 9.75));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
        } else {
            // Of the rows above, Combo1 alone is neither a button nor a label. A row for another
            // kind of widget needs its own branch, since this cast would give null for it.
            QCOMPARE(qobject_cast<QComboBox*>(widget)->currentText(), caption);
        }
    }

    // Every box of the text block: its place and its text when the window opens.
    void textBlock_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        // The height is left out of the rows because the boxes of both texts share one, 435 twips.
        const auto row = [](const char* window, const char* name, int left, int top, int width,
                            const QString& text) {
            QTest::addRow("%s %s", window, name)
                << QString::fromLatin1(window) << QString::fromLatin1(name)
                << twips(left, top, width, 435) << text;
        };
        // Text2(n) is piece n and Text1(n) is gap n; the rows follow the reading order, not the
        // numbering of either. Boxes overlap by 15 twips like the buttons: 120 + 975 is 1095, and
        // the next box starts at 1080. Lines are 480 twips apart, which leaves 45 between boxes
        // 435 high.
        row("d2", "Text2(0)", 120, 1440, 975, u"Én"_s);
        row("d2", "Text2(1)", 1080, 1440, 2055, u"most Budapesten"_s);
        // Before Start a gap holds its base form, not an answer: "lakik" here, where the subject
        // shown at load, "én", expects "lakom".
        row("d2", "Text1(0)", 3120, 1440, 1335, u"lakik"_s);
        row("d2", "Text2(2)", 4440, 1440, 2175, u". Egy szép kis lakást"_s);
        row("d2", "Text1(1)", 6600, 1440, 1215, u"bérel"_s);
        row("d2", "Text2(3)", 7800, 1440, 1335, u". A rádióban"_s);
        row("d2", "Text1(2)", 120, 1920, 1455, u"dolgozik"_s);
        row("d2", "Text2(4)", 1560, 1920, 1095, u". Már jól"_s);
        row("d2", "Text1(3)", 2640, 1920, 1215, u"ismer"_s);
        row("d2", "Text2(5)", 3840, 1920, 1815, u"Budapestet, és"_s);
        row("d2", "Text1(4)", 5640, 1920, 1335, u"tanul"_s);
        row("d2", "Text2(6)", 6960, 1920, 2175, u"a magyar nyelvet."_s);
        row("d2", "Text2(7)", 120, 2400, 735, u"Még"_s);
        row("d2", "Text1(5)", 840, 2400, 1695, u"nem ismer"_s);
        row("d2", "Text2(8)", 2520, 2400, 1935, u"sok szót, de már"_s);
        row("d2", "Text1(6)", 4440, 2400, 1215, u"tud"_s);
        row("d2", "Text2(9)", 5640, 2400, 3495, u"az ételek és italok nevét. Az"_s);
        row("d2", "Text2(10)", 120, 2880, 2535, u"étteremben magyarul"_s);
        row("d2", "Text1(7)", 2640, 2880, 1455, u"beszél"_s);
        row("d2", "Text2(11)", 4080, 2880, 1575, u", és magyarul"_s);
        row("d2", "Text1(8)", 5640, 2880, 1455, u"üdvözöl"_s);
        row("d2", "Text2(12)", 7080, 2880, 1815, u"a barátaimat."_s);
        row("d3", "Text2(0)", 240, 1200, 1575, u"Laci és Kati"_s);
        row("d3", "Text1(0)", 1800, 1200, 1335, u"meghív"_s);
        row("d3", "Text2(1)", 3120, 1200, 3615, u"a barátaikat vacsorára. Laci jól"_s);
        row("d3", "Text1(1)", 6720, 1200, 1095, u"ismer"_s);
        row("d3", "Text2(2)", 7800, 1200, 1215, u"és nagyon"_s);
        row("d3", "Text1(2)", 240, 1680, 1335, u"szeret"_s);
        row("d3", "Text2(3)", 1560, 1680, 3015, u"a Kis Rabló éttermet. Oda"_s);
        row("d3", "Text1(3)", 4560, 1680, 1455, u"megy"_s);
        row("d3", "Text2(4)", 6000, 1680, 1575, u". Délután Laci"_s);
        row("d3", "Text1(4)", 7560, 1680, 1455, u"felhív"_s);
        row("d3", "Text2(5)", 240, 2160, 2535, u"az éttermet, és asztalt"_s);
        row("d3", "Text1(5)", 2760, 2160, 1575, u"foglal"_s);
        row("d3", "Text2(6)", 4320, 2160, 2175, u". Este nyolc órakor"_s);
        row("d3", "Text1(6)", 6480, 2160, 1455, u"érkezik"_s);
        // One word runs over the line end, so it is split between this piece and the next one. Two
        // pieces may thus follow each other with no gap between them, and piece and gap numbers do
        // not run in step.
        row("d3", "Text2(7)", 7920, 2160, 1095, u"az étte-"_s);
        row("d3", "Text2(8)", 240, 2640, 855, u"rembe."_s);
        row("d3", "Text1(7)", 1080, 2640, 1335, u"Leül"_s);
        row("d3", "Text2(9)", 2400, 2640, 615, u", és"_s);
        row("d3", "Text1(8)", 3000, 2640, 1335, u"kér"_s);
        row("d3", "Text2(10)", 4320, 2640, 1335, u"az étlapot."_s);
        row("d3", "Text1(9)", 5640, 2640, 1815, u"Beszélget"_s);
        row("d3", "Text2(11)", 7440, 2640, 1575, u"az ételekről."_s);
        row("d3", "Text2(12)", 240, 3120, 3135, u"Laci szerint itt főleg a halat"_s);
        row("d3", "Text1(10)", 3360, 3120, 1215, u"készít"_s);
        row("d3", "Text2(13)", 4560, 3120, 1935, u"jól. Sajnos János"_s);
        row("d3", "Text1(11)", 6480, 3120, 1575, u"nem szeret"_s);
        row("d3", "Text2(14)", 8040, 3120, 975, u"a halat."_s);
    }
    void textBlock()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        GapDriver d(window);
        // The lookup is typed, so a widget with the right name that is not a TextBox does not
        // satisfy the check below.
        auto* box = control<TextBox>(d.window->client(), name);
        QVERIFY(box);
        QCOMPARE(box->geometry(), place);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->font(), historicFont(u"Times New Roman"_s, 12));
    }

    // Pieces read as plain text and take no typing; gaps are bordered, centred and locked in
    // their stored colours.
    void looksOfTheBoxes_data()
    {
        QTest::addColumn<QString>("window");
        // Numbers of the pieces aligned to the left; a piece not listed is expected to be centred.
        QTest::addColumn<QList<int>>("leftAligned");
        QTest::addColumn<QColor>("gapBack");
        // The two gap colours differ in their blue part alone, 187 here against 192 in d3, so they
        // cannot be merged into one constant.
        QTest::newRow("d2") << u"d2"_s << QList<int>{2, 3, 4, 11} << QColor(255, 192, 187);
        QTest::newRow("d3") << u"d3"_s << QList<int>{} << QColor(255, 192, 192);
    }
    // Reads the boxes as they stand at load. No run has been started, so the lock and the colour
    // checked on the gaps are those of a gap waiting for Start.
    void looksOfTheBoxes()
    {
        QFETCH(QString, window);
        QFETCH(QList<int>, leftAligned);
        QFETCH(QColor, gapBack);
        GapDriver d(window);
        for (std::size_t i = 0; i < d.run().material().pieces.size(); ++i) {
            TextBox* piece = d.piece(int(i));
            QCOMPARE(piece->frameShape(), QFrame::NoFrame);
            QCOMPARE(piece->backColor(), QColor(240, 240, 240));
            QVERIFY(piece->locked());
            // In d2, piece 2 is in the list and must be left-aligned, while piece 0 is not and
            // must be centred. In d3 the list is empty, so its 15 pieces are all centred.
            const Qt::Alignment alignment =
                leftAligned.contains(int(i)) ? Qt::AlignLeft : Qt::AlignHCenter;
            QCOMPARE(piece->document()->defaultTextOption().alignment(), alignment);
        }
        for (int i = 0; i < d.gapCount(); ++i) {
            TextBox* gap = d.gap(i);
            QVERIFY(gap->frameShape() != QFrame::NoFrame);
            QCOMPARE(gap->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
            QVERIFY(gap->locked());
            QCOMPARE(gap->backColor(), gapBack);
            QCOMPARE(gap->foreColor(), QColor(0, 0, 0));
        }
        // Typing changes no locked gap.
        d.type(u"x'"_s);
        // Loading the run asks for the focus in gap 0, so this is the gap that keys typed straight
        // after opening would have changed. Its base form must still stand there.
        QCOMPARE(d.gap(0)->text(), d.run().material().baseForms.at(0));
    }

    // Typing into a piece of the text, as a learner who tabs there does, changes nothing: not
    // the piece, not the gaps' names, not what a right answer is; before and during a run.
    void typingIntoAPieceChangesNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("started");
        QTest::newRow("d2, not started") << u"d2"_s << false;
        QTest::newRow("d2, running") << u"d2"_s << true;
        QTest::newRow("d3, running") << u"d3"_s << true;
    }
    // The texts are taken after the optional Start, because Start may reword pieces by itself; a
    // comparison with the opening texts would blame the typing for that.
    void typingIntoAPieceChangesNothing()
    {
        QFETCH(QString, window);
        QFETCH(bool, started);
        GapDriver d(window);
        if (started)
            d.start();
        TextBox* piece = d.piece(1);
        const QString before = piece->text();
        const QString gapName = d.gap(0)->accessibleName();
        piece->setFocus();
        zelmo::testing::settle();
        QTest::keyClicks(piece, u"lakom'"_s);
        // Deleting is tried as well as inserting: a box could refuse new characters and still let
        // the learner remove old ones. Backspace and Delete are both needed, as they act on
        // opposite sides of the caret.
        QTest::keyClick(piece, Qt::Key_Backspace);
        QTest::keyClick(piece, Qt::Key_Delete);
        zelmo::testing::settle();
        QCOMPARE(piece->text(), before);
        QCOMPARE(d.gap(0)->accessibleName(), gapName);
    }

    void frameLines_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("frame"); // left, top, right, bottom in twips as a rectangle
        QTest::newRow("d2") << u"d2"_s << QRect(QPoint(0, 1320), QPoint(9240, 3480));
        QTest::newRow("d3") << u"d3"_s << QRect(QPoint(120, 1080), QPoint(9120, 3600));
    }
    // Checks the drawn frame against the stored edges from both sides: it must not fall short of
    // them, and must not go more than a pixel beyond.
    void frameLines()
    {
        QFETCH(QString, window);
        QFETCH(QRect, frame);
        GapDriver d(window);
        // The rectangle is built from two corner points, here and in the rows, so that right() and
        // bottom() return exactly the numbers written there: 9240 and 3480 for d2. Built from a
        // width and a height, QRect would give a right edge one less than left plus width.
        const QRect inner(QPoint(px(frame.left()), px(frame.top())),
                          QPoint(px(frame.right()), px(frame.bottom())));
        // Starts as a null rectangle, which united() ignores, so the result covers the four lines
        // and nothing else.
        QRect drawn;
        for (const char* name : {"Line1", "Line2", "Line3", "Line4"}) {
            QWidget* line = control(d.window->client(), QString::fromLatin1(name));
            QVERIFY(line);
            // The smaller side is the thickness whether the line is horizontal or vertical, so the
            // test need not know which line is which.
            QVERIFY(std::min(line->width(), line->height()) <= 3);
            drawn = drawn.united(line->geometry());
        }
        // The four lines enclose the text block, with their width around the stored edges.
        QVERIFY(drawn.contains(inner));
        // Together with the check before it, this leaves each edge of the drawn frame either on
        // the stored edge or one pixel outside it.
        QVERIFY(inner.adjusted(-1, -1, 1, 1).contains(drawn));
        for (int i = 0; i < d.gapCount(); ++i)
            QVERIFY(inner.contains(d.gap(i)->geometry()));
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        // The order goes by groups, not by place on the screen: the gaps, the buttons, the pieces,
        // then the list. Among the buttons too it is not the order seen, since Command3, the Exit
        // button, comes after the four numbers.
        QStringList d2;
        for (int i = 0; i <= 8; ++i)
            d2 << u"Text1(%1)"_s.arg(i);
        d2 << u"Command1"_s << u"Command4"_s << u"Command5"_s << u"Command6"_s << u"Command7"_s
           << u"Command8"_s << u"Command3"_s << u"Command2"_s << u"Command9"_s << u"Command10"_s;
        for (int i = 0; i <= 12; ++i)
            d2 << u"Text2(%1)"_s.arg(i);
        d2 << u"Combo1"_s;
        QTest::newRow("d2") << u"d2"_s << d2;
        QStringList d3;
        for (int i = 0; i <= 11; ++i)
            d3 << u"Text1(%1)"_s.arg(i);
        d3 << u"Command1"_s << u"Command4"_s << u"Command5"_s << u"Command6"_s << u"Command7"_s
           << u"Command8"_s << u"Command3"_s << u"Command2"_s << u"Command9"_s << u"Command10"_s;
        for (int i = 0; i <= 12; ++i)
            d3 << u"Text2(%1)"_s.arg(i);
        // Unlike in d2, the list is not last here: pieces 13 and 14 come after it.
        d3 << u"Combo1"_s << u"Text2(13)"_s << u"Text2(14)"_s;
        QTest::newRow("d3") << u"d3"_s << d3;
    }
    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        GapDriver d(window);
        QStringList chain;
        // The focus chain is a ring, so the walk can start at any member. It starts at gap 0
        // because that is the first entry of the expected order.
        QWidget* widget = d.gap(0);
        // The end test comes after the step, as the walk begins and ends on the same widget;
        // tested first, it would stop before recording anything.
        do {
            // The chain also holds widgets Tab does not stop at and children inside other
            // controls, so both conditions are needed. Disabled buttons stay in the chain, though
            // Tab itself skips them, which is why Command2 is expected in the list while Next is
            // still off.
            if (widget->parentWidget() == d.window->client() &&
                (widget->focusPolicy() & Qt::TabFocus))
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != d.gap(0));
        QCOMPARE(chain, order);
        // Tab from a gap goes to the next gap.
        d.start();
        // Start has put the focus into gap 0, so one Tab must land on gap 1.
        d.tab();
        QCOMPARE(d.focus(), d.gap(1));
    }

    // The pieces that name the subject: rewritten when a subject is chosen and again by Start.
    void d2PiecesFollowTheSubject_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("friends");
        // A name stands in the text as it is, while a pronoun is put in brackets with a capital:
        // "Anna" stays "Anna", "én" becomes "(Én)".
        QTest::newRow("Anna") << u"Anna"_s << u"Anna"_s << u"a barátait."_s;
        QTest::newRow("én") << u"én"_s << u"(Én)"_s << u"a barátaimat."_s;
        QTest::newRow("te") << u"te"_s << u"(Te)"_s << u"a barátaidat."_s;
        QTest::newRow("mi") << u"mi"_s << u"(Mi)"_s << u"a barátainkat."_s;
        QTest::newRow("ti") << u"ti"_s << u"(Ti)"_s << u"a barátaitokat."_s;
        QTest::newRow("Annáék") << u"Annáék"_s << u"Annáék"_s << u"a barátaikat."_s;
    }
    void d2PiecesFollowTheSubject()
    {
        QFETCH(QString, item);
        QFETCH(QString, who);
        QFETCH(QString, friends);
        GapDriver d(u"d2"_s);
        const QStringList stored = piecesOf(d);
        d.choose(item);
        QStringList expected = stored;
        // Pieces 0 and 12, the first and the last of d2, are the ones expected to change. The
        // other eleven keep their stored text in the list compared below.
        expected[0] = who;
        expected[12] = friends;
        QCOMPARE(piecesOf(d), expected);
        d.start();
        // In d2 the choice alone already gives the final wording, so Start must leave the same
        // texts. In d3 the two steps differ.
        QCOMPARE(piecesOf(d), expected);
    }

    // At load the subject is already "én" but piece 0 still has its stored wording without
    // brackets. Start has to word the pieces even though no choice was made, or "Én" would stay
    // for the whole run.
    void d2StartWithoutAChoiceIsForTheFirstPerson()
    {
        GapDriver d(u"d2"_s);
        auto* window = qobject_cast<GapTextWindow*>(d.window);
        QVERIFY(window);
        // The index counts from 0 in list order, so 1 is "én", after "Anna".
        QCOMPARE(d.run().subjectIndex(), 1);
        QCOMPARE(d.piece(0)->text(), u"Én"_s);
        d.start();
        QCOMPARE(d.piece(0)->text(), u"(Én)"_s);
        QCOMPARE(d.piece(12)->text(), u"a barátaimat."_s);
        QCOMPARE(d.expected(0), u"lakom"_s);
    }

    // In exercise 3 a choice names the subject in piece 0 at once; Start words pieces 1, 4 and
    // 12 for it. No other piece ever changes.
    void d3PiecesFollowTheSubject()
    {
        GapDriver d(u"d3"_s);
        const QStringList stored = piecesOf(d);
        // Works on a copy of the opening texts, so each expected list differs from them in these
        // four places alone and stored itself stays fit for the later comparisons.
        const auto with = [&stored](const QString& subject, const QString& guests,
                                    const QString& afternoon, const QString& opinion) {
            QStringList texts = stored;
            texts[0] = subject;
            texts[1] = guests;
            texts[4] = afternoon;
            texts[12] = opinion;
            return texts;
        };
        const QStringList katiAndI = with(u"Kati és én"_s, u"a barátainkat vacsorára. (Én) jól"_s,
                                          u"Délután (én)"_s, u"Szerintem itt főleg a halat"_s);
        const QStringList laciAndI = with(u"Laci és én"_s, u"a barátainkat vacsorára. Laci jól"_s,
                                          u". Délután Laci"_s, u"Laci szerint itt főleg a halat"_s);
        d.choose(u"Kati és én"_s);
        // Between the choice and Start the text is mixed: piece 0 names the new subject while
        // pieces 1, 4 and 12 still have their opening wording.
        QCOMPARE(piecesOf(d), with(u"Kati és én"_s, stored[1], stored[4], stored[12]));
        d.start();
        QCOMPARE(piecesOf(d), katiAndI);
        QCOMPARE(d.expected(1), u"ismerem"_s);
        d.choose(u"Laci és én"_s);
        // After an earlier run the old wording is that of the last Start, not the opening one.
        // Pieces 1, 4 and 12 therefore still speak for "Kati és én" until Start is pressed again.
        QCOMPARE(piecesOf(d), with(u"Laci és én"_s, katiAndI[1], katiAndI[4], katiAndI[12]));
        d.start();
        QCOMPARE(piecesOf(d), laciAndI);
        // The same subject again: the pieces stay, the reset runs all the same.
        d.answerFocused();
        // One gap has just been accepted, so the solved count of 0 checked below can come only
        // from the reset.
        d.choose(u"Laci és én"_s);
        QCOMPARE(piecesOf(d), laciAndI);
        QCOMPARE(d.run().solvedCount(), 0);
        QVERIFY(d.button(u"Command1"_s)->isEnabled());
        // Back to the subject d3 opens with. Its wording by Start equals the opening texts, so the
        // test ends on the list it began with; in d2 that would not hold, as Start adds the
        // brackets there.
        d.choose(u"Laci és Kati"_s);
        d.start();
        QCOMPARE(piecesOf(d), stored);
    }

    // A step shows in one order: the gap as the step leaves it stands under the box, while Start
    // and Next still stand as before (exercise 2 alone turns Next off before its completion box);
    // then Start and Next change and the focus moves.
    void whatStandsUnderTheBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("underTheBox");
        QTest::addColumn<QString>("after");
        // The learner types "x  y" with two spaces, and the gap already shows one under the box:
        // the tidied text is put into the gap before the message opens. A wrong answer changes
        // nothing else, so both lines are equal.
        QTest::newRow("d2 wrong") << u"d2"_s << u"wrong"_s
                                  << u"gap 2 open 'x y'; Start off; Next on; focus Text1(2)"_s
                                  << u"gap 2 open 'x y'; Start off; Next on; focus Text1(2)"_s;
        // Clicking Solution takes the focus out of the gap, hence Command4 under the box; closing
        // the box brings the focus back to gap 2.
        QTest::newRow("d3 solution")
            << u"d3"_s << u"solution"_s
            << u"gap 2 open 'szeret'; Start off; Next on; focus Command4"_s
            << u"gap 2 open 'szeret'; Start off; Next on; focus Text1(2)"_s;
        // The last of d2's nine gaps is number 8. Under the box it is already locked, while Start
        // still reads "Start" and is off; Restart and the move of the focus come after the box
        // closes.
        QTest::newRow("d2 complete")
            << u"d2"_s << u"complete"_s
            << u"gap 8 locked 'üdvözlöm'; Start off; Next off; focus Text1(8)"_s
            << u"gap 8 locked 'üdvözlöm'; Restart on; Next off; focus Command1"_s;
        QTest::newRow("d3 complete")
            << u"d3"_s << u"complete"_s
            << u"gap 11 locked 'nem szereti'; Start off; Next on; focus Text1(11)"_s
            << u"gap 11 locked 'nem szereti'; Restart on; Next off; focus Command1"_s;
    }
    void whatStandsUnderTheBox()
    {
        QFETCH(QString, window);
        QFETCH(QString, step);
        QFETCH(QString, underTheBox);
        QFETCH(QString, after);
        GapDriver d(window);
        // Completion is watched at the last gap, 8 in d2 and 11 in d3. The other steps use gap 2,
        // so that neither the first nor the last gap decides the result.
        const int gap = step == u"complete"_s ? d.gapCount() - 1 : 2;
        QStringList seen;
        // Runs while the message box is open, the one moment at which the state under it can be
        // read. It must be in place before the step that raises the message.
        messages->whileOpen = [&](const testing::RecordedMessage&) { seen << screenOf(d, gap); };
        d.start();
        if (step == u"complete"_s) {
            // A right answer moves the focus to the next open gap, so the same call answers the
            // gaps in turn. The loop stops before the last one, and the call after it completes
            // the run.
            for (int i = 0; i < gap; ++i)
                d.answerFocused();
            d.answerFocused();
        } else {
            // Nothing has been typed in gap 0 since Start, so leaving it by this click tests no
            // answer and raises no message of its own.
            d.clickGap(gap);
            if (step == u"wrong"_s) {
                d.retype(u"x  y"_s);
                d.enter();
            } else {
                d.click(u"Command4"_s);
            }
        }
        // The list has one entry per message, so this also checks that the step opened exactly one
        // box.
        QCOMPARE(seen, QStringList{underTheBox});
        QCOMPARE(screenOf(d, gap), after);
    }

    // A gap is one line high: typed past its width, its text wraps and the gap shows the caret's
    // line whole, at the top where the first line stands, line by line, back to the first line.
    void aWrappedGapShowsTheCaretsLine_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::newRow("d2, two lines") << u"d2"_s << u"lakom és meg valami"_s;
        QTest::newRow("d2, many lines")
            << u"d2"_s << u"lakom és meg valami más is, amit a tanuló még beír ide"_s;
        QTest::newRow("d3, two lines") << u"d3"_s << u"meghívjuk és még valami"_s;
    }
    void aWrappedGapShowsTheCaretsLine()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        GapDriver d(window);
        d.start();
        TextBox* gap = d.gap(0);
        QCOMPARE(d.focus(), gap);
        // The caret's height while it is still on the first line is the mark for the later checks.
        // cursorRect() is in viewport coordinates, so a line scrolled up to the top gives the same
        // number as the first line did.
        const int firstLineTop = gap->cursorRect().top();
        d.type(testing::keysFor(typed));
        // The caret's line is another than the first, and it stands where the first stood.
        QVERIFY2(gap->document()->size().height() > gap->viewport()->height(),
                 "the gap's text does not wrap");
        // Without scrolling, the caret of a later line would lie below the one visible line; a
        // value above 0 shows that the view has moved.
        QVERIFY(gap->verticalScrollBar()->value() > 0);
        QCOMPARE(gap->cursorRect().top(), firstLineTop);
        // Above it nothing of the line before is painted: the margin has the gap's colour.
        const QImage shown = gap->viewport()->grab().toImage();
        // Compares pixels row by row from the top edge down to the caret's line. Image rows and
        // cursorRect() count in the same units at a device pixel ratio of 1, which this loop takes
        // for granted.
        for (int y = 0; y < firstLineTop; ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(shown.pixelColor(x, y), gap->backColor());
        // Back at the start, the first line shows again, whole.
        QTest::keyClick(gap, Qt::Key_Home, Qt::ControlModifier);
        testing::settle();
        // The caret is on the first line again, so the scroll must be fully undone; the check
        // after it then finds that line at its old height.
        QCOMPARE(gap->verticalScrollBar()->value(), 0);
        QCOMPARE(gap->cursorRect().top(), firstLineTop);
        // And down again by the keys, a line at a time.
        QTest::keyClick(gap, Qt::Key_End, Qt::ControlModifier);
        testing::settle();
        QCOMPARE(gap->cursorRect().top(), firstLineTop);
    }

    // Start turns itself off only once the focus has gone into gap 0, so the focus goes there
    // straight from Start, with nothing in between.
    void startHandsTheFocusStraightToGap0_data() { testing::addGapWindowRows(); }
    void startHandsTheFocusStraightToGap0()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        // Puts the focus into another gap first, so that finding it in gap 0 at the end is the
        // work of Start and not left over from loading. It is done before the watch begins, so
        // this click is not recorded.
        d.clickGap(3);
        QStringList focused;
        const QMetaObject::Connection watch =
            connect(qApp, &QApplication::focusChanged, [&focused](QWidget*, QWidget* now) {
                // Qt passes null when the focus leaves without a new holder. Recording it as
                // "none" makes such a step between the two expected ones visible.
                focused << (now ? now->objectName() : u"none"_s);
            });
        d.start();
        // The lambda holds a reference to a local list, so the connection has to end before the
        // list does. It is cut ahead of the comparison because a failed QCOMPARE returns from the
        // function at once.
        disconnect(watch);
        // The first entry is the click on Start, the second the move into the gap. Were the button
        // disabled while it still had the focus, Qt would pass the focus on to another widget, and
        // an extra name would stand between the two.
        QCOMPARE(focused, (QStringList{u"Command1"_s, u"Text1(0)"_s}));
        QVERIFY(!d.button(u"Command1"_s)->isEnabled());
    }

    // At completion exercise 2 turns Next off before its message, exercise 3 after it.
    void nextAtCompletion_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("nextOnDuringMessage");
        QTest::newRow("d2") << u"d2"_s << false;
        QTest::newRow("d3") << u"d3"_s << true;
    }
    void nextAtCompletion()
    {
        QFETCH(QString, window);
        QFETCH(bool, nextOnDuringMessage);
        GapDriver d(window);
        // Takes one value per message, so the comparison below also fails if right answers before
        // the last one raise a message.
        std::vector<bool> nextOn;
        messages->whileOpen = [&](const testing::RecordedMessage&) {
            nextOn.push_back(d.button(u"Command2"_s)->isEnabled());
        };
        d.start();
        for (int i = 0; i < d.gapCount(); ++i)
            d.answerFocused();
        // The braces make a vector with this one value in it. With round brackets the argument
        // would be taken as a size.
        QCOMPARE(nextOn, std::vector<bool>{nextOnDuringMessage});
        // Once the box is closed the two windows agree again: Next is off in both.
        QVERIFY(!d.button(u"Command2"_s)->isEnabled());
    }
};

// These tests need widgets, focus and fonts, so the main function has to create a full
// QApplication; the guiless variant would not do here.
QTEST_MAIN(GapWindowsTest)
#include "test_gap_windows.moc"
