/*
 * Runs the apply actions at construction and keeps the restore actions in a map that
 * SetRestoreAction edits and the destructor empties.
 */
#include "views/modes/QSDisplayMode.h"

#include "core/textstreams/QSLogStream.h"

#include <exception>

QSDisplayMode::QSDisplayMode(const std::list<Entry>& entries) {
    for (const Entry& entry : entries) {
        entry.apply();
        // Only the restore action is replaced for a repeated name; both apply actions have run.
        mRestoreActions[entry.name] = entry.restore;
    }
}

QSDisplayMode::QSDisplayMode(const ActionMap& applyActions, const ActionMap& restoreActions)
    : mRestoreActions(restoreActions) {
    for (const auto& [name, apply] : applyActions)
        apply();
}

QSDisplayMode::~QSDisplayMode() {
    // A restore action may withdraw or add others, so the map is taken from its front each time.
    while (!mRestoreActions.empty()) {
        auto first = mRestoreActions.begin();
        const std::string name = first->first;
        // Taken out of the map before it runs, so the action can change the map, even under its
        // own name.
        const Action restore = std::move(first->second);
        mRestoreActions.erase(first);
        // An exception leaving the destructor would end the program.
        try {
            if (restore)
                restore();
        } catch (const std::exception& failure) {
            QSLog("The display mode could not restore \"" + name + "\": " + failure.what());
        } catch (...) {
            QSLog("The display mode could not restore \"" + name + "\"");
        }
    }
}

void QSDisplayMode::SetRestoreAction(const std::string& name, Action action) {
    if (action)
        mRestoreActions[name] = std::move(action);
    else
        mRestoreActions.erase(name);
}
