// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt internal: Qt's English texts by class; rows without Qt's catalogues fail on those they read.
// The words of Qt's own that the program shows: the headings and errors of the command line's
// help, the context menu of a text box with the keys of its shortcuts, and the OK of a message
// box. Zelmo's catalogues carry them under Qt's own contexts, where Qt looks them up, so that they
// are in the interface language whether Qt's catalogues (Debian's qt6-translations-l10n) are
// installed or not; where both have a word, Zelmo's, installed last, is the one shown. The table
// is never read: it is here for lupdate, which takes each word into the catalogues.
#include <QtGlobal>

namespace {

struct QtWord {
    const char* context;
    const char* source;
};

[[maybe_unused]] constexpr QtWord qtWords[] = {
    //: The first line of --help: %1 is the program and "[options]", as "zelmo [options]".
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1")},
    //: After the program's name in the first line of --help: it takes options.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "[options]")},
    //: The heading of the list of options in --help.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Options:")},
    //: On the terminal, after "zelmo: "; %1 is the option as typed, without its dashes.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'.")},
    //: On the terminal, after "zelmo: "; %1 lists the options, without their dashes.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1.")},
    //: On the terminal, after "zelmo: "; %1 is the option that lacks its value, as typed, with
    //: its dashes ("--language").
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'.")},
    //: On the terminal, after "zelmo: "; %1 is an option that takes no value but was given one,
    //: as typed before its "=", with its dashes ("--help" of "--help=yes").
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'.")},
    //: Item of the context menu of a text box. Keep an access key (&), not on g, j, p, q or y.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo")},
    //: Item of the context menu of a text box. Keep an access key (&), not on g, j, p, q or y.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo")},
    //: Item of the context menu of a text box. Keep an access key (&), not on g, j, p, q or y.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t")},
    //: Item of the context menu of a text box. Keep an access key (&), not on g, j, p, q or y.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy")},
    //: Item of the context menu of a text box that shows a link. Keep an access key (&), not on
    //: g, j, p, q or y.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location")},
    //: Item of the context menu of a text box. Keep an access key (&), not on g, j, p, q or y.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste")},
    //: Item of the context menu of a text box: deletes the selected text.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete")},
    //: Item of the context menu of a text box.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All")},
    //: The Control key in the shortcuts of the context menu of a text box, as in "Ctrl+Z": the
    //: name on the keyboards of the language.
    {"QShortcut", QT_TRANSLATE_NOOP("QShortcut", "Ctrl")},
    //: The Shift key in the shortcuts of the context menu of a text box, as in "Ctrl+Shift+Z":
    //: the name on the keyboards of the language.
    {"QShortcut", QT_TRANSLATE_NOOP("QShortcut", "Shift")},
    //: The button that closes a message box.
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
    //: The button that closes a message box on a GNOME desktop. Keep an access key (&), not on
    //: g, j, p, q or y.
    {"QGnomeTheme", QT_TRANSLATE_NOOP("QGnomeTheme", "&OK")},
};

} // namespace
