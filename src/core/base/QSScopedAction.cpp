/*
 * Holds one exit action and runs it at most once, from the destructor, unless it was moved away,
 * cancelled or reset first.
 */
#include "core/base/QSScopedAction.h"

#include <exception>
#include <iostream>

QSScopedAction::QSScopedAction(const std::function<void()>& entryAction,
                               std::function<void()> exitAction)
    : mExitAction(std::move(exitAction)) {
    // If this throws, the object was never fully constructed, so its destructor does not run.
    if (entryAction)
        entryAction();
}

QSScopedAction::QSScopedAction(std::function<void()> exitAction)
    : mExitAction(std::move(exitAction)) {}

QSScopedAction::QSScopedAction(QSScopedAction&& other) noexcept
    : mExitAction(std::move(other.mExitAction)) {
    // A moved-from std::function is only "valid but unspecified": empty it for certain.
    other.mExitAction = nullptr;
}

QSScopedAction::~QSScopedAction() {
    if (!mExitAction)
        return;
    try {
        // Moved to a local so that the member is already empty while the action runs, and the
        // action's captures are destroyed inside the try block.
        std::function<void()> exitAction = std::move(mExitAction);
        mExitAction = nullptr;
        exitAction();
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
    } catch (...) {
        std::terminate();
    }
}

void QSScopedAction::Cancel() {
    mExitAction = nullptr;
}

void QSScopedAction::Reset() {
    mExitAction = nullptr;
}
