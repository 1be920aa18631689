/*
 * Loads a row's font from its target on demand and hands the edited one back through the setter.
 */
#include "dialogs/fonts/QSFontDialogItem.h"

#include <utility>

QSFontDialogItem::QSFontDialogItem(std::string name, uint64_t identifier, Getter getter,
                                   Setter setter, ControlTest controlTest)
    : mName(std::move(name)), mGetter(std::move(getter)), mSetter(std::move(setter)),
      mControlTest(std::move(controlTest)), mIdentifier(identifier) {}

const QSFontDesc& QSFontDialogItem::GetFontDesc() {
    // Validity doubles as the loaded mark: a target without any valid attribute is asked again on
    // each call, while an edited description is never overwritten by a reload.
    if (!mWorking.IsAnyValid())
        mWorking = GetTargetFontDesc();
    return mWorking;
}

QSFontDesc QSFontDialogItem::GetTargetFontDesc() const {
    return mGetter ? mGetter() : QSFontDesc();
}

void QSFontDialogItem::ApplyIfModified() const {
    if (mSetter && IsModified()) mSetter(mWorking);
}

bool QSFontDialogItem::IsControlEnabled(QSFontDialogControlID control) const {
    return !mControlTest || mControlTest(control);
}
