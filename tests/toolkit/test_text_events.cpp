// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader hears each change of a text box once, with the text it removed: the box
// finds Qt's private text control by its class name and takes it off the document, again after
// each new text. A Qt upgrade that renames or rearranges the control fails here.
#include "box_text_events.h"
#include "spoken_events.h"
#include "textbox.h"

#include <QTest>
#include <QTextDocument>
#include <memory>

using namespace zelmo;
using namespace Qt::StringLiterals;
using testing::SpokenEvents;

namespace {

struct BoxWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TextBox* box = new TextBox(window.get(), u"Text1"_s, QRect(10, 10, 300, 40), QFont());

    bool show()
    {
        window->resize(320, 60);
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
};

} // namespace

class TextEventsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qtTextControlIsOffTheDocument_data()
    {
        QTest::addColumn<bool>("newText");
        QTest::addRow("new box") << false;
        QTest::addRow("after a new text") << true;
    }
    void qtTextControlIsOffTheDocument()
    {
        QFETCH(bool, newText);
        BoxWindow shown;
        if (newText)
            shown.box->setText(u"szó"_s);
        QObject* control = qtTextControlOf(shown.box);
        QVERIFY2(control, "QTextEdit has no child of class QWidgetTextControl: Qt's own text "
                          "events can no longer be stopped (box_text_events.cpp)");
        // Nothing of the control is left on the signal for a disconnect to take.
        QVERIFY2(!QObject::disconnect(shown.box->document(), &QTextDocument::contentsChange,
                                      control, nullptr),
                 "Qt's text control is still connected to the document's contentsChange");
    }

    void eachEditIsToldOnce_data()
    {
        QTest::addColumn<QString>("text"); // empty: the box's first text, never set
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("told"); // "-removed+inserted"
        QTest::addRow("a letter into a new box")
            << QString() << 0 << 0 << int(Qt::Key_K) << u"-+k"_s;
        QTest::addRow("a letter") << u"ab"_s << 2 << 0 << int(Qt::Key_K) << u"-+k"_s;
        QTest::addRow("Backspace") << u"ab"_s << 2 << 0 << int(Qt::Key_Backspace) << u"-b+"_s;
        QTest::addRow("Delete") << u"öb"_s << 0 << 0 << int(Qt::Key_Delete) << u"-ö+"_s;
        QTest::addRow("a letter over a selection")
            << u"ab"_s << 0 << 2 << int(Qt::Key_K) << u"-ab+k"_s;
    }
    void eachEditIsToldOnce()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selected);
        QFETCH(int, key);
        QFETCH(QString, told);
        BoxWindow shown;
        QVERIFY(shown.show());
        shown.box->setFocus();
        if (!text.isEmpty())
            shown.box->setText(text);
        shown.box->setSelStart(caret);
        shown.box->setSelLength(selected);
        SpokenEvents heard;
        QTest::keyClick(shown.box, Qt::Key(key));
        QStringList changes;
        for (const SpokenEvents::Event& event : heard.events)
            if (event.source == shown.box &&
                (event.type == QAccessible::TextInserted ||
                 event.type == QAccessible::TextRemoved || event.type == QAccessible::TextUpdated))
                changes << u"-"_s + event.removed + u"+"_s + event.inserted;
        QCOMPARE(changes, QStringList{told});
    }
};

QTEST_MAIN(TextEventsTest)
#include "test_text_events.moc"
