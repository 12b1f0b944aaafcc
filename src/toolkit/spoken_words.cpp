// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words a window says besides what its controls show: announced, or told with the control
// the focus reaches, and taken back when a new step begins.

#include "accessible.h"

#include "shown_controls.h"
#include "spoken_controls.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace zelmo {

namespace {

// What a control tells for a while over its own description, and that own description. A screen
// reader reads the description with the name where the focus arrives; once read, the words go.
// The while counts from the focus's arrival, not from the telling: a window that is slow to open
// (a busy machine) would otherwise lose the words before they are read.
class Teller final : public QObject {
public:
    explicit Teller(QWidget* control)
        : QObject(control)
        , control_(control)
        , own_(spokenDescription(control))
    {
        setObjectName(QLatin1String(name));
        timer_.setSingleShot(true);
        timer_.setInterval(announcementShownMs);
        connect(&timer_, &QTimer::timeout, this, [this] { finish(); });
        control->installEventFilter(this);
    }

    static Teller* of(QWidget* control)
    {
        // Found by its name: the class has no meta-object of its own to be found by.
        QObject* teller =
            control->findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        return teller ? static_cast<Teller*>(teller) : new Teller(control);
    }

    void tell(const QString& text)
    {
        if (!telling())
            own_ = spokenDescription(control_);
        forgetting_ = false;
        setSpokenDescription(control_, text);
        waiting_ = !(control_->hasFocus() && control_->isActiveWindow());
        if (waiting_)
            timer_.stop();
        else
            timer_.start();
    }

    void describe(const QString& description, DescriptionHeard heard)
    {
        own_ = description;
        if (!telling() && spokenDescription(control_) != description)
            setSpokenDescription(control_, description, heard);
    }

    static constexpr char name[] = "zelmoTeller";

    void finish()
    {
        timer_.stop();
        waiting_ = false;
        forgetting_ = false;
        if (spokenDescription(control_) != own_)
            setSpokenDescription(control_, own_);
    }

    // The words go once the handler that began a new step is done: words told again in it (the
    // same choice said anew) stay, and a screen reader sees no change go and come back, which
    // Orca 48 folds into none.
    void forget()
    {
        timer_.stop();
        waiting_ = false;
        forgetting_ = true;
        QTimer::singleShot(0, this, [this] {
            if (forgetting_)
                finish();
        });
    }

private:
    bool telling() const { return waiting_ || forgetting_ || timer_.isActive(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_ && event->type() == QEvent::FocusIn && waiting_) {
            waiting_ = false;
            timer_.start();
        }
        return false;
    }

    QWidget* control_;
    QString own_;
    QTimer timer_;
    bool waiting_ = false;    // told, the focus not yet there to be read with the words
    bool forgetting_ = false; // to go once the handler is done, unless told again
};

} // namespace

void announce(QWidget* window, const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 and later send a screen reader the words themselves, which Orca 48 and later read
    // alone; those say "notification" before any notification that appears, in a status bar too.
    // Orca 43, which reads no announcement, comes with Qt 6.4 and the notification below.
    QAccessibleAnnouncementEvent said(window, text);
    QAccessible::updateAccessibility(&said);
#else
    constexpr char announcerName[] = "zelmoAnnouncement";
    QWidget* note = window->findChild<QWidget*>(QLatin1String(announcerName));
    if (!note) {
        // A notification in a status bar is read by its words alone, without the word
        // "notification" before them.
        auto* bar = new RoledFrame(QAccessible::StatusBar, window);
        bar->setObjectName(QStringLiteral("zelmoAnnouncements"));
        bar->setGeometry(0, 0, 1, 1); // paints nothing
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->lower();
        note = new RoledFrame(QAccessible::Notification, bar);
        note->setObjectName(QLatin1String(announcerName));
        note->setGeometry(0, 0, 1, 1);
        note->setFocusPolicy(Qt::NoFocus);
        note->hide();
        // Once said, the words go: a review of the window finds nothing said long ago.
        auto* silence = new QTimer(note);
        silence->setSingleShot(true);
        silence->setInterval(announcementShownMs);
        QObject::connect(silence, &QTimer::timeout, note, [note, bar] {
            note->hide();
            note->setAccessibleName(QString());
            bar->hide();
        });
    }
    note->setAccessibleName(text);
    // A notification is spoken as it appears.
    note->parentWidget()->show();
    note->hide();
    note->show();
    note->findChild<QTimer*>()->start();
#endif
}

void tell(QWidget* control, const QString& text) { Teller::of(control)->tell(text); }

void describe(QWidget* control, const QString& description, DescriptionHeard heard)
{
    Teller::of(control)->describe(description, heard);
}

void readAgain(QWidget* control)
{
    if (!QAccessible::isActive() || !control->hasFocus())
        return;
    renewNode(control);
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void forgetTold(QWidget* window)
{
    const QWidget* focused = QApplication::focusWidget();
    for (QObject* teller : window->findChildren<QObject*>(QLatin1String(Teller::name)))
        if (teller->parent() != focused)
            static_cast<Teller*>(teller)->forget();
}

} // namespace zelmo
