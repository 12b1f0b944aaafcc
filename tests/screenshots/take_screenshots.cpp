// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the pictures of the four exercises for the README and the AppStream metadata: each
// window of the program opened as the menu opens it, an item or two worked through real key
// presses, the legend shown, then the window with its frame grabbed from the screen. Runs in a
// desktop session (scripts/screenshots starts one); message boxes go to a recorder, so that
// none can block. Writes exercise1.png .. exercise4.png into the folder given, in the interface
// language named after it (English by default).
#include "accent_keys.h"
#include "d1_window.h"
#include "d4_window.h"
#include "fixed_draws.h"
#include "gap_window_driver.h"
#include "interface_language.h"
#include "textbox.h"
#include "window_test.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>

#include <cstdio>

using namespace zelmo;
using zelmo::conjugation::D1Window;
using zelmo::direct_object::D4Window;
using namespace zelmo::gap_text;
using namespace zelmo::testing;

namespace {

QDir output;
bool failed = false;

void click(QWidget* window, const char* button)
{
    auto* found = control<QPushButton>(window, QLatin1String(button));
    if (!found) {
        std::fprintf(stderr, "take_screenshots: no button %s\n", button);
        failed = true;
        return;
    }
    QTest::mouseClick(found, Qt::LeftButton);
    settle();
}

void typeAnswer(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), keysFor(text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
}

// The window with the frame the window manager gave it, as the screen shows it.
void grab(QWidget* window, const QString& file)
{
    QTest::qWait(700); // the window manager's frame and the last paint
    settle();
    const QRect frame = window->frameGeometry();
    const QPixmap picture =
        window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (picture.isNull() || !picture.save(output.filePath(file))) {
        std::fprintf(stderr, "take_screenshots: could not write %s\n", qPrintable(file));
        failed = true;
        return;
    }
    std::printf("take_screenshots: wrote %s\n", qPrintable(output.filePath(file)));
}

// Exercise 1 in its extended run, the counters shown: three verbs right at the first try, one
// right after a wrong try, the next verb waiting.
void exercise1()
{
    auto* window = qobject_cast<D1Window*>(openWindow(QStringLiteral("d1")));
    click(window, "Command9"); // Plus
    click(window, "Command1"); // Start
    auto* answer = control<TextBox>(window, QStringLiteral("Text1"));
    for (int item = 0; item < 4; ++item) {
        if (item == 3)
            typeAnswer(QStringLiteral("x"));
        QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
        typeAnswer(window->run().drill().solution());
    }
    click(window, "Command11"); // Char
    grab(window, QStringLiteral("exercise1.png"));
    resetWindows();
}

// Exercises 2 and 3: the first gaps filled for a subject other than the first, the focus in the
// next one.
void gapExercise(const QString& name, const QString& subject, int gapsFilled, const QString& file)
{
    GapDriver driver(name);
    driver.choose(subject);
    driver.start();
    for (int gap = 0; gap < gapsFilled; ++gap)
        driver.answerFocused();
    driver.click(QStringLiteral("Command10")); // Char
    grab(driver.window, file);
    resetWindows();
}

// Exercise 4: two sentences of the base set answered, the third asked.
void exercise4()
{
    auto* window = qobject_cast<D4Window*>(openWindow(QStringLiteral("d4")));
    click(window, "Command1"); // Start
    for (int item = 0; item < 2; ++item)
        typeAnswer(direct_object::items[std::size_t(window->run().itemIndex())].key.toString());
    click(window, "Command9"); // Char
    grab(window, QStringLiteral("exercise4.png"));
    resetWindows();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: take_screenshots OUTPUT_FOLDER [LANGUAGE]\n");
        return 2;
    }
    output.setPath(QString::fromLocal8Bit(argv[1]));
    InterfaceLanguage language; // English, the source, unless another is named
    if (argc == 3)
        language.use(QString::fromLocal8Bit(argv[2]));
    RecordingMessages messages;
    const FixedDraws draws({0.62, 0.17, 0.83, 0.41, 0.05, 0.56, 0.29, 0.74, 0.93, 0.38});
    prepareWindowTests();
    exercise1();
    gapExercise(QStringLiteral("d2"), QStringLiteral("ti"), 3, QStringLiteral("exercise2.png"));
    gapExercise(QStringLiteral("d3"), QStringLiteral("Laci és én"), 4,
                QStringLiteral("exercise3.png"));
    exercise4();
    return failed ? 1 : 0;
}
