// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces of the interface on a system that has only the fonts the package depends on: every
// window's menu bar and its menus, and a real message box with its OK button, are drawn in a
// proportional face, although fontconfig resolves "sans-serif" to a monospace one there. Runs in
// a real X11 session under such a font configuration (fonts_smoke.bash sets both up) and leaves
// a picture of each case in the folder given as ZELMO_FONT_PICTURES.
#include "messages.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace zelmo;
using namespace zelmo::testing;
using namespace Qt::StringLiterals;

namespace {

const QString proportionalFace = u"Liberation Sans"_s;

// The face Qt draws the widget's text in, and whether it is monospace, as "Face (monospace)".
QString resolvedFace(const QWidget* widget)
{
    const QFontInfo face(widget->font());
    return face.family() + (face.fixedPitch() ? u" (monospace)"_s : QString());
}

// The whole screen as the X server shows it, kept for a person to look at.
void keepPicture(const QString& name)
{
    QTest::qWait(300); // the window manager's frame and the last paint
    settle();
    const QDir folder(qEnvironmentVariable("ZELMO_FONT_PICTURES", QDir::currentPath()));
    const QString file = folder.filePath(u"interface-fonts-%1.png"_s.arg(name));
    QVERIFY2(QGuiApplication::primaryScreen()->grabWindow(0).save(file), qPrintable(file));
    qInfo("picture: %s", qPrintable(file));
}

QPushButton* buttonCaptioned(QWidget* window, const QString& caption)
{
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    const auto found = std::find_if(buttons.cbegin(), buttons.cend(), [&](QPushButton* button) {
        return button->text() == caption && button->isVisible();
    });
    return found == buttons.cend() ? nullptr : *found;
}

} // namespace

class InterfaceFontsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The font configuration is the one the test is about: the Liberation faces alone, with
    // fontconfig's sans-serif a monospace face.
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        // Qt lists fontconfig's generic names beside the faces.
        const QStringList genericNames{u"Monospace"_s, u"Sans Serif"_s, u"Serif"_s};
        for (const QString& family : families)
            QVERIFY2(family.startsWith(u"Liberation "_s) || genericNames.contains(family),
                     qPrintable(family));
        QVERIFY2(QFontInfo(QFont(u"Sans Serif"_s)).fixedPitch(),
                 qPrintable(QFontInfo(QFont(u"Sans Serif"_s)).family()));
        prepareWindowTests();
        setMessageService(nullptr); // the real message boxes
    }

    void cleanup() { resetWindows(); }

    void menuBar_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"alap", "d1", "d2", "d3", "d4"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }

    // The menu bar and each of its menus, opened as a click opens it.
    void menuBar()
    {
        QFETCH(QString, window);
        Form* form = openWindow(window);
        QVERIFY(form);
        auto* bar = qobject_cast<QMenuBar*>(form->menuWidget());
        QVERIFY(bar);
        QCOMPARE(resolvedFace(bar), proportionalFace);
        const QList<QAction*> entries = bar->actions();
        QVERIFY(!entries.isEmpty());
        for (QAction* entry : entries) {
            QMenu* menu = entry->menu();
            QVERIFY(menu);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QCOMPARE(resolvedFace(menu), proportionalFace);
            keepPicture(window + u"-menu"_s);
            menu->close();
            settle();
        }
    }

    // Help in exercise 1 shows its text in a real message box.
    void messageBox()
    {
        Form* form = openWindow(u"d1"_s);
        QVERIFY(form);
        QPushButton* help = buttonCaptioned(form, u"&Help"_s);
        QVERIFY(help);
        QString labelFace, okFace;
        bool pictured = false;
        QTimer look;
        look.setInterval(50);
        connect(&look, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            look.stop();
            labelFace = resolvedFace(box->findChild<QLabel*>(u"qt_msgbox_label"_s));
            okFace = resolvedFace(box->button(QMessageBox::Ok));
            keepPicture(u"message-box"_s);
            pictured = true;
            box->accept();
        });
        look.start();
        QTest::mouseClick(help, Qt::LeftButton);
        // The box opens without an event loop of its own: the click returns while it is open.
        QTRY_VERIFY2(pictured, "no message box came up");
        look.stop();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(labelFace, proportionalFace);
        QCOMPARE(okFace, proportionalFace);
    }
};

QTEST_MAIN(InterfaceFontsTest)
#include "test_interface_fonts.moc"
