// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms.h"

#include "dispatch.h"
#include "messages.h"

#include <QAccessible>
#include <QCoreApplication>

namespace zelmo {

Forms& forms()
{
    static Forms registry;
    return registry;
}

void Forms::registerForm(const QString& name, Factory factory)
{
    factories_[name] = std::move(factory);
}

Form* Forms::find(const QString& name) const
{
    const auto found = loaded_.find(name);
    return found == loaded_.end() ? nullptr : found->second;
}

Form* Forms::show(const QString& name)
{
    if (ended_)
        return nullptr;
    Form* form = find(name);
    if (!form) {
        if (const auto ready = prepared_.find(name); ready != prepared_.end()) {
            form = ready->second;
            prepared_.erase(ready);
        } else {
            const auto factory = factories_.find(name);
            if (factory == factories_.end())
                return nullptr;
            form = factory->second();
        }
        loaded_[name] = form;
        form->onCloseBox([this, form] { unload(form); });
        runHandler([form] { form->load(); });
        if (ended_ || find(name) != form)
            return find(name); // the load ended the program or unloaded the window again
    }
    form->showWindow();
    return form;
}

void Forms::prepare(const QString& name)
{
    if (ended_ || find(name) || prepared_.contains(name))
        return;
    const auto factory = factories_.find(name);
    if (factory == factories_.end())
        return;
    Form* form = factory->second();
    form->prepareToShow();
    prepared_[name] = form;
}

Form* Forms::handOver(Form* from, const QString& next, const std::function<void(Form*)>& whenShown)
{
    if (ended_ || !from || isRetired(from) || find(from->objectName()) != from)
        return nullptr;
    retire(from);
    Form* shown = show(next);
    if (shown && whenShown)
        whenShown(shown);
    unload(from);
    return shown;
}

void Forms::unload(const QString& name)
{
    if (Form* form = find(name))
        unload(form);
}

void Forms::unload(Form* form)
{
    if (ended_ || !form || form->unloading() || find(form->objectName()) != form)
        return;
    form->markUnloading();
    retire(form);
    runHandler([form] { form->unloadHandler(); });
    loaded_.erase(form->objectName());
    form->close();
    form->hide();
    destroyUnloaded(form);
    if (loaded_.empty())
        endProgram();
}

// A screen reader hears of a window's going (hidden, no longer active) a moment after it goes,
// and then asks the window about itself: one destroyed meanwhile is asked for in vain, dozens of
// times. While a reader listens, the window unloaded last is kept, retired and hidden, until
// the next one goes.
void Forms::destroyUnloaded(Form* form)
{
    if (heardGoing_)
        deleteWindowAfterItsBox(heardGoing_);
    heardGoing_ = nullptr;
    if (QAccessible::isActive())
        heardGoing_ = form;
    else
        deleteWindowAfterItsBox(form);
}

void Forms::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    for (auto& [name, form] : loaded_) {
        form->markUnloading();
        retire(form);
        form->hide();
        deleteWindowAfterItsBox(form);
    }
    loaded_.clear();
    for (auto& [name, form] : prepared_)
        deleteWindowAfterItsBox(form);
    prepared_.clear();
    if (heardGoing_)
        deleteWindowAfterItsBox(heardGoing_);
    heardGoing_ = nullptr;
    if (quit_)
        quit_(0);
    else
        QCoreApplication::exit(0);
}

void Forms::reset()
{
    for (auto& [name, form] : loaded_) {
        form->markUnloading();
        delete form;
    }
    loaded_.clear();
    for (auto& [name, form] : prepared_)
        delete form;
    prepared_.clear();
    delete heardGoing_.data();
    ended_ = false;
}

} // namespace zelmo
