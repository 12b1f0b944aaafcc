// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines of Qt's accessibility bridge that say nothing is wrong stay off standard error; every
// other line, of the bridge too, passes on.
#include "bridge_warnings.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(bridgeCategory, "qt.accessibility.atspi")

class BridgeWarningsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { zelmo::quietenExpectedBridgeWarnings(); }

    void onlyTheExpectedLinesAreLeftOut_data()
    {
        QTest::addColumn<bool>("fromBridge");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("leftOut");
        QTest::newRow("no bus of its own")
            << true << u"Object does not implement method \"GetApplicationBusAddress\""_s << true;
        QTest::newRow("window:destroy")
            << true << u"Subscription string not handled: \"Window:Destroy:\""_s << true;
        QTest::newRow("a key answered late")
            << false
            << u"QSpiApplication::keyEventError  \"org.freedesktop.DBus.Error.NoReply\" \"Did not "
               "receive a reply.\""_s
            << true;
        QTest::newRow("the late answer")
            << false
            << u"QSpiApplication::notifyKeyboardListenerCallback with no queued key called"_s
            << true;
        QTest::newRow("another key error")
            << false
            << u"QSpiApplication::keyEventError  \"org.freedesktop.DBus.Error.AccessDenied\" \"\""_s
            << false;
        QTest::newRow("a node asked after")
            << true << u"Could not find accessible on path: \"/org/a11y/atspi/accessible/1\""_s
            << false;
        QTest::newRow("the program's own line") << false << u"Something else went wrong"_s << false;
    }
    void onlyTheExpectedLinesAreLeftOut()
    {
        QFETCH(bool, fromBridge);
        QFETCH(QString, line);
        QFETCH(bool, leftOut);
        // A line that passes on reaches the test's own handler, which is told to expect it.
        if (!leftOut)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
        else
            QTest::failOnWarning(QRegularExpression(QRegularExpression::escape(line)));
        if (fromBridge)
            qCWarning(bridgeCategory).noquote() << line;
        else
            qWarning().noquote() << line;
    }
};

QTEST_MAIN(BridgeWarningsTest)
#include "test_bridge_warnings.moc"
