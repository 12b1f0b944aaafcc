// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accent_keys.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace zelmo {

void mapAccentKey(char16_t& keyAscii)
{
    const char16_t typed = keyAscii;
    for (const AccentKey& key : accentKeys) {
        if (typed == key.typed) {
            keyAscii = key.letter;
            return;
        }
    }
}

namespace {

// The lower-case letters of the mapping in the order of the Hungarian alphabet: by the plain
// vowel, then acute before diaeresis before double acute (á, ö, ő), which is also the order of
// the combining marks they decompose into.
std::vector<AccentKey> smallLettersInOrder(const std::array<AccentKey, 18>& keys)
{
    std::vector<AccentKey> small;
    std::copy_if(keys.begin(), keys.end(), std::back_inserter(small),
                 [](const AccentKey& key) { return QChar::isLower(key.letter); });
    const auto decomposed = [](const AccentKey& key) {
        return QString(QChar(key.letter)).normalized(QString::NormalizationForm_D);
    };
    std::stable_sort(small.begin(), small.end(), [&](const AccentKey& a, const AccentKey& b) {
        return decomposed(a) < decomposed(b);
    });
    return small;
}

// The keys of the lower-case letters as a keyboard's user calls them.
struct KeyName {
    char16_t typed;
    const char* name;
};
constexpr std::array<KeyName, 9> keyNames{{
    //: The name of the key ' in the spoken legend, as in "á: apostrophe key".
    {u'\'', QT_TRANSLATE_NOOP("Legend", "apostrophe")},
    //: The name of the key ; in the spoken legend, as in "é: semicolon key".
    {u';', QT_TRANSLATE_NOOP("Legend", "semicolon")},
    //: The name of the key ` in the spoken legend, as in "í: grave accent key".
    {u'`', QT_TRANSLATE_NOOP("Legend", "grave accent")},
    //: The name of the key \ in the spoken legend, as in "ű: backslash key".
    {u'\\', QT_TRANSLATE_NOOP("Legend", "backslash")},
    //: The name of the key [ in the spoken legend, as in "ő: left bracket key".
    {u'[', QT_TRANSLATE_NOOP("Legend", "left bracket")},
    //: The name of the key - in the spoken legend, as in "ü: hyphen key".
    {u'-', QT_TRANSLATE_NOOP("Legend", "hyphen")},
    //: The name of the key 0 in the spoken legend, as in "ö: zero key".
    {u'0', QT_TRANSLATE_NOOP("Legend", "zero")},
    //: The name of the key ] in the spoken legend, as in "ú: right bracket key".
    {u']', QT_TRANSLATE_NOOP("Legend", "right bracket")},
    //: The name of the key = in the spoken legend, as in "ó: equals key".
    {u'=', QT_TRANSLATE_NOOP("Legend", "equals")},
}};

QString keyName(char16_t typed)
{
    for (const KeyName& key : keyNames)
        if (key.typed == typed)
            return QCoreApplication::translate("Legend", key.name);
    return QString(QChar(typed));
}

} // namespace

QString legendOf(const std::array<AccentKey, 18>& keys)
{
    // "á  ( ' );  é ( ; );  …": two spaces after the first letter, one after the others.
    QStringList entries;
    for (const AccentKey& key : smallLettersInOrder(keys))
        entries << QStringLiteral("%1%2( %3 )")
                       .arg(QChar(key.letter),
                            entries.isEmpty() ? QStringLiteral("  ") : QStringLiteral(" "),
                            QChar(key.typed));
    return entries.join(QStringLiteral(";  "));
}

QString spokenLegendOf(const std::array<AccentKey, 18>& keys)
{
    QString spoken;
    for (const AccentKey& key : smallLettersInOrder(keys)) {
        //: The legend as a screen reader says it, one sentence for each letter: %1 is the
        //: letter, %2 the name of the key that types it ("á, apostrophe key.").
        const QString entry = QCoreApplication::translate("Legend", "%1, %2 key.")
                                  .arg(QChar(key.letter), keyName(key.typed));
        spoken += spoken.isEmpty() ? entry : QLatin1Char(' ') + entry;
    }
    return spoken;
}

} // namespace zelmo
