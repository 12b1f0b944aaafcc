// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as a user meets it: the built program run with options and environments
// that have no display (or no font), and the rule that decides whether the chosen platform has
// one.
#include "command_line.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zelmo;
using namespace Qt::StringLiterals;

using Environment = QMap<QString, QString>;
// Runs the built program as a child process with prepared arguments and environments and checks
// its exit status and the first line it writes, then calls the platform rules directly with a
// made-up variable lookup. The two kinds of test share the Environment map, which travels through
// Qt Test's data tables: a _data slot fills the rows and the slot of the same name runs once for
// each. initTestCase must run first, because it fills the temporary folders and locales that
// withoutDisplay later points the child at. No display is needed to run any of it.
Q_DECLARE_METATYPE(Environment)

namespace {

// Expected whole by three rows below, through exactly(), so a change of a single character in the
// program's sentence has to be repeated here.
const QString noDisplayLine =
    u"zelmo: no display found: run Zelmo in a graphical session, or set DISPLAY for X11, "
    u"or WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland for Wayland"_s;

// A pattern that matches the text and nothing else.
QRegularExpression exactly(const QString& text)
{
    // Escaping keeps the dots, brackets and quotes of the messages literal, and the anchors reject
    // any text before or after. For an empty text the pattern therefore matches the empty line
    // alone, which is how the table states that nothing may appear on stderr.
    return QRegularExpression(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(text)));
}

// The environment of the rules under test: only the variables given.
EnvironmentLookup lookupIn(const Environment& environment)
{
    // The map is captured by value, so the lookup stays usable after the caller's map is gone. A
    // name that is not in the map gives an empty string, so to the rule under test an unset
    // variable and an empty one look the same.
    return [environment](const char* name) { return environment.value(QString::fromLatin1(name)); };
}

} // namespace

// Qt Test uses one object of this class for all its rows, so what initTestCase writes into the
// folders stays in place until the end, and the QTemporaryDir members then remove it. No row may
// change these folders, since later rows rely on them.
class CommandLineTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir runtimeDirectory; // an XDG_RUNTIME_DIR without a Wayland socket
    // The locales the rows name, made here where the system lacks them (a minimal system has
    // C.UTF-8 alone): under a locale that does not exist, Qt writes lines of its own first.
    QTemporaryDir localeDirectory;
    // Filled by makeLocale. A made locale needs LOCPATH in the child's environment, and a missing
    // one skips its rows in speaksTheChosenLanguage. A locale the system already has is in neither
    // list.
    QStringList madeLocales, missingLocales;

    // Asks the system for its locales first and compiles the named one only if it is absent. It
    // reports no failure itself: the result is the list the name ends up in.
    void makeLocale(const QString& name)
    {
        QProcess listing;
        listing.start(u"locale"_s, {u"-a"_s});
        listing.waitForFinished(10000);
        // The listing spells the encoding differently from the LANG values in the rows:
        // "de_DE.UTF-8" has to be looked for as "de_DE.utf8". Without the rewrite an installed
        // locale would be taken for absent.
        QString installed = name;
        installed.replace(u".UTF-8"_s, u".utf8"_s);
        if (QString::fromLocal8Bit(listing.readAllStandardOutput())
                .split(u'\n')
                .contains(installed))
            return;
        QProcess localedef;
        // The part before the dot names the source definition, so "de_AT.UTF-8" is built from
        // "de_AT". The output is a full path, which makes localedef write a folder there instead
        // of adding to the system's locales, and that needs no special rights.
        localedef.start(u"localedef"_s, {u"--quiet"_s, u"-i"_s, name.section(u'.', 0, 0), u"-f"_s,
                                         u"UTF-8"_s, localeDirectory.filePath(name)});
        localedef.waitForFinished(60000);
        // The file on disk decides, not the exit status. A localedef that is not installed, fails
        // or runs out of time leaves no LC_CTYPE and so counts as missing too.
        if (QFile::exists(localeDirectory.filePath(name + u"/LC_CTYPE"_s)))
            madeLocales << name;
        else
            missingLocales << name;
    }
    QTemporaryDir programCopy; // a copy of the program whose Qt finds no catalogue

    // The program as a system without Qt's catalogues runs it: a copy beside a qt.conf, which Qt
    // reads from the program's folder, that names an empty folder for Qt's translations.
    QString programWithoutQtCatalogues() const { return programCopy.filePath(u"zelmo"_s); }

    // A valid font configuration that holds no font at all.
    Environment noFonts() const
    {
        // initTestCase takes the path of the file it writes from this map with first(), so the
        // variable and the file cannot disagree. first() is the value of the smallest key: an
        // entry added here that sorts before FONTCONFIG_FILE would send the file elsewhere.
        return {{u"FONTCONFIG_FILE"_s, runtimeDirectory.filePath(u"no-fonts.conf"_s)}};
    }

    // The program's environment: this one without any display and in English, plus `extra`.
    QProcessEnvironment withoutDisplay(const Environment& extra = {}) const
    {
        // Starting from the real environment keeps what the child needs to run at all, such as
        // PATH or library paths.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The first four could give the child a display or another platform on a developer's
        // desktop. The last three take precedence over LANG for messages, so leaving one in would
        // defeat both the English default and the rows that set LANG alone.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(u"LANG"_s, u"C.UTF-8"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDirectory.path());
        // Inserted after the defaults, so a row's value replaces them: LANG=de_DE.UTF-8 wins over
        // C.UTF-8.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            environment.insert(it.key(), it.value());
        // Looks at LANG only after the row's variables are in, so it sees the locale the child
        // will really use. The system's own locale lookup is left alone for C.UTF-8 and for
        // installed locales, which are not in this folder.
        if (madeLocales.contains(environment.value(u"LANG"_s)))
            environment.insert(u"LOCPATH"_s, localeDirectory.path());
        return environment;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(runtimeDirectory.isValid());
        QVERIFY(programCopy.isValid());
        // QFile::copy also copies the permissions, so the copy can be executed.
        QVERIFY(QFile::copy(QStringLiteral(ZELMO_BINARY), programWithoutQtCatalogues()));
        const QString noTranslations = programCopy.filePath(u"no-translations"_s);
        QVERIFY(QDir().mkpath(noTranslations));
        // Like the font configuration below, this file is flushed and closed when its QFile goes
        // out of scope at the end of the slot, which is before the first row starts a program that
        // reads it.
        QFile qtConf(programCopy.filePath(u"qt.conf"_s));
        QVERIFY(qtConf.open(QIODevice::WriteOnly));
        // The path is absolute because Qt resolves a relative one in qt.conf against its prefix,
        // not against the folder of the file.
        qtConf.write("[Paths]\nTranslations=" + QFile::encodeName(noTranslations) + '\n');
        QFile configuration(noFonts().first());
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                            "<fontconfig></fontconfig>\n");
        QVERIFY(localeDirectory.isValid());
        // These are the LANG values used by the language rows, and a row with a new one needs its
        // locale added here. The result is not verified, so a system that cannot make a locale
        // skips rows instead of failing the whole test.
        for (const QString& name : {u"de_DE.UTF-8"_s, u"de_AT.UTF-8"_s, u"fr_FR.UTF-8"_s})
            makeLocale(name);
    }

    void endsBeforeAnyWindow_data()
    {
        // Each row streams its values in the order of these columns. The statuses follow a
        // pattern: 0 for help and version, 2 for a command line that is wrong, 1 for a correct one
        // that could not be carried out. The error line is a pattern because one row lists the
        // installed plugins, which vary.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QString>("outputFile"); // where stdout goes; empty: read by the test
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstOutputLine");
        QTest::addColumn<QRegularExpression>("firstErrorLine");

        const QString usage = u"Usage: zelmo [options]"_s;
        // Adjacent literals are joined by the compiler, and the empty one at the end carries the
        // _s suffix, which cannot be attached to a macro name.
        const QString version = u"zelmo " ZELMO_VERSION ""_s;
        const QRegularExpression noError = exactly(QString());
        // On Linux every write to this device fails with "No space left on device", so a full disk
        // can be tested without filling one.
        const QString full = u"/dev/full"_s;
        QTest::newRow("--help") << QStringList{u"--help"_s} << Environment{} << QString() << 0
                                << usage << noError;
        QTest::newRow("-h") << QStringList{u"-h"_s} << Environment{} << QString() << 0 << usage
                            << noError;
        QTest::newRow("--version")
            << QStringList{u"--version"_s} << Environment{} << QString() << 0 << version << noError;
        QTest::newRow("-v after a Qt option")
            << QStringList{u"-style"_s, u"Fusion"_s, u"-v"_s} << Environment{} << QString() << 0
            << version << noError;
        QTest::newRow("-hv bundled, the help first")
            << QStringList{u"-hv"_s} << Environment{} << QString() << 0 << usage << noError;
        QTest::newRow("-vv bundled")
            << QStringList{u"-vv"_s} << Environment{} << QString() << 0 << version << noError;
        // The row above for -hv alone expects the usage. Here the same text is the value of
        // -style, so the version must come out: reading the value as a bundle would print the
        // usage instead.
        QTest::newRow("a Qt option's value is no bundle")
            << QStringList{u"-style"_s, u"-hv"_s, u"-v"_s} << Environment{} << QString() << 0
            << version << noError;
        QTest::newRow("--help to a full disk")
            << QStringList{u"--help"_s} << Environment{} << full << 1 << QString()
            << exactly(u"zelmo: cannot write the help: No space left on device"_s);
        QTest::newRow("--version to a full disk")
            << QStringList{u"-v"_s} << Environment{} << full << 1 << QString()
            << exactly(u"zelmo: cannot write the version: No space left on device"_s);
        QTest::newRow("unknown option")
            << QStringList{u"--bogus"_s} << Environment{} << QString() << 2 << QString()
            << exactly(u"zelmo: Unknown option 'bogus'."_s);
        QTest::newRow("unknown single-dash option")
            << QStringList{u"-x"_s} << Environment{} << QString() << 2 << QString()
            << exactly(u"zelmo: Unknown option 'x'."_s);
        // The message names the whole "hx" and not just the "x", and the valid h must not print
        // the help.
        QTest::newRow("a bundle with a letter that is no option")
            << QStringList{u"-hx"_s} << Environment{} << QString() << 2 << QString()
            << exactly(u"zelmo: Unknown option 'hx'."_s);
        QTest::newRow("an argument")
            << QStringList{u"lesson13"_s} << Environment{} << QString() << 2 << QString()
            << exactly(u"zelmo: Unexpected argument 'lesson13'."_s);
        QTest::newRow("-platform without its value")
            << QStringList{u"-platform"_s} << Environment{} << QString() << 2 << QString()
            << exactly(u"zelmo: Missing value after '-platform'."_s);
        QTest::newRow("no display") << QStringList{} << Environment{} << QString() << 1 << QString()
                                    << exactly(noDisplayLine);
        QTest::newRow("no display for -platform xcb")
            << QStringList{u"-platform"_s, u"xcb"_s} << Environment{} << QString() << 1 << QString()
            << exactly(noDisplayLine);
        QTest::newRow("no Wayland socket")
            << QStringList{} << Environment{{u"QT_QPA_PLATFORM"_s, u"wayland"_s}} << QString() << 1
            << QString() << exactly(noDisplayLine);
        // Set, but no server answers: the platform plugin itself fails, and the line names the
        // display.
        QTest::newRow("a DISPLAY nobody serves")
            << QStringList{} << Environment{{u"DISPLAY"_s, u":1999"_s}} << QString() << 1
            << QString() << exactly(u"zelmo: cannot open display :1999"_s);
        // The two display numbers differ so that the message shows which one was used: :1998
        // proves that the option wins over the variable.
        QTest::newRow("-display nobody serves")
            << QStringList{u"-display"_s, u":1998"_s} << Environment{{u"DISPLAY"_s, u":1999"_s}}
            << QString() << 1 << QString() << exactly(u"zelmo: cannot open display :1998"_s);
        QTest::newRow("a WAYLAND_DISPLAY nobody serves")
            << QStringList{u"-platform"_s, u"wayland"_s}
            << Environment{{u"WAYLAND_DISPLAY"_s, u"zelmo-nobody"_s}} << QString() << 1 << QString()
            << exactly(u"zelmo: cannot connect to the Wayland display zelmo-nobody"_s);
        // The platform starts, but Qt has nothing to draw the texts in.
        QTest::newRow("no font")
            << QStringList{u"-platform"_s, u"offscreen"_s} << noFonts() << QString() << 1
            << QString()
            << exactly(u"zelmo: no font found: fontconfig lists none (check FONTCONFIG_FILE, or "
                       u"install fonts-liberation2)"_s);
        // The plugins Qt lists depend on what is installed; offscreen and xcb come with Qt GUI.
        QTest::newRow("an unknown platform plugin")
            << QStringList{u"-platform"_s, u"nonsense"_s} << Environment{} << QString() << 1
            << QString()
            << QRegularExpression(u"^zelmo: there is no Qt platform plugin named \"nonsense\"; "
                                  u"the ones installed are: ([a-z0-9-]+, )*offscreen, "
                                  u"([a-z0-9-]+, )*xcb(, [a-z0-9-]+)*$"_s);
    }

    // Each case ends at once with its status, its output and, on stderr, its first line; a case
    // with an error says nothing on stdout and a case without one nothing on stderr.
    void endsBeforeAnyWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Environment, environment);
        QFETCH(QString, outputFile);
        QFETCH(int, status);
        QFETCH(QString, firstOutputLine);
        QFETCH(QRegularExpression, firstErrorLine);

        QProcess zelmo;
        zelmo.setProcessEnvironment(withoutDisplay(environment));
        // With the output sent to a file there is nothing left to read from the process, so such a
        // row expects an empty first output line.
        if (!outputFile.isEmpty())
            zelmo.setStandardOutputFile(outputFile);
        zelmo.start(QStringLiteral(ZELMO_BINARY), arguments);
        // The limit also catches a program that opens a window and stays, where the test would
        // otherwise hang.
        QVERIFY(zelmo.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(zelmo.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(zelmo.readAllStandardError());
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(zelmo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zelmo.exitCode(), status);
        QCOMPARE(output.section(u'\n', 0, 0), firstOutputLine);
        const QString errorLine = errors.section(u'\n', 0, 0);
        QVERIFY2(firstErrorLine.match(errorLine).hasMatch(),
                 qPrintable(errorLine + u" does not match "_s + firstErrorLine.pattern()));
        if (status == 2) // the error line, then the usage
            QVERIFY2(errors.contains(u"\nUsage: zelmo [options]\n"_s), qPrintable(errors));
        // Comparing the whole of stderr catches extra lines, for example a warning by Qt itself,
        // that the check of the first line would let through.
        if (status == 1) // that line alone
            QCOMPARE(errors, errorLine + u'\n');
        // The first line alone is not enough: output that begins with a line break has an empty
        // first line and would pass the comparison above.
        if (!errorLine.isEmpty())
            QVERIFY(output.isEmpty());
        if (!firstOutputLine.isEmpty())
            QVERIFY2(errors.isEmpty(), qPrintable(errors));
    }

    // The system's languages choose the language of the command line, --language overrides
    // them; Qt's own lines (the usage, its errors) follow.
    void speaksTheChosenLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLine"); // of stdout, or of stderr where there is an error
        QTest::addColumn<bool>("withoutQtCatalogues");

        const QString english = u"Usage: zelmo [options]"_s, german = u"Aufruf: zelmo [Optionen]"_s;
        const QStringList help{u"--help"_s};
        const Environment germanDesktop{{u"LANGUAGE"_s, u"de"_s}, {u"LANG"_s, u"de_DE.UTF-8"_s}};
        QTest::newRow("--language de") << QStringList{u"--language"_s, u"de"_s, u"--help"_s}
                                       << Environment{} << 0 << german << false;
        QTest::newRow("--language=hu") << QStringList{u"--language=hu"_s, u"-h"_s} << Environment{}
                                       << 0 << u"Használat: zelmo [kapcsolók]"_s << false;
        QTest::newRow("a German desktop") << help << germanDesktop << 0 << german << false;
        QTest::newRow("LANG alone")
            << help << Environment{{u"LANG"_s, u"de_AT.UTF-8"_s}} << 0 << german << false;
        // LANGUAGE is a list in order of preference. French is not among the program's languages,
        // so the next entry, Hungarian, is taken, and the German of LANG is not reached.
        QTest::newRow("LANGUAGE before LANG")
            << help << Environment{{u"LANGUAGE"_s, u"fr:hu"_s}, {u"LANG"_s, u"de_DE.UTF-8"_s}} << 0
            << u"Használat: zelmo [kapcsolók]"_s << false;
        QTest::newRow("--language en over a German desktop")
            << QStringList{u"--language"_s, u"en"_s, u"--help"_s} << germanDesktop << 0 << english
            << false;
        QTest::newRow("a language Zelmo does not have")
            << help << Environment{{u"LANGUAGE"_s, u"fr"_s}, {u"LANG"_s, u"fr_FR.UTF-8"_s}} << 0
            << english << false;
        QTest::newRow("--language it")
            << QStringList{u"--language"_s, u"it"_s} << Environment{} << 2
            << u"zelmo: there is no language 'it'; the languages are: de, en, hu"_s << false;
        QTest::newRow("--language without its code")
            << QStringList{u"--language"_s} << Environment{} << 2
            << u"zelmo: Missing value after '--language'."_s << false;
        QTest::newRow("Qt's error in German") << QStringList{u"--bogus"_s} << germanDesktop << 2
                                              << u"zelmo: Unbekannte Option „bogus“."_s << false;
        QTest::newRow("no display in German")
            << QStringList{u"--language"_s, u"de"_s} << Environment{} << 1
            << u"zelmo: kein Display gefunden: Starten Sie Zelmo in einer grafischen Sitzung oder "
               u"setzen Sie DISPLAY für X11 bzw. WAYLAND_DISPLAY und QT_QPA_PLATFORM=wayland für "
               u"Wayland"_s
            << false;
        // Said once the application exists, in its language.
        Environment germanWithoutFonts = noFonts();
        // Merges the two maps, so the row has the empty font configuration and both language
        // variables.
        germanWithoutFonts.insert(germanDesktop);
        QTest::newRow("no font in German")
            << QStringList{u"-platform"_s, u"offscreen"_s} << germanWithoutFonts << 1
            << u"zelmo: keine Schrift gefunden: fontconfig führt keine auf (prüfen Sie "
               u"FONTCONFIG_FILE oder installieren Sie fonts-liberation2)"_s
            << false;
        // Qt's words come with Zelmo's own catalogues: the same without Qt's (a class install
        // without qt6-translations-l10n).
        QTest::newRow("--language de without Qt's catalogues")
            << QStringList{u"--language"_s, u"de"_s, u"--help"_s} << Environment{} << 0 << german
            << true;
        QTest::newRow("--language hu without Qt's catalogues")
            << QStringList{u"--language"_s, u"hu"_s, u"--help"_s} << Environment{} << 0
            << u"Használat: zelmo [kapcsolók]"_s << true;
        QTest::newRow("Qt's error in German without Qt's catalogues")
            << QStringList{u"--bogus"_s} << germanDesktop << 2
            << u"zelmo: Unbekannte Option „bogus“."_s << true;
    }

    void speaksTheChosenLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Environment, environment);
        QFETCH(int, status);
        QFETCH(QString, firstLine);
        QFETCH(bool, withoutQtCatalogues);
        // Skips this row only. A row without LANG looks up an empty string, which is never in the
        // list, so it runs.
        if (missingLocales.contains(environment.value(u"LANG"_s)))
            QSKIP("the row's locale is not installed and localedef could not make it (its "
                  "sources are in Debian's locales package)");

        QProcess zelmo;
        zelmo.setProcessEnvironment(withoutDisplay(environment));
        zelmo.start(withoutQtCatalogues ? programWithoutQtCatalogues()
                                        : QStringLiteral(ZELMO_BINARY),
                    arguments);
        QVERIFY(zelmo.waitForFinished(60000));
        QCOMPARE(zelmo.exitCode(), status);
        const QByteArray said =
            status == 0 ? zelmo.readAllStandardOutput() : zelmo.readAllStandardError();
        // Decoded as UTF-8 whatever the test's own locale is, because the child runs under C.UTF-8
        // or a row's LANG, and those are UTF-8 locales.
        QCOMPARE(QString::fromUtf8(said).section(u'\n', 0, 0), firstLine);
    }

    // -platform and -style reach Qt: with no display the offscreen platform named on the command
    // line starts the program, and Qt itself reports the style it does not know.
    void qtOptionsReachQt()
    {
        QProcess zelmo;
        zelmo.setProcessEnvironment(withoutDisplay());
        // waitForReadyRead reports data on the current read channel only. With the default,
        // stdout, the loop below would not wake up for the message.
        zelmo.setReadChannel(QProcess::StandardError);
        zelmo.start(QStringLiteral(ZELMO_BINARY),
                    {u"-platform"_s, u"offscreen"_s, u"-style"_s, u"NoSuchStyle"_s});
        QVERIFY(zelmo.waitForStarted());
        QByteArray errors;
        // The message may arrive in pieces, so they are collected until it is complete. The loop
        // also ends when nothing comes for a minute or the process exits, and the check after it
        // then fails with what was collected.
        while (!errors.contains("invalid style override 'NoSuchStyle'") &&
               zelmo.waitForReadyRead(60000))
            errors += zelmo.readAllStandardError();
        QVERIFY2(errors.contains("invalid style override 'NoSuchStyle'"), errors.constData());
        // Still running means that it got past the display check, which ends the program at once
        // in the rows without a display.
        QCOMPARE(zelmo.state(), QProcess::Running);
        zelmo.kill();
        zelmo.waitForFinished();
    }

    void displayAvailable_data()
    {
        // An empty platform stands for a command line without -platform, which leaves the choice
        // to the environment.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<bool>("available");

        const QString x11 = u"DISPLAY"_s, wayland = u"WAYLAND_DISPLAY"_s,
                      platformVariable = u"QT_QPA_PLATFORM"_s;
        QTest::newRow("nothing") << QString() << Environment{} << false;
        QTest::newRow("DISPLAY") << QString() << Environment{{x11, u":0"_s}} << true;
        // A Wayland socket does not choose Wayland by itself: the default is X11, which has no
        // DISPLAY here. The next row adds XDG_SESSION_TYPE=wayland, and the answer turns to true.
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
        QTest::newRow("xcb option over offscreen in the environment")
            << u"xcb"_s << Environment{{platformVariable, u"offscreen"_s}} << false;
        QTest::newRow("xcb with its options")
            << u"xcb:nograb"_s << Environment{{x11, u":3"_s}} << true;
        QTest::newRow("wayland-egl") << u"wayland-egl"_s << Environment{{wayland, u"w"_s}} << true;
        QTest::newRow("wayland without a socket")
            << u"wayland"_s << Environment{{x11, u":0"_s}} << false;
        // One usable entry is enough: wayland has no socket here, but xcb has its DISPLAY. With an
        // empty environment, the next row, neither does.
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
        // The qualification is needed because this slot has the same name and would hide the
        // function under test.
        QCOMPARE(zelmo::displayAvailable(platform, lookupIn(environment)), available);
    }

    void waylandInstead_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<bool>("wayland");

        // This environment gives true only while nothing else decides: the rows below add a
        // DISPLAY, a -platform option or a QT_QPA_PLATFORM, and each of them alone turns the
        // answer to false.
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
        // Comparing through QByteArray compares the characters, where two plain char pointers
        // would compare addresses. Every other variable reads as empty, WAYLAND_DISPLAY included,
        // so only the default name can be found.
        const auto lookup = [&](const char* name) {
            return QByteArray(name) == "XDG_RUNTIME_DIR" ? runtime.path() : QString();
        };
        QVERIFY(!zelmo::displayAvailable(u"wayland"_s, lookup));
        // Opening for writing creates an ordinary empty file, and the rule accepts it by its name
        // and place. The same call is checked before and after, so the file alone accounts for the
        // change.
        QFile socket(runtime.filePath(u"wayland-0"_s));
        QVERIFY(socket.open(QIODevice::WriteOnly));
        socket.close();
        QVERIFY(zelmo::displayAvailable(u"wayland"_s, lookup));
    }
};

// Creates an application object without a GUI, so the test itself runs where there is no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
