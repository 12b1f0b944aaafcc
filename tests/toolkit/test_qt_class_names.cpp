// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Class names of Qt's private classes that the toolkit reads: each is checked here against the Qt
// it runs on, so that an upgrade that renames one fails at once instead of changing what a screen
// reader hears. (QWidgetTextControl, which a text box takes off its document, has its own test in
// test_text_events.cpp.)
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

using namespace Qt::StringLiterals;

class QtClassNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The watch on shown controls (toolkit/shown_controls.cpp) leaves what drops down from a list
    // to the list's own interfaces; it knows the drop-down by the class of Qt's private container.
    void aListDropsDownInQtsPrivateContainer()
    {
        QWidget window;
        auto* list = new QComboBox(&window);
        list->setGeometry(10, 10, 200, 30);
        list->addItems({u"én"_s, u"te"_s, u"ő"_s});
        window.resize(220, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        list->showPopup();
        QWidget* dropDown = list->view()->window();
        QVERIFY(dropDown != &window);
        QTRY_VERIFY(dropDown->isVisible());
        QVERIFY2(dropDown->inherits("QComboBoxPrivateContainer"),
                 dropDown->metaObject()->className());
        list->hidePopup();
    }
};

QTEST_MAIN(QtClassNamesTest)
#include "test_qt_class_names.moc"
