// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a text box takes to take a very long paste, and then a key, the key that fills it
// again after a Backspace, a repaint of the caret and a read of its text as an answer check does,
// for the text shapes a learner can paste: one unbroken word, words, spaces, and lines. The same
// for a bare QTextEdit alongside.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_long_paste [characters] [--no-bare] [shape...]
// (10,000,000 characters and every shape by default; --no-bare leaves out the bare QTextEdit,
// which takes minutes with a long unbroken word).
#include "form.h"
#include "messages.h"
#include "textbox.h"
#include "units.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

using namespace zelmo;

namespace {

// The beep of a full box, counted rather than sounded.
class CountingMessages final : public MessageService {
public:
    void message(const QString&, const QString&, MessageStyle, AfterBox) override {}
    void beep() override { ++beeps; }
    int beeps = 0;
};

double millisecondsFor(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Figures {
    qsizetype held = 0;
    double paste = 0;
    double key = 0;
    double lastKey = 0;
    double blink = 0;
    double read = 0;
};

Figures measure(QTextEdit* box, const QString& pasted)
{
    box->setFocus();
    QApplication::clipboard()->setText(pasted);
    Figures figures;
    figures.paste =
        millisecondsFor([box] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); });
    figures.key = millisecondsFor([box] { QTest::keyClick(box, Qt::Key_A); });
    // The dearest key a box takes: the one that fills it again.
    QTest::keyClick(box, Qt::Key_Backspace);
    figures.lastKey = millisecondsFor([box] { QTest::keyClick(box, Qt::Key_A); });
    // What a caret blink costs at most: the whole visible text painted again.
    figures.blink = millisecondsFor([box] { box->viewport()->repaint(); });
    figures.read = millisecondsFor([box, &figures] { figures.held = box->toPlainText().size(); });
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    CountingMessages messages;
    setMessageService(&messages);
    int length = 10000000;
    bool bare = true;
    QStringList chosen;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--no-bare"))
            bare = false;
        else if (argument.toInt() > 0)
            length = argument.toInt();
        else
            chosen << argument;
    }
    struct Shape {
        const char* name;
        QString text;
    };
    const Shape shapes[] = {
        {"one word", QString(length, QLatin1Char('x'))},
        {"words", QStringLiteral("alma ").repeated(length / 5)},
        {"spaces", QString(length, QLatin1Char(' '))},
        {"lines", QStringLiteral("alma\r\n").repeated(length / 6)},
    };
    std::printf("%-10s %-10s %10s %10s %10s %8s %9s %9s %8s\n", "paste", "box", "pasted", "held",
                "paste ms", "key ms", "refill ms", "blink ms", "read ms");
    for (const Shape& shape : shapes) {
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(shape.name)))
            continue;
        for (const bool zelmoBox : {true, false}) {
            if (!zelmoBox && !bare)
                continue;
            Form window(QStringLiteral("bench"), {.widthTwips = 4000, .heightTwips = 2000});
            // A gap of the gap texts: narrow, centred, several lines.
            const QRect place = twips(120, 120, 1455, 435);
            const QFont font = historicFont(QStringLiteral("Times New Roman"), 12);
            QTextEdit* box = nullptr;
            if (zelmoBox) {
                auto* textBox = new TextBox(window.client(), QStringLiteral("Text1"), place, font);
                textBox->onKeyPress([](char16_t& key) { key = key == u'\'' ? u'á' : key; });
                textBox->setTextAlignment(Qt::AlignHCenter);
                box = textBox;
            } else {
                box = new QTextEdit(window.client());
                box->setGeometry(place);
                box->setFont(font);
                box->setAcceptRichText(false);
            }
            window.showWindow();
            const Figures figures = measure(box, shape.text);
            std::printf("%-10s %-10s %10lld %10lld %10.1f %8.2f %9.2f %9.2f %8.2f\n", shape.name,
                        zelmoBox ? "TextBox" : "QTextEdit",
                        static_cast<long long>(shape.text.size()),
                        static_cast<long long>(figures.held), figures.paste, figures.key,
                        figures.lastKey, figures.blink, figures.read);
            std::fflush(stdout);
        }
    }
    std::printf("beeps: %d\n", messages.beeps);
    setMessageService(nullptr);
    return 0;
}
