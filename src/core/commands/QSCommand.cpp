/*
 * By default an element is left unhandled, while a disabled command switches it off and reports it
 * handled, so callers don't fall back.
 */
#include "core/commands/QSCommand.h"

#include "core/commands/QSCommandUIObject.h"

bool QSCommandImp::Update(QSCommandUIObject&) {
    return false;
}

void QSCommand::SetSourceKind(int32_t kind) const {
    if (mImp)
        mImp->mSourceKind = kind;
}

bool QSDisabledCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(false);
    return true;
}
