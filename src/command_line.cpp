// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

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

const QString noDisplayLine =
    u"zelmo: no display found: run Zelmo in a graphical session, or set DISPLAY for X11, "
    u"or WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland for Wayland"_s;

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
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
    // Without an application object Qt cannot know the program's name for the usage line.
    QString text = parser.helpText();
    text.replace(u"<executable_name>"_s, u"zelmo"_s);
    return text + uR"(
Qt's standard options work as well, for instance -platform NAME (xcb, wayland, offscreen),
-style NAME, -stylesheet FILE, -reverse and, under X11, -display DISPLAY.

Exit status: 0 when the program was ended from its menu or printed the help or the version,
1 when no display could be found, 2 for a wrong option or argument.
)"_s;
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage>* heldMessages = nullptr;
QtMessageHandler previousHandler = nullptr;

void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        print(stderr, noDisplayLine + u'\n');
        std::_Exit(1);
    }
    heldMessages->append({type, QByteArray(context.category), text});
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

std::optional<int> handleCommandLine(int argc, char* argv[])
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        u"Zelmo: drills on the Hungarian verb and the direct object, for learners of Hungarian."_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Shows this help and exits."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s},
                                     u"Shows the version of Zelmo and exits."_s);
    parser.addOption(help);
    parser.addOption(version);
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
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString error =
            parser.errorText().isEmpty()
                ? u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().constFirst())
                : parser.errorText();
        print(stderr, u"zelmo: "_s + error + u"\n\n"_s + helpText(parser));
        return 2;
    }
    if (parser.isSet(help)) {
        print(stdout, helpText(parser));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, u"zelmo "_s + QLatin1StringView(ZELMO_VERSION) + u'\n');
        return 0;
    }
    const QString platform = parser.value(u"platform"_s);
    if (waylandInstead(platform, systemEnvironment))
        qputenv("QT_QPA_PLATFORM", "wayland");
    if (!displayAvailable(platform, systemEnvironment)) {
        print(stderr, noDisplayLine + u'\n');
        return 1;
    }
    return std::nullopt;
}

PlatformStartGuard::PlatformStartGuard()
{
    heldMessages = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdStartMessage);
}

void PlatformStartGuard::release()
{
    if (!heldMessages)
        return;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(*heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

} // namespace zelmo
