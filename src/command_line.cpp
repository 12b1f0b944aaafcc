// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
// These take no value, so splitShortOptionBundles goes on to examine the argument after one of
// them.
constexpr const char* qtFlagOptions[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "testability"};

// Holds no newline at its end; both users, startFailureLines and handleCommandLine, append one.
const QString noDisplayLine =
    u"zelmo: no display found: run Zelmo in a graphical session, or set DISPLAY for X11, "
    u"or WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland for Wayland"_s;

// Writes the text and reports whether all of it reached the stream.
bool print(std::FILE* stream, const QString& text)
{
    // A short text may only reach the stream's buffer here, so a full disk can show up no earlier
    // than the flush. The result is kept in a variable so that the flush runs even after a failed
    // fputs.
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// Prints the help or the version on stdout: status 0, or 1 with a line on stderr when stdout
// cannot take it (a full disk, a closed pipe).
int printResult(const QString& what, const QString& text)
{
    if (print(stdout, text))
        return 0;
    // Saved at once, because building the message and writing to stderr may change errno.
    const int error = errno;
    print(stderr, u"zelmo: cannot write the %1: %2\n"_s.arg(
                      what, QString::fromLocal8Bit(std::strerror(error))));
    return 1;
}

// The program's own short options may be bundled, as "-hv" for "-h -v". Qt's single-dash long
// options (-platform, -style...) keep their meaning, so a bundle is split only when every letter
// is one of the program's own; the value that follows a Qt option is left alone.
QStringList splitShortOptionBundles(const QStringList& arguments)
{
    // Must hold the one-letter names that handleCommandLine gives its own options; a letter
    // missing here makes a bundle with it an unknown option.
    static const QString ownLetters = u"hv"_s;
    const auto isOwnBundle = [](const QString& argument) {
        const QStringView letters = QStringView(argument).mid(1);
        // More than two characters, so a plain "-h" passes through unchanged. "-hv" qualifies;
        // "-hx" does not and reaches the parser whole, which rejects it as an unknown option.
        return argument.size() > 2 && argument.startsWith(u'-') && !letters.startsWith(u'-') &&
               std::all_of(letters.begin(), letters.end(),
                           [](QChar letter) { return ownLetters.contains(letter); });
    };
    // Strips every leading dash, so "-title" and "--title" both match. "-title=x" does not match:
    // its value is already inside the argument, and the next one must be examined by itself.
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
        // Everything from "--" on is positional for the parser, so it is copied as it stands, the
        // "--" included.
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
        // In "-title -hv" the "-hv" is the title. Copying it here and moving the index past it
        // keeps it from being split into "-h" and "-v".
        if (takesValue(argument) && i + 1 < arguments.size())
            split.append(arguments.at(++i));
    }
    return split;
}

// The real environment as an EnvironmentLookup. An unset variable and an empty one both come back
// empty, and the checks below treat them alike.
QString systemEnvironment(const char* name) { return qEnvironmentVariable(name); }

// A set WAYLAND_DISPLAY is taken at its word. Without it, the socket "wayland-0" in the runtime
// directory is looked for, the name Wayland clients use by default. Nothing is connected to, so a
// dead display shows up later, in startFailureLines.
bool waylandDisplayAvailable(const EnvironmentLookup& environment)
{
    if (!environment("WAYLAND_DISPLAY").isEmpty())
        return true;
    const QString runtimeDirectory = environment("XDG_RUNTIME_DIR");
    return !runtimeDirectory.isEmpty() && QFileInfo::exists(runtimeDirectory + u"/wayland-0"_s);
}

// For xcb and the Wayland platforms, such as "wayland-egl", this checks that a display is named or
// found, not that it opens. Any other name, such as "offscreen", counts as usable, which leaves a
// wrong name for Qt to report.
bool platformFindsDisplay(QStringView name, const EnvironmentLookup& environment)
{
    name = name.left(name.indexOf(u':')).trimmed(); // "xcb:option=value" names xcb
    if (name == u"xcb")
        return !environment("DISPLAY").isEmpty();
    if (name.startsWith(u"wayland"))
        return waylandDisplayAvailable(environment);
    return true;
}

// The Qt options are hidden from the parser's own list, so the paragraph added here is where the
// help mentions them.
QString helpText(const QCommandLineParser& parser)
{
    // Without an application object Qt cannot know the program's name for the usage line.
    QString text = parser.helpText();
    text.replace(u"<executable_name>"_s, u"zelmo"_s);
    return text + uR"(
Qt's standard options work as well, for instance -platform NAME (xcb, wayland, offscreen),
-style NAME, -stylesheet FILE, -reverse and, under X11, -display DISPLAY.

Short options may be bundled: -hv is -h -v.

Exit status: 0 when the program was ended from its menu or printed the help or the version,
1 when no display could be opened or the platform plugin could not start (or the help or the
version could not be written), 2 for a wrong option or argument.
)"_s;
}

// Holds copies, since the context passed to a message handler is lent for that call alone, while
// release() replays the message later.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Exists from the guard's constructor until release(). holdStartMessage and startFailureLines use
// it without a null check, so the handler must never be installed without it.
QList<HeldMessage>* heldMessages = nullptr;
QtMessageHandler previousHandler = nullptr;

// What the platform plugins said before Qt gave up, in the user's words: one line for each
// display that could not be opened and for a plugin that does not exist; Qt's own messages when
// the cause is none of these.
QString startFailureLines(const QString& fatalText)
{
    static const QRegularExpression x11Failure(u"^could not connect to display (.*)$"_s);
    static const QRegularExpression unknownPlugin(
        uR"re(^Could not find the Qt platform plugin "(.*)" in )re"_s);
    // Matched against the fatal text rather than a held message, because Qt lists the installed
    // plugins there. The final full stop stays out of the capture.
    static const QRegularExpression availablePlugins(
        u"Available platform plugins are: (.*)\\.\\s*$"_s);
    QString lines;
    for (const HeldMessage& message : std::as_const(*heldMessages)) {
        if (const auto x11 = x11Failure.match(message.text); x11.hasMatch()) {
            // With DISPLAY=:5 the line names ":5"; an empty name means that no display was set, so
            // the general advice is given instead.
            const QString display = x11.captured(1).trimmed();
            lines += display.isEmpty() ? noDisplayLine + u'\n'
                                       : u"zelmo: cannot open display %1\n"_s.arg(display);
        } else if (message.text.startsWith(u"Failed to create wl_display"_s)) {
            // The name is taken from the environment, with the same default as in
            // waylandDisplayAvailable.
            QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
            if (display.isEmpty())
                display = u"wayland-0"_s;
            lines += u"zelmo: cannot connect to the Wayland display %1\n"_s.arg(display);
        } else if (const auto plugin = unknownPlugin.match(message.text); plugin.hasMatch()) {
            QStringList available =
                availablePlugins.match(fatalText).captured(1).split(u", "_s, Qt::SkipEmptyParts);
            available.sort();
            lines += u"zelmo: there is no Qt platform plugin named \"%1\"; the ones installed "
                     u"are: %2\n"_s.arg(plugin.captured(1), available.join(u", "_s));
        }
    }
    // Once a known cause is found, the other held messages are dropped. Otherwise all of them are
    // printed in the order they came, followed by the fatal text.
    if (!lines.isEmpty())
        return lines;
    for (const HeldMessage& message : std::as_const(*heldMessages))
        lines += u"zelmo: "_s + message.text + u'\n';
    return lines + u"zelmo: "_s + fatalText.trimmed() + u'\n';
}

// Installed while QApplication is being constructed. Messages of every type but fatal are stored
// silently, to be explained on failure or replayed by release().
void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        print(stderr, startFailureLines(text));
        // Qt aborts the process when a handler returns from a fatal message; leaving here gives
        // the documented status 1 instead. No destructors run, and print has already flushed
        // stderr.
        std::_Exit(1);
    }
    heldMessages->append({type, QByteArray(context.category), text});
}

} // namespace

// The command line's platform goes before QT_QPA_PLATFORM, and that before the session's default.
// Qt tries the names of a list in turn, so one usable name is enough: "wayland;xcb" passes with
// just DISPLAY set.
bool displayAvailable(const QString& platform, const EnvironmentLookup& environment)
{
    QString names = platform.isEmpty() ? environment("QT_QPA_PLATFORM") : platform;
    if (names.isEmpty()) {
        // Qt's default on Linux: xcb, or wayland when the session says it is one.
        names = environment("XDG_SESSION_TYPE") == u"wayland" ? u"wayland;xcb"_s : u"xcb"_s;
    }
    const QStringList candidates = names.split(u';', Qt::SkipEmptyParts);
    // A value such as ";" names no platform; the decision is left to Qt.
    if (candidates.isEmpty())
        return true;
    for (const QString& name : candidates) {
        if (platformFindsDisplay(name, environment))
            return true;
    }
    return false;
}

// True when the user has chosen no platform, DISPLAY is empty and a Wayland display is found. If
// the session type is not "wayland" either, the default would be xcb, which could not start.
bool waylandInstead(const QString& platform, const EnvironmentLookup& environment)
{
    return platform.isEmpty() && environment("QT_QPA_PLATFORM").isEmpty() &&
           environment("DISPLAY").isEmpty() && waylandDisplayAvailable(environment);
}

// Returns the exit status when the program should end, or nullopt to go on. It must run before
// QApplication is constructed, which reads the QT_QPA_PLATFORM that may be set here. argv is left
// unchanged, so Qt can still take its own options from it.
std::optional<int> handleCommandLine(int argc, char* argv[])
{
    QCommandLineParser parser;
    // Makes "-platform" one option instead of eight bundled letters. It would also make "-hv" an
    // option called "hv", hence the splitting before the parse.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        u"Zelmo: drills on the Hungarian verb and the direct object, for learners of Hungarian."_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Shows this help and exits."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s},
                                     u"Shows the version of Zelmo and exits."_s);
    parser.addOption(help);
    parser.addOption(version);
    // The value name makes the parser consume the next argument, so "-style NAME" leaves no
    // positional argument behind to be refused.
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

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!parser.parse(splitShortOptionBundles(arguments)) ||
        !parser.positionalArguments().isEmpty()) {
        // An empty error text means the parse succeeded and a positional argument was the trouble,
        // so constFirst() has an element to return.
        const QString error =
            parser.errorText().isEmpty()
                ? u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().constFirst())
                : parser.errorText();
        print(stderr, u"zelmo: "_s + error + u"\n\n"_s + helpText(parser));
        return 2;
    }
    // Help is tested first, so "-hv" prints the help and not the version.
    if (parser.isSet(help))
        return printResult(u"help"_s, helpText(parser));
    if (parser.isSet(version))
        return printResult(u"version"_s, u"zelmo "_s + QLatin1StringView(ZELMO_VERSION) + u'\n');
    const QString platform = parser.value(u"platform"_s);
    // Must come before displayAvailable, which reads the variable again: it then checks for
    // Wayland, where the xcb default would fail on the empty DISPLAY and end the program with
    // status 1.
    if (waylandInstead(platform, systemEnvironment))
        qputenv("QT_QPA_PLATFORM", "wayland");
    if (!displayAvailable(platform, systemEnvironment)) {
        print(stderr, noDisplayLine + u'\n');
        return 1;
    }
    return std::nullopt;
}

// QApplication is to be constructed between this and release(). The list is created before the
// handler is installed, since the handler appends to it without a check.
PlatformStartGuard::PlatformStartGuard()
{
    heldMessages = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdStartMessage);
}

void PlatformStartGuard::release()
{
    // Makes a second call harmless, as the pointer is cleared below.
    if (!heldMessages)
        return;
    // The previous handler goes back first; otherwise each replayed message would be appended to
    // the very list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(*heldMessages)) {
        // Only the category was kept from the original context, so file, line and function are
        // passed as unknown.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

} // namespace zelmo
