// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

// The language of the interface: English, the language the texts are written in, or one of the
// catalogues built into the program. The exercise material is Hungarian in every language.
namespace zelmo {

// The languages the interface speaks, by their codes in alphabetical order: "en" and one for
// each catalogue built in ("de", "hu").
QStringList interfaceLanguages();

// The interface language for a user who prefers these languages, best first, as
// QLocale::uiLanguages gives them ("de-DE", "de", "en-US"): the first that Zelmo speaks, by its
// language alone; English when it speaks none of them.
QString languageFor(const QStringList& preferred);

// Zelmo's catalogue and Qt's own for one language, installed into the application object.
// Zelmo's carries the words of Qt's that the program shows (i18n/qt_words.cpp) and is searched
// first, so those are the same with Qt's catalogues or without them.
class InterfaceLanguage {
public:
    InterfaceLanguage();
    // Looks for Qt's catalogues in `qtCatalogues` instead of Qt's translations folder: a test
    // names an empty one to see the program as it is without them.
    explicit InterfaceLanguage(const QString& qtCatalogues);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // Loads the catalogues of `language`, one of interfaceLanguages(), in place of those loaded
    // before, installs them and makes the language the program's locale. Needs the application
    // object.
    void use(const QString& language);

    // Installs the catalogues loaded into the application object, which may be a newer one than
    // the one `use` installed them in.
    void install();

    QString language() const { return language_; }

private:
    QString language_ = QStringLiteral("en");
    QString qtCatalogues_;             // empty: Qt's translations folder, as Qt names it when asked
    std::unique_ptr<QTranslator> own_; // Zelmo's words
    std::unique_ptr<QTranslator> qt_;  // Qt's, for what Zelmo's does not carry
};

} // namespace zelmo
