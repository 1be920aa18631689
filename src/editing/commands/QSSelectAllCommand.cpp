/*
 * Selects the whole of a text that it holds weakly, so once the text is gone the command is
 * disabled and Execute returns false.
 */
#include "editing/commands/QSSelectAllCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"

bool QSSelectAllCommand::IsEnabled() {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    return text && text->GetTextLength() > 0;
}

bool QSSelectAllCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    // An empty text is turned down here too, leaving its selection untouched.
    if (!text || !IsEnabled())
        return false;
    text->Selection().SetSelection(qs::textinterface::range::DOCUMENT, true);
    return true;
}

bool QSSelectAllCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}
