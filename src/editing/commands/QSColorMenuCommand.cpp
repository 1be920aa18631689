/*
 * Sets one colour on the selection of a weakly held text and reports whether the selection already
 * has it. The base class does the locking, the enabling and the undo step, while MakeChange and
 * HasColor decide which colour is meant, so the highlight command overrides just those two.
 */
#include "editing/commands/QSColorMenuCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "editing/commands/QSRozavCmdHandler.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontDesc.h"

bool QSColorMenuCommand::IsEnabled() {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    return text && !text->IsReadOnly() && text->EnablesTextCommand();
}

bool QSColorMenuCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text || !IsEnabled())
        return false;
    const QSUndoRecordingScope step(*text, QSRozavCmdHandler::kFontAction);
    text->SetFontSpec(MakeChange(mColor), QSRangeSpec(text->GetSelection()), true);
    return true;
}

bool QSColorMenuCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    const std::shared_ptr<QSRozavText> text = mText.lock();
    // Worked out apart from the enabled state: a read-only text still shows its colour checked in
    // the disabled menu.
    element.SetChecked(text &&
                       HasColor(text->GetFontSpec(QSRangeSpec(text->GetSelection())), mColor));
    return true;
}

QSFontDesc QSColorMenuCommand::MakeChange(const QSColor& color) const {
    return QSFontDesc::MakeTextColor(color);
}

bool QSColorMenuCommand::HasColor(const QSFontDesc& format, const QSColor& color) const {
    // Validity is tested first, since a selection of mixed colours has no single colour to compare
    // and must leave the item unchecked.
    return format.IsTextColorValid() && format.GetTextColor() == color;
}

QSFontDesc QSHiliteColorMenuCommand::MakeChange(const QSColor& color) const {
    return QSFontDesc::MakeBackgroundColor(color);
}

bool QSHiliteColorMenuCommand::HasColor(const QSFontDesc& format, const QSColor& color) const {
    // Compared as the text holds it, so that "None" is checked over text with no highlight.
    return format.IsBackgroundColorValid() &&
           format.GetBackgroundColor() == FromRozavColor(ToRozavColor(color));
}
