// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hungarian_dictionary.h"

#include <QFile>
#include <QRegularExpression>
#include <hunspell/hunspell.hxx>

namespace zelmo::testing {
namespace {

// Looks words up with Hunspell in a dictionary installed at a fixed system path, and splits texts
// into the words to look up.
const QString dictionaryBase = QStringLiteral("/usr/share/hunspell/hu_HU");

} // namespace

HungarianDictionary::HungarianDictionary()
{
    const QString aff = dictionaryBase + QStringLiteral(".aff");
    const QString dic = dictionaryBase + QStringLiteral(".dic");
    // Without both files speller_ stays null, so loaded() is false and isWord() rejects every
    // word.
    if (QFile::exists(aff) && QFile::exists(dic))
        speller_ = std::make_unique<Hunspell>(aff.toLocal8Bit().constData(),
                                              dic.toLocal8Bit().constData());
}

// Defined here, where Hunspell is a complete type, because unique_ptr needs one to delete it.
HungarianDictionary::~HungarianDictionary() = default;

QString HungarianDictionary::path() const { return dictionaryBase; }

bool HungarianDictionary::isWord(const QString& word) const
{
    // The dictionary is in UTF-8.
    return speller_ && speller_->spell(word.toStdString());
}

QStringList HungarianDictionary::wordsOf(const QString& text)
{
    // For example, "Jó, 2 alma-fa" gives "Jó", "alma" and "fa".
    static const QRegularExpression letters(QStringLiteral("\\p{L}+"));
    QStringList words;
    for (auto match = letters.globalMatch(text); match.hasNext();)
        words << match.next().captured();
    return words;
}

} // namespace zelmo::testing
