// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;

// Debian's Hungarian dictionary (hunspell-hu), read through libhunspell.
namespace zelmo::testing {

class HungarianDictionary {
public:
    HungarianDictionary();
    ~HungarianDictionary();

    bool loaded() const { return speller_ != nullptr; }
    QString path() const;
    bool isWord(const QString& word) const;

    // The words of a text: runs of letters, with the punctuation and digits around them dropped.
    static QStringList wordsOf(const QString& text);

private:
    std::unique_ptr<Hunspell> speller_;
};

} // namespace zelmo::testing
