// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace zelmo {
namespace {

using namespace Qt::StringLiterals;

const QString source = u"en"_s;
// Where the build puts the compiled catalogues, zelmo_<code>.qm, among the program's resources.
const QString catalogueFolder = u":/i18n"_s;
const QString cataloguePrefix = u"zelmo_"_s;

QString languageOf(const QString& name)
{
    return QLocale::languageToCode(QLocale(name).language());
}

} // namespace

QStringList interfaceLanguages()
{
    QStringList codes{source};
    const QStringList catalogues =
        QDir(catalogueFolder).entryList({cataloguePrefix + u"*.qm"_s}, QDir::Files);
    for (const QString& file : catalogues)
        codes << file.mid(cataloguePrefix.size()).chopped(3);
    codes.sort();
    codes.removeDuplicates();
    return codes;
}

QString languageFor(const QStringList& preferred)
{
    const QStringList spoken = interfaceLanguages();
    for (const QString& name : preferred) {
        // "C" and "POSIX" name no language; QLocale reads them as English.
        const QString code = languageOf(name);
        if (spoken.contains(code))
            return code;
    }
    return source;
}

InterfaceLanguage::InterfaceLanguage() = default;
InterfaceLanguage::InterfaceLanguage(const QString& qtCatalogues)
    : qtCatalogues_(qtCatalogues)
{
}
InterfaceLanguage::~InterfaceLanguage() = default;

void InterfaceLanguage::use(const QString& language)
{
    own_.reset();
    qt_.reset();
    language_ = language;
    QLocale::setDefault(QLocale(language));
    if (language == source)
        return;
    own_ = std::make_unique<QTranslator>();
    if (!own_->load(catalogueFolder + u'/' + cataloguePrefix + language + u".qm"_s))
        own_.reset();
    // Qt's catalogues may be missing (a system without Debian's qt6-translations-l10n); the
    // words of Qt's that the program shows are in Zelmo's own. The folder is asked for only now,
    // once the application object exists and Qt has read its configuration.
    const QString qtFolder = qtCatalogues_.isEmpty()
                                 ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                 : qtCatalogues_;
    qt_ = std::make_unique<QTranslator>();
    if (!qt_->load(u"qtbase_"_s + language, qtFolder))
        qt_.reset();
    install();
}

void InterfaceLanguage::install()
{
    for (QTranslator* translator : {qt_.get(), own_.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
}

} // namespace zelmo
