/*
 * Passes one step to the finder it owns, in the direction given when it was made.
 */
#include "views/find/QSFindCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "views/panes/QSTextDisplay.h"

#include <utility>

QSFindCommand::QSFindCommand(QSDisplayPane& pane, int direction, std::unique_ptr<QSFinder> finder)
    : mTextDisplay(dynamic_cast<QSTextDisplay*>(&pane)), mDirection(direction),
      mFinder(std::move(finder)) {}

bool QSFindCommand::Execute() {
    if (mTextDisplay != nullptr && mFinder)
        mFinder->FindNext(mDirection == kPrevious, *mTextDisplay);
    // True even when no step was made, for want of a text display or a finder.
    return true;
}

bool QSFindCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(true);
    return true;
}
