// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "interface_language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zelmo {

namespace {

// The options that QGuiApplication, QApplication and the xcb plugin take from argv themselves.
// The parser accepts them so that they are no error; Qt reads them when the application starts.
constexpr const char* qtValueOptions[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "qmljsdebugger",
                                          "geometry",
                                          "title",
                                          "icon",
                                          "display",
                                          "name",
                                          "visual",
                                          "style",
                                          "stylesheet",
                                          "session",
                                          "fontengine"};
constexpr const char* qtFlagOptions[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "testability"};

struct Words {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Every line the program writes begins with its name.
const QString lead = u"zelmo: "_s;

QString noDisplayLine()
{
    //: On the terminal; DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland stay as they are.
    const QString line =
        Words::tr("no display found: run Zelmo in a graphical session, or set "
                  "DISPLAY for X11, or WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland "
                  "for Wayland");
    return lead + line;
}

// Writes the text and reports whether all of it reached the stream.
bool print(std::FILE* stream, const QString& text)
{
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// Prints the help or the version on stdout: status 0, or 1 with a line on stderr when stdout
// cannot take it (a full disk, a closed pipe).
int printResult(const QString& text, const char* failure)
{
    if (print(stdout, text))
        return 0;
    const int error = errno;
    print(stderr, lead +
                      QCoreApplication::translate("CommandLine", failure)
                          .arg(QString::fromLocal8Bit(std::strerror(error))) +
                      u'\n');
    return 1;
}

//: On the terminal when the help cannot be written; %1 says why (the system's words).
const char* const helpNotWritten = QT_TRANSLATE_NOOP("CommandLine", "cannot write the help: %1");
//: On the terminal when the version cannot be written; %1 says why (the system's words).
const char* const versionNotWritten =
    QT_TRANSLATE_NOOP("CommandLine", "cannot write the version: %1");

// The program's own short options may be bundled, as "-hv" for "-h -v". Qt's single-dash long
// options (-platform, -style...) keep their meaning, so a bundle is split only when every letter
// is one of the program's own; the value that follows a Qt option is left alone.
QStringList splitShortOptionBundles(const QStringList& arguments)
{
    static const QString ownLetters = u"hv"_s;
    const auto isOwnBundle = [](const QString& argument) {
        const QStringView letters = QStringView(argument).mid(1);
        return argument.size() > 2 && argument.startsWith(u'-') && !letters.startsWith(u'-') &&
               std::all_of(letters.begin(), letters.end(),
                           [](QChar letter) { return ownLetters.contains(letter); });
    };
    const auto takesValue = [](const QString& argument) {
        QStringView name(argument);
        while (name.startsWith(u'-'))
            name = name.mid(1);
        return std::any_of(
            std::begin(qtValueOptions), std::end(qtValueOptions),
            [name](const char* option) { return name == QLatin1StringView(option); });
    };
    QStringList split = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--") {
            split += arguments.mid(i);
            break;
        }
        if (isOwnBundle(argument)) {
            for (QChar letter : QStringView(argument).mid(1))
                split.append(u"-"_s + letter);
            continue;
        }
        split.append(argument);
        if (takesValue(argument) && i + 1 < arguments.size())
            split.append(arguments.at(++i));
    }
    return split;
}

QString systemEnvironment(const char* name) { return qEnvironmentVariable(name); }

bool waylandDisplayAvailable(const EnvironmentLookup& environment)
{
    if (!environment("WAYLAND_DISPLAY").isEmpty())
        return true;
    const QString runtimeDirectory = environment("XDG_RUNTIME_DIR");
    return !runtimeDirectory.isEmpty() && QFileInfo::exists(runtimeDirectory + u"/wayland-0"_s);
}

bool platformFindsDisplay(QStringView name, const EnvironmentLookup& environment)
{
    name = name.left(name.indexOf(u':')).trimmed(); // "xcb:option=value" names xcb
    if (name == u"xcb")
        return !environment("DISPLAY").isEmpty();
    if (name.startsWith(u"wayland"))
        return waylandDisplayAvailable(environment);
    return true;
}

QString helpText(const QCommandLineParser& parser)
{
    // Qt internal: Qt's English "<executable_name>", which it writes only without an application.
    // The usage line names the program as it is called from a shell, wherever it was started
    // from (Qt writes the path it was started by, or a placeholder without an application).
    QString text = parser.helpText();
    const QString started = QCoreApplication::instance() && !QCoreApplication::arguments().isEmpty()
                                ? QCoreApplication::arguments().constFirst()
                                : u"<executable_name>"_s;
    const qsizetype usageEnd = text.indexOf(u'\n');
    const qsizetype named = text.lastIndexOf(started, usageEnd);
    if (named >= 0)
        text.replace(named, started.size(), u"zelmo"_s);
    //: The end of --help, after Qt's list of the options. The options and their values stay as
    //: they are; keep the lines under 80 characters.
    const QString end =
        Words::tr("Qt's standard options work as well, for instance -platform NAME (xcb, "
                  "wayland, offscreen),\n-style NAME, -stylesheet FILE, -reverse and, under "
                  "X11, -display DISPLAY.\n\nShort options may be bundled: -hv is -h -v.\n\n"
                  "Without --language, the system's languages choose the language (LANGUAGE,\n"
                  "LC_ALL, LC_MESSAGES, LANG); English where Zelmo has none of them.\n\n"
                  "Exit status: 0 when the program was ended from its menu or printed the help "
                  "or the version,\n1 when no display could be opened, the platform plugin "
                  "could not start or no font was found\n(or the help or the version could "
                  "not be written), 2 for a wrong option or argument.\n");
    return text + u'\n' + end;
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The lines of a failed start, in the interface language: they are written while the
// application object is being made, before it could translate anything.
struct StartFailureWords {
    QString noDisplay = noDisplayLine();
    //: On the terminal; %1 is the X11 display, as ":0".
    QString noSuchDisplay = Words::tr("cannot open display %1");
    //: On the terminal; %1 is the Wayland display, as "wayland-0".
    QString noWaylandDisplay = Words::tr("cannot connect to the Wayland display %1");
    //: On the terminal; %1 is the plugin asked for, %2 the list of those installed.
    QString noSuchPlugin =
        Words::tr("there is no Qt platform plugin named \"%1\"; the ones installed are: %2");
};

// What a start that is being watched has held back, and the words for its failure.
struct HeldStart {
    QList<HeldMessage> messages;
    StartFailureWords words;
};

HeldStart* heldStart = nullptr;
QtMessageHandler previousHandler = nullptr;

// Qt internal: Qt 6's English start-up lines; test_command_line's start-failure rows fail on them.
// What the platform plugins said before Qt gave up, in the user's words: one line for each
// display that could not be opened and for a plugin that does not exist; Qt's own messages when
// the cause is none of these. Qt tells these causes only in its English log lines, so this is the
// one place that reads them, by the wording of Qt 6; the command-line test's rows "a DISPLAY
// nobody serves", "a WAYLAND_DISPLAY nobody serves" and "an unknown platform plugin" fail as soon
// as Qt words them otherwise.
QString startFailureLines(const QString& fatalText)
{
    static const QRegularExpression x11Failure(u"^could not connect to display (.*)$"_s);
    static const QRegularExpression unknownPlugin(
        uR"re(^Could not find the Qt platform plugin "(.*)" in )re"_s);
    static const QRegularExpression availablePlugins(
        u"Available platform plugins are: (.*)\\.\\s*$"_s);
    const StartFailureWords& words = heldStart->words;
    QString lines;
    for (const HeldMessage& message : std::as_const(heldStart->messages)) {
        if (const auto x11 = x11Failure.match(message.text); x11.hasMatch()) {
            const QString display = x11.captured(1).trimmed();
            lines += display.isEmpty() ? words.noDisplay + u'\n'
                                       : lead + words.noSuchDisplay.arg(display) + u'\n';
        } else if (message.text.startsWith(u"Failed to create wl_display"_s)) {
            QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
            if (display.isEmpty())
                display = u"wayland-0"_s;
            lines += lead + words.noWaylandDisplay.arg(display) + u'\n';
        } else if (const auto plugin = unknownPlugin.match(message.text); plugin.hasMatch()) {
            QStringList available =
                availablePlugins.match(fatalText).captured(1).split(u", "_s, Qt::SkipEmptyParts);
            available.sort();
            lines +=
                lead + words.noSuchPlugin.arg(plugin.captured(1), available.join(u", "_s)) + u'\n';
        }
    }
    if (!lines.isEmpty())
        return lines;
    for (const HeldMessage& message : std::as_const(heldStart->messages))
        lines += u"zelmo: "_s + message.text + u'\n';
    return lines + u"zelmo: "_s + fatalText.trimmed() + u'\n';
}

void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        print(stderr, startFailureLines(text));
        std::_Exit(1);
    }
    heldStart->messages.append({type, QByteArray(context.category), text});
}

} // namespace

bool displayAvailable(const QString& platform, const EnvironmentLookup& environment)
{
    QString names = platform.isEmpty() ? environment("QT_QPA_PLATFORM") : platform;
    if (names.isEmpty()) {
        // Qt's default on Linux: xcb, or wayland when the session says it is one.
        names = environment("XDG_SESSION_TYPE") == u"wayland" ? u"wayland;xcb"_s : u"xcb"_s;
    }
    const QStringList candidates = names.split(u';', Qt::SkipEmptyParts);
    if (candidates.isEmpty())
        return true;
    for (const QString& name : candidates) {
        if (platformFindsDisplay(name, environment))
            return true;
    }
    return false;
}

bool waylandInstead(const QString& platform, const EnvironmentLookup& environment)
{
    return platform.isEmpty() && environment("QT_QPA_PLATFORM").isEmpty() &&
           environment("DISPLAY").isEmpty() && waylandDisplayAvailable(environment);
}

namespace {

// The program's options, in the interface language of the moment, and Qt's, hidden from the help.
struct Options {
    QCommandLineOption help{{u"h"_s, u"help"_s},
                            //: Description of --help.
                            Words::tr("Shows this help and exits.")};
    QCommandLineOption version{{u"v"_s, u"version"_s},
                               //: Description of --version.
                               Words::tr("Shows the version of Zelmo and exits.")};
    QCommandLineOption language{
        u"language"_s,
        //: Description of --language; %1 lists the codes of the languages Zelmo has.
        Words::tr("Speaks this language instead of the system's: %1.")
            .arg(interfaceLanguages().join(u", "_s)),
        //: The value of --language in the help, as in "--language <code>".
        Words::tr("code")};

    void addTo(QCommandLineParser& parser) const
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        //: The first line of --help.
        parser.setApplicationDescription(
            Words::tr("Zelmo: drills on the Hungarian verb and the direct object, for learners of "
                      "Hungarian."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(language);
        for (const char* name : qtValueOptions) {
            QCommandLineOption option(QString::fromLatin1(name), QString(), u"value"_s);
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char* name : qtFlagOptions) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
};

// The language --language names, or the system's languages choose; empty when --language names
// one that Zelmo does not have.
QString chosenLanguage(const QStringList& arguments)
{
    QCommandLineParser parser;
    Options().addTo(parser);
    parser.parse(arguments); // the errors are told once the language is known
    if (!parser.isSet(u"language"_s))
        return languageFor(QLocale::system().uiLanguages());
    const QString asked = parser.value(u"language"_s);
    return interfaceLanguages().contains(asked) ? asked : QString();
}

// Without a session bus to be found, libdbus would start one through dbus-launch for the first of
// Qt's D-Bus clients (accessibility, platform theme, input method) and, with a home it cannot
// write to, wait seconds for it. The address "disabled:" (libdbus 1.11 on) makes every attempt
// fail at once; a bus named in the environment or at its standard socket is left as it is.
void goWithoutSessionBusWhenNone()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtimeDirectory = qgetenv("XDG_RUNTIME_DIR");
    struct stat socket {};
    if (!runtimeDirectory.isEmpty() &&
        ::stat((runtimeDirectory + "/bus").constData(), &socket) == 0 && S_ISSOCK(socket.st_mode))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// Whether fontconfig gave Qt any face: Qt lists its generic families even when it has none, and
// draws nothing but boxes then. The list is the one the program's faces are looked up in anyway.
bool anyFontFound()
{
    static const QStringList generic{u"Serif"_s, u"Sans Serif"_s, u"Monospace"_s};
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.cbegin(), families.cend(),
                       [](const QString& family) { return !generic.contains(family); });
}

} // namespace

std::optional<int> handleCommandLine(int argc, char* argv[], InterfaceLanguage& language)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    arguments = splitShortOptionBundles(arguments);

    const QString chosen = chosenLanguage(arguments);
    language.use(chosen.isEmpty() ? languageFor(QLocale::system().uiLanguages()) : chosen);

    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        QString error = parser.errorText();
        if (error.isEmpty()) {
            //: On the terminal; %1 is the argument, which is no option.
            error = Words::tr("Unexpected argument '%1'.")
                        .arg(parser.positionalArguments().constFirst());
        }
        print(stderr, lead + error + u"\n\n"_s + helpText(parser));
        return 2;
    }
    if (chosen.isEmpty()) {
        //: On the terminal; %1 is the code asked for, %2 the list of the codes Zelmo has.
        const QString error =
            Words::tr("there is no language '%1'; the languages are: %2")
                .arg(parser.value(options.language), interfaceLanguages().join(u", "_s));
        print(stderr, lead + error + u"\n\n"_s + helpText(parser));
        return 2;
    }
    if (parser.isSet(options.help))
        return printResult(helpText(parser), helpNotWritten);
    if (parser.isSet(options.version))
        return printResult(u"zelmo "_s + QLatin1StringView(ZELMO_VERSION) + u'\n',
                           versionNotWritten);
    const QString platform = parser.value(u"platform"_s);
    if (waylandInstead(platform, systemEnvironment))
        qputenv("QT_QPA_PLATFORM", "wayland");
    if (!displayAvailable(platform, systemEnvironment)) {
        print(stderr, noDisplayLine() + u'\n');
        return 1;
    }
    return std::nullopt;
}

PlatformStartGuard::PlatformStartGuard()
{
    heldStart = new HeldStart;
    previousHandler = qInstallMessageHandler(holdStartMessage);
}

void PlatformStartGuard::release()
{
    if (!heldStart)
        return;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(heldStart->messages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete heldStart;
    heldStart = nullptr;
}

std::optional<int> ProgramStart::readCommandLine(int argc, char* argv[])
{
    const QCoreApplication commandLine(argc, argv);
    if (const auto status = handleCommandLine(argc, argv, language_))
        return status;
    goWithoutSessionBusWhenNone();
    guard_.emplace();
    return std::nullopt;
}

std::optional<int> ProgramStart::applicationMade()
{
    if (guard_)
        guard_->release();
    language_.install();
    if (!anyFontFound()) {
        //: On the terminal; FONTCONFIG_FILE and fonts-liberation2 (a Debian package) stay as
        //: they are.
        const QString error = Words::tr("no font found: fontconfig lists none (check "
                                        "FONTCONFIG_FILE, or install fonts-liberation2)");
        print(stderr, lead + error + u'\n');
        return 1;
    }
    return std::nullopt;
}

} // namespace zelmo
