// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "interface_language.h"

#include <QString>

#include <functional>
#include <optional>

// What the program does with its command line before the application object exists, so that
// --help, --version and a wrong option work without a display, and a missing display ends the
// program with a clear line instead of Qt's abort.
namespace zelmo {

// Reads one environment variable; empty when it is not set.
using EnvironmentLookup = std::function<QString(const char* name)>;

// Whether the platform Qt will pick can find its display: X11 (xcb) needs DISPLAY, Wayland needs
// WAYLAND_DISPLAY or the default socket wayland-0 in XDG_RUNTIME_DIR; every other platform
// (offscreen, minimal, eglfs...) needs nothing. `platform` is the -platform option's value, or
// empty when none was given, when QT_QPA_PLATFORM or Qt's own default decides. A list of
// platforms ("wayland;xcb") needs one of them.
bool displayAvailable(const QString& platform, const EnvironmentLookup& environment);

// Whether the program should ask Qt for Wayland itself: no platform is named (neither -platform
// nor QT_QPA_PLATFORM), there is no X11 display, but there is a Wayland one. Qt's default, X11,
// would find no display there.
bool waylandInstead(const QString& platform, const EnvironmentLookup& environment);

// Parses the command line: chooses the interface language (--language CODE, or the system's
// languages) and installs it, then prints the help, the version, or an error line and the usage,
// or the no-display line, and returns the exit status (0, 0, 2, 1; 1 as well when the help or the
// version cannot be written; 2 for a language Zelmo does not have); nullopt when the program
// should start. Qt's standard options (-platform, -style, ...) are accepted and left in argv for
// Qt; the program's own short options may be bundled (-hv). Needs an application object, which
// may be a QCoreApplication made for the command line alone.
std::optional<int> handleCommandLine(int argc, char* argv[], InterfaceLanguage& language);

// Created just before the QApplication (while the command line's application object, if any,
// still speaks the interface language) and released just after it: should the platform plugin
// fail after all, the program names the cause in a line (a display that no server answers, a
// plugin that does not exist, with the ones that do) and ends with status 1 instead of aborting.
// Messages Qt writes meanwhile are held back and passed on at release.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard() { release(); }
    void release();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

// The start of the program up to its application object, as every entry point takes it: the
// command line read in the interface language by an application object of its own before any
// display is opened, then the platform guarded while the QApplication is made.
class ProgramStart {
public:
    // Reads the command line (handleCommandLine); the exit status when the program ends there.
    std::optional<int> readCommandLine(int argc, char* argv[]);
    // Once the QApplication exists: the guard released, the interface language installed in it;
    // status 1 with a line on stderr when there is no font to draw the texts in. Before the
    // application, a start without a session bus is told not to wait for one to be launched.
    std::optional<int> applicationMade();

private:
    InterfaceLanguage language_;
    std::optional<PlatformStartGuard> guard_;
};

} // namespace zelmo
