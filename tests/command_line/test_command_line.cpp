// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as a user meets it: the built program run with options and environments
// that have no display, and the rule that decides whether the chosen platform has one.
#include "command_line.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zelmo;
using namespace Qt::StringLiterals;

using Environment = QMap<QString, QString>;
// Lets QTest::addColumn and QFETCH carry an Environment inside a QVariant. The alias is needed as
// well, because the comma in QMap<QString, QString> would split the macro's argument in two.
Q_DECLARE_METATYPE(Environment)

namespace {

// Compared with the whole of stderr in the cases that end with status 1, so this text and the
// program's message have to change together.
const QString noDisplayLine =
    u"zelmo: no display found: run Zelmo in a graphical session, or set DISPLAY for X11, "
    u"or WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland for Wayland"_s;

// The environment of the rules under test: only the variables given.
EnvironmentLookup lookupIn(const Environment& environment)
{
    // The map is captured by value because the lookup is returned and must outlive the caller's
    // temporary. A variable missing from the map comes back as a null QString, which is how the
    // rules see it as not set.
    return [environment](const char* name) { return environment.value(QString::fromLatin1(name)); };
}

} // namespace

// Works at two levels. The first two tests start the built program and judge its exit status and
// output, while the others call displayAvailable() and waylandInstead() directly with a made-up
// environment, so they depend neither on the session running the tests nor on the binary.
class CommandLineTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir runtimeDirectory; // an XDG_RUNTIME_DIR without a Wayland socket

    // The program's environment: this one without any display, plus `extra`.
    QProcessEnvironment withoutDisplay(const Environment& extra = {}) const
    {
        // Starting from the real environment keeps what the program may need to run at all, such
        // as library paths. Only the variables that bear on the display are replaced.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Left in place, these would let the desktop of whoever runs the tests decide the outcome,
        // and the cases without a display would open a window there.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            environment.remove(QString::fromLatin1(name));
        // The session's own runtime directory may hold a wayland-0 socket, which counts as a
        // display even when WAYLAND_DISPLAY is not set.
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDirectory.path());
        // Comes last so that a case can put back a variable removed above, as the DISPLAY=:1999
        // case does.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            environment.insert(it.key(), it.value());
        return environment;
    }

private Q_SLOTS:
    // When this fails, Qt Test runs none of the test functions, so no case runs with an unusable
    // XDG_RUNTIME_DIR.
    void initTestCase() { QVERIFY(runtimeDirectory.isValid()); }

    // Status 0 goes with requested output, 2 with a command line that cannot be understood and 1
    // with a missing display. An empty QString in a line column means that the stream must start
    // with nothing.
    void endsBeforeAnyWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstOutputLine");
        QTest::addColumn<QString>("firstErrorLine");

        const QString usage = u"Usage: zelmo [options]"_s;
        // ZELMO_VERSION has to be a string literal, since it is joined to its neighbours at
        // compile time. The empty literal at the end is there to carry the _s suffix, which cannot
        // be attached to a macro name.
        const QString version = u"zelmo " ZELMO_VERSION ""_s;
        QTest::newRow("--help") << QStringList{u"--help"_s} << Environment{} << 0 << usage
                                << QString();
        QTest::newRow("-h") << QStringList{u"-h"_s} << Environment{} << 0 << usage << QString();
        QTest::newRow("--version")
            << QStringList{u"--version"_s} << Environment{} << 0 << version << QString();
        // Fusion belongs to -style. Were it taken for an argument of its own, the run would end
        // with status 2 like the lesson13 case instead of printing the version.
        QTest::newRow("-v after a Qt option") << QStringList{u"-style"_s, u"Fusion"_s, u"-v"_s}
                                              << Environment{} << 0 << version << QString();
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << Environment{} << 2
                                        << QString() << u"zelmo: Unknown option 'bogus'."_s;
        QTest::newRow("unknown single-dash option") << QStringList{u"-x"_s} << Environment{} << 2
                                                    << QString() << u"zelmo: Unknown option 'x'."_s;
        QTest::newRow("an argument") << QStringList{u"lesson13"_s} << Environment{} << 2
                                     << QString() << u"zelmo: Unexpected argument 'lesson13'."_s;
        QTest::newRow("-platform without its value")
            << QStringList{u"-platform"_s} << Environment{} << 2 << QString()
            << u"zelmo: Missing value after '-platform'."_s;
        QTest::newRow("no display")
            << QStringList{} << Environment{} << 1 << QString() << noDisplayLine;
        QTest::newRow("no display for -platform xcb")
            << QStringList{u"-platform"_s, u"xcb"_s} << Environment{} << 1 << QString()
            << noDisplayLine;
        // Naming the platform is not enough: WAYLAND_DISPLAY is not set and the runtime directory
        // is empty, so there is no socket to connect to.
        QTest::newRow("no Wayland socket")
            << QStringList{} << Environment{{u"QT_QPA_PLATFORM"_s, u"wayland"_s}} << 1 << QString()
            << noDisplayLine;
        // Set, but no X server answers: the platform plugin itself fails.
        QTest::newRow("a DISPLAY nobody serves")
            << QStringList{} << Environment{{u"DISPLAY"_s, u":1999"_s}} << 1 << QString()
            << noDisplayLine;
    }

    // Each case ends at once with its status, its output and, on stderr, its first line; a case
    // with an error says nothing on stdout and a case without one nothing on stderr.
    void endsBeforeAnyWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Environment, environment);
        QFETCH(int, status);
        QFETCH(QString, firstOutputLine);
        QFETCH(QString, firstErrorLine);

        QProcess zelmo;
        zelmo.setProcessEnvironment(withoutDisplay(environment));
        zelmo.start(QStringLiteral(ZELMO_BINARY), arguments);
        // The limit turns a program that opened a window and stayed in its event loop into a
        // failure instead of a hang. A binary that could not be started fails here too.
        QVERIFY(zelmo.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(zelmo.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(zelmo.readAllStandardError());
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(zelmo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zelmo.exitCode(), status);
        // Section 0 is the text before the first line break, or an empty string when nothing was
        // printed, which compares equal to the null QString of the table.
        QCOMPARE(output.section(u'\n', 0, 0), firstOutputLine);
        QCOMPARE(errors.section(u'\n', 0, 0), firstErrorLine);
        // The line breaks on both sides require the usage to stand on a line of its own after the
        // error line.
        if (status == 2) // the error line, then the usage
            QVERIFY2(errors.contains(u"\nUsage: zelmo [options]\n"_s), qPrintable(errors));
        // Compares everything, not just the first line, so messages from Qt or its platform plugin
        // must not appear beside the program's own.
        if (status == 1)
            QCOMPARE(errors, firstErrorLine + u'\n');
        if (!firstErrorLine.isEmpty())
            QVERIFY(output.isEmpty());
        if (!firstOutputLine.isEmpty())
            QVERIFY2(errors.isEmpty(), qPrintable(errors));
    }

    // -platform and -style reach Qt: with no display the offscreen platform named on the command
    // line starts the program, and Qt itself reports the style it does not know.
    void qtOptionsReachQt()
    {
        QProcess zelmo;
        zelmo.setProcessEnvironment(withoutDisplay());
        // waitForReadyRead() watches the current read channel only. With the default, stdout, the
        // warning on stderr would not wake the loop below.
        zelmo.setReadChannel(QProcess::StandardError);
        zelmo.start(QStringLiteral(ZELMO_BINARY),
                    {u"-platform"_s, u"offscreen"_s, u"-style"_s, u"NoSuchStyle"_s});
        QVERIFY(zelmo.waitForStarted());
        QByteArray errors;
        // The warning may arrive in pieces, so the output is gathered until it is complete. The
        // loop also ends when the program exits or stays silent for a minute, and the check after
        // it then shows what was received.
        while (!errors.contains("invalid style override 'NoSuchStyle'") &&
               zelmo.waitForReadyRead(60000))
            errors += zelmo.readAllStandardError();
        QVERIFY2(errors.contains("invalid style override 'NoSuchStyle'"), errors.constData());
        // Still running means that the offscreen platform got past the display check, which would
        // otherwise have ended the program with status 1.
        QCOMPARE(zelmo.state(), QProcess::Running);
        // The program would go on in its event loop. Waiting after the kill keeps the QProcess
        // from being destroyed while its process still runs.
        zelmo.kill();
        zelmo.waitForFinished();
    }

    // An empty platform stands for a command line without -platform. The choice then falls to
    // QT_QPA_PLATFORM, and after that to X11 unless the session type says wayland.
    void displayAvailable_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<bool>("available");

        const QString x11 = u"DISPLAY"_s, wayland = u"WAYLAND_DISPLAY"_s,
                      platformVariable = u"QT_QPA_PLATFORM"_s;
        QTest::newRow("nothing") << QString() << Environment{} << false;
        QTest::newRow("DISPLAY") << QString() << Environment{{x11, u":0"_s}} << true;
        QTest::newRow("Wayland alone, X11 by default")
            << QString() << Environment{{wayland, u"wayland-0"_s}} << false;
        QTest::newRow("Wayland session")
            << QString()
            << Environment{{wayland, u"wayland-1"_s}, {u"XDG_SESSION_TYPE"_s, u"wayland"_s}}
            << true;
        QTest::newRow("offscreen in the environment")
            << QString() << Environment{{platformVariable, u"offscreen"_s}} << true;
        QTest::newRow("offscreen option over xcb in the environment")
            << u"offscreen"_s << Environment{{platformVariable, u"xcb"_s}} << true;
        // DISPLAY is not set, so the result is false only if the option wins. Together with the
        // row before, this shows that it wins in both directions.
        QTest::newRow("xcb option over offscreen in the environment")
            << u"xcb"_s << Environment{{platformVariable, u"offscreen"_s}} << false;
        QTest::newRow("xcb with its options")
            << u"xcb:nograb"_s << Environment{{x11, u":3"_s}} << true;
        QTest::newRow("wayland-egl") << u"wayland-egl"_s << Environment{{wayland, u"w"_s}} << true;
        // A DISPLAY does not help a platform that needs Wayland. The lookup has no XDG_RUNTIME_DIR
        // either, so no default socket can be found.
        QTest::newRow("wayland without a socket")
            << u"wayland"_s << Environment{{x11, u":0"_s}} << false;
        // One usable entry in the list is enough: wayland has no socket here, but xcb has its
        // DISPLAY.
        QTest::newRow("a list, the second one has its display")
            << u"wayland;xcb"_s << Environment{{x11, u":0"_s}} << true;
        QTest::newRow("a list, none has") << u"wayland;xcb"_s << Environment{} << false;
        QTest::newRow("minimal") << u"minimal"_s << Environment{} << true;
    }

    void displayAvailable()
    {
        QFETCH(QString, platform);
        QFETCH(Environment, environment);
        QFETCH(bool, available);
        QCOMPARE(zelmo::displayAvailable(platform, lookupIn(environment)), available);
    }

    // Covers the case that displayAvailable() answers with false, WAYLAND_DISPLAY alone. The
    // answer is true only while neither a DISPLAY nor a platform named by option or environment
    // speaks against it.
    void waylandInstead_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<bool>("wayland");

        const Environment waylandOnly{{u"WAYLAND_DISPLAY"_s, u"wayland-1"_s}};
        QTest::newRow("Wayland only") << QString() << waylandOnly << true;
        QTest::newRow("nothing") << QString() << Environment{} << false;
        QTest::newRow("X11 as well")
            << QString()
            << Environment{{u"WAYLAND_DISPLAY"_s, u"wayland-1"_s}, {u"DISPLAY"_s, u":0"_s}}
            << false;
        QTest::newRow("a platform named by the option") << u"offscreen"_s << waylandOnly << false;
        QTest::newRow("a platform named by the environment")
            << QString()
            << Environment{{u"WAYLAND_DISPLAY"_s, u"wayland-1"_s}, {u"QT_QPA_PLATFORM"_s, u"xcb"_s}}
            << false;
    }

    void waylandInstead()
    {
        QFETCH(QString, platform);
        QFETCH(Environment, environment);
        QFETCH(bool, wayland);
        QCOMPARE(zelmo::waylandInstead(platform, lookupIn(environment)), wayland);
    }

    // The default socket wayland-0 in XDG_RUNTIME_DIR serves when WAYLAND_DISPLAY is not set.
    void defaultWaylandSocket()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const auto lookup = [&](const char* name) {
            return QByteArray(name) == "XDG_RUNTIME_DIR" ? runtime.path() : QString();
        };
        // The directory alone must not count, so this has to run before the file is created.
        QVERIFY(!zelmo::displayAvailable(u"wayland"_s, lookup));
        // An ordinary empty file takes the place of the socket, so the rule can be tested without
        // a Wayland compositor.
        QFile socket(runtime.filePath(u"wayland-0"_s));
        QVERIFY(socket.open(QIODevice::WriteOnly));
        socket.close();
        QVERIFY(zelmo::displayAvailable(u"wayland"_s, lookup));
    }
};

// Creates no GUI application, so the test itself runs on a machine without a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
