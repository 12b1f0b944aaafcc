// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "outcome_core.h"

#include <QStringList>
#include <QTest>
#include <optional>

// Tables of what the learner does to a run, step by step, with what each step shows: a step is
// "event => outcome", the outcome written in a line by the test's own describe function, or the
// event alone where its outcome is not the point.
namespace zelmo::testing {

inline QString onOff(const QString& what, bool on)
{
    return what + (on ? QStringLiteral(" on") : QStringLiteral(" off"));
}

// The parts of an outcome in one line; "-" for an outcome that changes nothing.
inline QString inOneLine(const QStringList& parts)
{
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QStringLiteral("; "));
}

// A step's message in a word or two: "wrong answer", "help", "solution 'form'", "completed".
inline QString describeMessage(const Message& message)
{
    switch (message.kind) {
    case Message::Kind::None:
        break;
    case Message::Kind::Wrong:
        return QStringLiteral("wrong answer");
    case Message::Kind::Solution:
        return QStringLiteral("solution '%1'").arg(message.form);
    case Message::Kind::Complete:
        return QStringLiteral("completed");
    case Message::Kind::Help:
        return QStringLiteral("help");
    }
    return QString();
}

// A new phase as Start shows it: "Start on", "Restart on", or "Start off" while running.
inline QString describePhase(Phase phase)
{
    switch (phase) {
    case Phase::Ready:
        return QStringLiteral("Start on");
    case Phase::Complete:
        return QStringLiteral("Restart on");
    case Phase::Running:
        break;
    }
    return QStringLiteral("Start off");
}

// The events every run takes under the same name: start, solution, help and char (the way back
// to the answer after "&Char"), described; nothing for another event.
template <typename Run, typename Describe>
std::optional<QString> playCommon(Run& run, const QString& event, Describe describe)
{
    if (event == QStringLiteral("start"))
        return describe(run.start());
    if (event == QStringLiteral("solution"))
        return describe(run.solution());
    if (event == QStringLiteral("help"))
        return describe(run.help());
    if (event == QStringLiteral("char"))
        return describe(run.answerEntry());
    return std::nullopt;
}

// An event written "verb*N" is done N times over, "verb" once; the last outcome is described.
template <typename Step, typename Describe>
QString describeLastOf(const QString& verb, Step step, Describe describe)
{
    const int times =
        verb.contains(QLatin1Char('*')) ? verb.section(QLatin1Char('*'), 1).toInt() : 1;
    for (int i = 1; i < times; ++i)
        step();
    return describe(step());
}

// Plays every step on the run through `play`, which carries out an event and returns its
// outcome described; the first step that shows something else fails the test.
template <typename Play> void playSteps(const QStringList& steps, Play play)
{
    const QString arrow = QStringLiteral(" => ");
    for (const QString& step : steps) {
        if (!step.contains(arrow)) {
            play(step);
            continue;
        }
        const QString event = step.section(arrow, 0, 0);
        const QString shown = play(event);
        QVERIFY2(shown == step.section(arrow, 1), qPrintable(event + QStringLiteral(": ") + shown));
    }
}

} // namespace zelmo::testing
