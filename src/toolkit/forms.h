// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>

// The window registry: shows windows by name (loading them first when needed), unloads them and
// ends the program. Unloading destroys a window; the next show builds it anew in its stored state.
namespace zelmo {

class Forms {
public:
    using Factory = std::function<Form*()>;

    void registerForm(const QString& name, Factory factory);

    // Loads the window if it is not loaded (its load handler runs), then shows it or brings it
    // forward. Returns the window, or null if no window of that name exists.
    Form* show(const QString& name);
    // Builds the window ahead of its first show, hidden and not loaded: its controls, fonts and
    // native window are ready, and the show that loads it (running its load handler then, as
    // always) has only to run that handler and make it visible. Does nothing for a window that
    // is loaded or prepared already.
    void prepare(const QString& name);
    bool isPrepared(const QString& name) const { return prepared_.contains(name); }

    // The loaded window of that name, or null; never loads.
    Form* find(const QString& name) const;

    // Hands over from `from` to the window `next`: shows `next` (loading it), runs `whenShown` on
    // it, then unloads `from`. `from` retires first (dispatch.h), so that nothing that still
    // reaches it acts; a window that has retired already hands over nothing and null is returned.
    Form* handOver(Form* from, const QString& next,
                   const std::function<void(Form*)>& whenShown = {});

    // Runs the unload handler, then closes and destroys the window. When the last window has gone
    // the program ends. While a screen reader listens, the window is destroyed when the next one
    // is unloaded (or the program ends): retired and hidden, it still answers the reader's
    // questions about its going.
    void unload(const QString& name);
    void unload(Form* form);

    // Ends the program at once: no further unload handler runs, every window closes.
    void endProgram();
    bool ended() const { return ended_; }

    // What ending the program does; tests put a recorder here. The default leaves the event loop.
    void setQuit(std::function<void(int)> quit) { quit_ = std::move(quit); }

    // Destroys every window without running a handler and forgets that the program ended.
    void reset();

private:
    std::map<QString, Factory> factories_;
    std::map<QString, Form*> loaded_;
    std::map<QString, Form*> prepared_; // built, not loaded
    std::function<void(int)> quit_;
    bool ended_ = false;
    QPointer<Form> heardGoing_; // unloaded, kept for a screen reader

    void destroyUnloaded(Form* form);
};

Forms& forms();

} // namespace zelmo
