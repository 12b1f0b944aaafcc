// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"
#include "i18n/interface_language.h"
#include "program.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    zelmo::InterfaceLanguage language;
    std::optional<zelmo::PlatformStartGuard> guard;
    {
        // The command line is read, in the interface language, before any display is opened.
        QCoreApplication commandLine(argc, argv);
        if (const auto status = zelmo::handleCommandLine(argc, argv, language))
            return *status;
        guard.emplace();
    }
    QApplication app(argc, argv);
    guard->release();
    language.install();
    zelmo::prepareApplication();
    zelmo::startProgram();
    return QApplication::exec();
}
