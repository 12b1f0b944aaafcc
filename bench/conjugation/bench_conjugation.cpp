// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 1 measured without a screen:
//  - every form of both banks (59 verbs, six persons) formed by the engine;
//  - a whole extended run, 38 items answered right at the first attempt, in the drill alone;
//  - the same run through the window d1 on the offscreen platform: the ending typed with the
//    accent keys after the verb, Enter on Next, the log and the counters, up to the end message.
// Run: QT_QPA_PLATFORM=offscreen bench_conjugation [repetitions]
#include "accent_keys.h"
#include "conjugation.h"
#include "d1_texts.h"
#include "d1_window.h"
#include "dispatch.h"
#include "drill.h"
#include "forms.h"
#include "keys.h"
#include "messages.h"
#include "program.h"
#include "shared.h"
#include "textbox.h"
#include "verb_bank.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace zelmo;
using namespace zelmo::conjugation;
using zelmo::testing::keysFor;

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    std::vector<double> micros;

    void add(Clock::duration elapsed)
    {
        micros.push_back(std::chrono::duration<double, std::micro>(elapsed).count());
    }
    void print(const char* what, const char* unit, double perUnit) const
    {
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        double sum = 0;
        for (double value : sorted)
            sum += value;
        const double mean = sum / static_cast<double>(sorted.size());
        std::printf("%-44s runs %5zu  median %10.1f us  mean %10.1f us  min %10.1f us  max %10.1f "
                    "us  (%.3f us per %s)\n",
                    what, sorted.size(), median, mean, sorted.front(), sorted.back(),
                    median / perUnit, unit);
    }
};

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

template <std::size_t N> qsizetype formAll(const std::array<BankVerb, N>& bank)
{
    qsizetype letters = 0;
    for (const BankVerb& entry : bank) {
        const QString verb = QString::fromUtf16(entry.verb);
        const QString code = QString::fromUtf16(entry.code);
        for (int person = firstPerson; person <= lastPerson; ++person)
            letters += conjugate(verb, code, person).size();
    }
    return letters;
}

// A whole extended run of 1a-f in the drill: every item answered right at once.
int drillRun(QString& log)
{
    ConjugationDrill drill;
    drill.usePlusMode();
    drill.start(true);
    log.clear();
    int items = 0;
    while (drill.kovetkezo(0, drill.highestPosition(), true)) {
        if (!drill.contr(QLatin1Char(' ') + drill.solution()))
            return -1;
        log += texts::logEntry(drill.tovabb());
        ++items;
    }
    return items;
}

// The end message is counted, not shown, and closed on the next turn of the event loop.
class CountingMessages final : public MessageService {
public:
    void message(const QString&, const QString&, MessageStyle, AfterBox after) override
    {
        ++boxes;
        QTimer::singleShot(0, std::move(after.then));
    }
    void beep() override { ++beeps; }
    int boxes = 0;
    int beeps = 0;
};

void settle()
{
    QCoreApplication::processEvents();
    flushGotFocus();
}

// The same run through the window: Plus, Start, then the keys of each answer and Enter.
int windowRun(CountingMessages& messages)
{
    auto* window = qobject_cast<D1Window*>(forms().show(QStringLiteral("d1")));
    if (!window)
        return -1;
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window)) {
        std::printf("the window did not become active\n");
        return -1;
    }
    settle();
    auto* plus = window->findChild<QPushButton*>(QStringLiteral("Command9"));
    auto* start = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* answer = window->findChild<TextBox*>(QStringLiteral("Text1"));
    QTest::mouseClick(plus, Qt::LeftButton);
    QTest::mouseClick(start, Qt::LeftButton);
    settle();
    messages.boxes = 0;
    int items = 0;
    while (messages.boxes == 0 && items < 100) {
        const QString verb = window->run().drill().verb();
        const QString solution = window->run().drill().solution();
        if (solution.startsWith(verb)) {
            QTest::keyClicks(answer, keysFor(solution.mid(verb.size())));
        } else {
            QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(answer, keysFor(solution));
        }
        QTest::keyClick(answer, Qt::Key_Return);
        settle();
        ++items;
    }
    const int correct = messages.beeps == 0 ? items : -messages.beeps;
    // Closing the last window would end the program: the registry is emptied instead.
    forms().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return correct;
}

// Times each of `rounds` whole extended runs; every run must end after its 38 items.
template <typename Run>
bool timeExtendedRuns(Figures& figures, int rounds, const char* what, Run run)
{
    for (int round = 0; round < rounds; ++round) {
        const auto begin = Clock::now();
        const int items = run();
        figures.add(Clock::now() - begin);
        if (items != 38) {
            std::printf("%s run ended after %d items\n", what, items);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    forms().setQuit([](int) {});
    setTexts();
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    std::printf("Exercise 1 (%d repetitions; window runs: %d)\n", repetitions,
                std::max(1, repetitions / 100));
    const long startKb = peakKilobytes();

    Figures forms354;
    qsizetype letters = 0;
    for (int round = 0; round < repetitions; ++round) {
        const auto begin = Clock::now();
        letters += formAll(standardVerbs) + formAll(extendedVerbs);
        forms354.add(Clock::now() - begin);
    }
    const int formCount = 6 * static_cast<int>(standardVerbs.size() + extendedVerbs.size());
    forms354.print("every form of both banks (354 forms)", "form", formCount);

    Figures drillRuns;
    QString log;
    if (!timeExtendedRuns(drillRuns, repetitions, "drill", [&log] { return drillRun(log); }))
        return 1;
    drillRuns.print("extended run, 38 right, drill only", "item", 38);
    const long afterDrillKb = peakKilobytes();

    CountingMessages messages;
    setMessageService(&messages);
    Figures windowRuns;
    if (!timeExtendedRuns(windowRuns, std::max(1, repetitions / 100), "window",
                          [&messages] { return windowRun(messages); }))
        return 1;
    setMessageService(nullptr);
    windowRuns.print("extended run, 38 right, window d1 (keys)", "item", 38);

    std::printf("letters formed %lld; last log %lld characters\n", static_cast<long long>(letters),
                static_cast<long long>(log.size()));
    std::printf("drill state %zu bytes; peak RSS %ld kB at start, %ld kB after the drill runs, "
                "%ld kB after the window runs\n",
                sizeof(ConjugationDrill), startKb, afterDrillKb, peakKilobytes());
    return 0;
}
