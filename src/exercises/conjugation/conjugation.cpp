// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conjugation.h"

namespace zelmo::conjugation {
namespace {

int digitAt(const QString& code, int digit)
{
    const qsizetype index = digit - 1;
    return index < code.size() ? code.at(index).digitValue() : -1;
}

// The verb's first `kept` characters followed by its last `tail` characters; the verb whole
// when nothing of its beginning would be left.
QString cut(const QString& verb, qsizetype kept, qsizetype tail)
{
    if (kept < 1)
        return verb;
    return verb.left(kept) + verb.right(tail);
}

// The consonant that takes the place of j at the start of a suffix; empty for a class no rule
// knows, and then the persons concerned get no suffix.
struct Consonant {
    QString letters;
    bool known;
};

Consonant jConsonant(int jClass)
{
    switch (jClass) {
    case 0:
    case 5:
    case 6:
        return {QStringLiteral("j"), true};
    case 1:
        return {QStringLiteral("s"), true};
    case 2:
        return {QStringLiteral("sz"), true};
    case 3:
        return {QStringLiteral("z"), true};
    default:
        return {QString(), false};
    }
}

} // namespace

void Conjugation::code2(const QString& code)
{
    vowelClass_ = digitAt(code, 1);
    digit2_ = digitAt(code, 2);
    jClass_ = digitAt(code, 3);
    dropVowel_ = digitAt(code, 4);
    digit5_ = digitAt(code, 5);
    stemCut_ = digitAt(code, 6);
}

void Conjugation::csere(const QString& verb) { cutStem_ = cut(verb, verb.size() - 2, 1); }
void Conjugation::csere2(const QString& verb) { cutStem_ = cut(verb, verb.size() - 2, 0); }
void Conjugation::csere3(const QString& verb) { cutStem_ = cut(verb, verb.size() - 1, 0); }
void Conjugation::csere4(const QString& verb) { cutStem_ = cut(verb, verb.size() - 3, 0); }

void Conjugation::tovek(const QString& verb, int person)
{
    stem_ = verb;
    if (dropVowel_ == 1) {
        // üdvözöl: üdvözlöm, üdvözli ... but üdvözöljük
        csere(verb);
        if (person != 4)
            stem_ = cutStem_;
    } else if (stemCut_ == 1) {
        // hisz: only mi loses the last letter, and sz doubles: hisszük
        csere3(verb);
        if (person == 4)
            stem_ = cutStem_;
    } else if (stemCut_ == 3) {
        // the -ik verbs: játszik gives játsz-om but játs-sza; eszik esz-em but es-szük
        csere4(verb);
        if (vowelClass_ == 0) {
            if (person == 1 || person == 2)
                csere2(verb);
            stem_ = cutStem_;
        } else if (vowelClass_ == 1) {
            if (person != 4)
                csere2(verb);
            stem_ = cutStem_;
        }
    }
}

void Conjugation::ragok()
{
    const Consonant j = jConsonant(jClass_);
    const auto withJ = [&j](const char16_t* rest) {
        return j.known ? j.letters + QString::fromUtf16(rest) : QString();
    };
    switch (vowelClass_) {
    case 0:
        suffixes_ = {QStringLiteral("om"), QStringLiteral("od"), withJ(u"a"),
                     withJ(u"uk"),         withJ(u"átok"),       withJ(u"ák")};
        break;
    case 1:
        suffixes_ = {QStringLiteral("em"), QStringLiteral("ed"),   QStringLiteral("i"),
                     withJ(u"ük"),         QStringLiteral("itek"), QStringLiteral("ik")};
        break;
    case 2:
        suffixes_ = {QStringLiteral("öm"), QStringLiteral("öd"),   QStringLiteral("i"),
                     withJ(u"ük"),         QStringLiteral("itek"), QStringLiteral("ik")};
        break;
    default:
        suffixes_ = {};
        break;
    }
}

void Conjugation::alap2(int person)
{
    suffix_ =
        person >= 1 && person <= 6 ? suffixes_[static_cast<std::size_t>(person - 1)] : QString();
    solution_ = stem_ + suffix_;
}

QString conjugate(const QString& verb, const QString& code, int person)
{
    Conjugation engine;
    engine.code2(code);
    engine.tovek(verb, person);
    engine.ragok();
    engine.alap2(person);
    return engine.solution();
}

} // namespace zelmo::conjugation
