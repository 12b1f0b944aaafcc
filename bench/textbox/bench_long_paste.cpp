// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a text box takes to take a very long paste and a key typed after it, for the text
// shapes a learner can paste: one unbroken word, words, and spaces.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_long_paste [characters]
#include "shell/toolkit/form.h"
#include "shell/toolkit/textbox.h"
#include "shell/toolkit/units.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

using namespace zelmo;

namespace {

double millisecondsFor(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    const int length = argc > 1 ? std::atoi(argv[1]) : 100000;
    struct Shape {
        const char* name;
        QString text;
    };
    const Shape shapes[] = {
        {"one word", QString(length, QLatin1Char('x'))},
        {"words", QStringLiteral("alma ").repeated(length / 5)},
        {"spaces", QString(length, QLatin1Char(' '))},
    };
    std::printf("%-10s %10s %12s %12s\n", "paste", "chars", "paste ms", "key ms");
    for (const Shape& shape : shapes) {
        Form window(QStringLiteral("bench"), {.widthTwips = 4000, .heightTwips = 2000});
        // A gap of the gap texts: narrow, centred, several lines.
        auto* box =
            new TextBox(window.client(), QStringLiteral("Text1"), twips(120, 120, 1455, 435),
                        historicFont(QStringLiteral("Times New Roman"), 12));
        box->setTextAlignment(Qt::AlignHCenter);
        window.showWindow();
        box->setFocus();
        QApplication::clipboard()->setText(shape.text);
        const double paste =
            millisecondsFor([box] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); });
        const double key = millisecondsFor([box] { QTest::keyClick(box, Qt::Key_A); });
        std::printf("%-10s %10lld %12.1f %12.1f\n", shape.name,
                    static_cast<long long>(box->text().size()), paste, key);
    }
    return 0;
}
