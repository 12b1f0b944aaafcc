// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every form the engine makes from the two banks is a word of Debian's Hungarian dictionary, so
// a wrong rule or a misspelt verb in a bank shows up here.
#include "conjugation.h"
#include "hungarian_dictionary.h"
#include "verb_bank.h"

#include <QTest>

using namespace zelmo::conjugation;
using zelmo::testing::HungarianDictionary;

namespace {

template <std::size_t N> void addBank(const char* bankName, const std::array<BankVerb, N>& bank)
{
    for (std::size_t position = 0; position < N; ++position) {
        const QString verb = QString::fromUtf16(bank[position].verb);
        const QString code = QString::fromUtf16(bank[position].code);
        for (int person = firstPerson; person <= lastPerson; ++person) {
            const QString form = conjugate(verb, code, person);
            const QByteArray name =
                QByteArray(bankName) + ' ' + QByteArray::number(position) + ' ' + form.toUtf8();
            QTest::newRow(name.constData()) << verb << form;
        }
    }
}

} // namespace

class ConjugationDictionaryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(dictionary.loaded(), qPrintable(dictionary.path())); }

    // The dictionary tells a word from a near miss, so that its yes below means something.
    void dictionaryRejectsWrongForms()
    {
        QVERIFY(dictionary.isWord(QStringLiteral("olvassa")));
        QVERIFY(!dictionary.isWord(QStringLiteral("olvasja")));
        QVERIFY(!dictionary.isWord(QStringLiteral("tanuljük")));
        QVERIFY(!dictionary.isWord(QStringLiteral("hozja")));
        QVERIFY(!dictionary.isWord(QStringLiteral("keresjük")));
        QVERIFY(!dictionary.isWord(QStringLiteral("főzom")));
    }

    void everyFormIsAWord_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("form");
        addBank("standard", standardVerbs);
        addBank("extended", extendedVerbs);
    }
    void everyFormIsAWord()
    {
        QFETCH(QString, verb);
        QFETCH(QString, form);
        QVERIFY2(dictionary.isWord(verb), qPrintable(verb));
        QVERIFY2(dictionary.isWord(form), qPrintable(form));
    }

private:
    HungarianDictionary dictionary;
};

QTEST_GUILESS_MAIN(ConjugationDictionaryTest)
#include "test_conjugation_dictionary.moc"
