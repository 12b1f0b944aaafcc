// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>

// The conjugation engine: from a verb, its code and a person it forms the one answer the drill
// accepts, the stem for that person followed by the person's definite-conjugation suffix. Its
// four steps run in this order for every item: code2 reads the code, tovek works out the stem
// (cutting it with csere, csere2, csere3 or csere4), ragok fills the row of suffixes, alap2 picks
// the person's suffix and forms the solution.
namespace zelmo::conjugation {

class Conjugation {
public:
    // code2: digits 1, 3, 4 and 6 of the code; digits 2 and 5 are read too, no rule uses them.
    // A character that is no digit reads as -1, a value no rule knows.
    void code2(const QString& code);

    // The cuts, each from the whole verb into cutStem. A cut that would leave nothing of the
    // verb's beginning leaves the verb whole.
    void csere(const QString& verb);  // without its second-to-last character: üdvözöl, üdvözl
    void csere2(const QString& verb); // without its last two characters
    void csere3(const QString& verb); // without its last character
    void csere4(const QString& verb); // without its last three characters

    // tovek: the stem for the person (1 én ... 6 ők).
    void tovek(const QString& verb, int person);
    // ragok: the six suffixes for the vowel class and the j class; a class no rule knows gives
    // the persons concerned no suffix.
    void ragok();
    // alap2: the person's suffix and the solution, stem followed by suffix.
    void alap2(int person);

    // What the steps have worked out, as the next step and the drill read it.
    int vowelClass() const { return vowelClass_; } // 0 back, 1 front unrounded, 2 front rounded
    int digit2() const { return digit2_; }
    // What stands for the j of -ja, -juk, -játok, -ják, -jük: 0, 5, 6 j; 1 s; 2 sz; 3 z.
    int jClass() const { return jClass_; }
    int dropVowel() const
    {
        return dropVowel_;
    } // 1: the stem loses its second-to-last letter, except for mi
    int digit5() const { return digit5_; }
    // 1: mi loses the last letter; 3: the stem loses its last three or two letters.
    int stemCut() const { return stemCut_; }
    const QString& cutStem() const { return cutStem_; }
    const QString& stem() const { return stem_; }
    const std::array<QString, 6>& suffixes() const { return suffixes_; } // suffix1 ... suffix6
    const QString& suffix() const { return suffix_; }
    const QString& solution() const { return solution_; }

private:
    int vowelClass_ = 0;
    int digit2_ = 0;
    int jClass_ = 0;
    int dropVowel_ = 0;
    int digit5_ = 0;
    int stemCut_ = 0;
    QString cutStem_;
    QString stem_;
    std::array<QString, 6> suffixes_;
    QString suffix_;
    QString solution_;
};

// The four steps in order: the form of the verb with that code for the person.
QString conjugate(const QString& verb, const QString& code, int person);

} // namespace zelmo::conjugation
