// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a key costs in an answer box beside a bare QTextEdit of the same size, font and text: at a
// usual answer length and in a full box. Each round types a letter and takes it back with
// Backspace, so the text keeps its length; the rounds alternate between the two boxes and the
// figure is the median per key, in microseconds.
//
// Usage: bench_keys [characters...]   (30 and 1000 by default; one line per length)
#include "form.h"
#include "textbox.h"
#include "units.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zelmo;

namespace {

constexpr int keysPerRound = 40;
constexpr int rounds = 15;

// Words of the length of Hungarian answers, up to `length` characters less one, so that the box
// takes one more.
QString textOf(int length)
{
    const QString words = QStringLiteral("látom azt a széket ");
    QString text;
    while (text.size() < length - 1)
        text += words;
    text.truncate(length - 1);
    return text;
}

double microsecondsPerKey(QTextEdit* box)
{
    QElapsedTimer timer;
    timer.start();
    for (int key = 0; key < keysPerRound / 2; ++key) {
        QTest::keyClick(box, Qt::Key_A);
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / 1e3 / keysPerRound;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    std::vector<int> lengths;
    for (int arg = 1; arg < argc; ++arg)
        lengths.push_back(std::atoi(argv[arg]));
    if (lengths.empty())
        lengths = {30, 1000};

    // The answer box of exercise 1 and its bare counterpart, each in a window of its own.
    const QRect place = twips(120, 120, 4455, 1215);
    const QFont font = historicFont(QStringLiteral("Times New Roman"), 12);
    Form window(QStringLiteral("bench"), {.widthTwips = 4800, .heightTwips = 1800});
    auto* box = new TextBox(window.client(), QStringLiteral("Text1"), place, font);
    box->onKeyPress([](char16_t&) {});
    box->onChange([] {});
    window.showWindow();
    QWidget bareWindow;
    bareWindow.resize(window.size());
    auto* bare = new QTextEdit(&bareWindow);
    bare->setGeometry(place);
    bare->setFont(font);
    bare->setAcceptRichText(false);
    bare->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    bare->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bareWindow.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&bareWindow))
        return 1;

    std::printf("%8s %12s %12s %7s\n", "chars", "zelmo us", "bare us", "ratio");
    for (const int length : lengths) {
        const QString text = textOf(length);
        box->setText(text);
        box->moveCaretToEnd();
        bare->setPlainText(text);
        bare->moveCursor(QTextCursor::End);
        std::vector<double> zelmo;
        std::vector<double> plain;
        for (int round = 0; round < rounds; ++round) {
            window.activateWindow();
            box->setFocus();
            zelmo.push_back(microsecondsPerKey(box));
            bareWindow.activateWindow();
            bare->setFocus();
            plain.push_back(microsecondsPerKey(bare));
        }
        const double a = median(zelmo);
        const double b = median(plain);
        std::printf("%8d %12.1f %12.1f %7.2f\n", length, a, b, a / b);
    }
    return 0;
}
