/*
 * Runs the format menu commands that carry a value. Size and space before go through a
 * QSRozavCmdHandler made for the one call, which locks the text, checks that it is writable and
 * opens the undo step. The font name is applied here directly, with a check and a step of its own.
 */
#include "editing/commands/QSFormatMenuCommands.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "editing/commands/QSRozavCmdHandler.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeSpec.h"

namespace {
// The undo action of a font change, as the font menu records it.
constexpr int32_t kSetFontAction = 5;
} // namespace

bool QSFontMenuCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text || mFontName.empty() || text->IsReadOnly())
        return true;
    // The scope has to be open before the font changes and stay open until it has, so that the
    // change belongs to this step.
    const QSUndoRecordingScope step(*text, kSetFontAction);
    text->SetFontSpec(QSFontDesc::MakeFontName(mFontName), QSRangeSpec(text->GetSelection()), true);
    return true;
}

bool QSFontMenuCommand::Update(QSCommandUIObject& element) {
    QSRozavCmdHandler(mText).UpdateFontName(element);
    return true;
}

bool QSFontSizeMenuCommand::Execute() {
    QSRozavCmdHandler(mText).SetSizeFromTitle(mSizeText);
    return true;
}

bool QSFontSizeMenuCommand::Update(QSCommandUIObject& element) {
    QSRozavCmdHandler(mText).UpdateSize(element);
    return true;
}

bool QSSpaceBeforeMenuCommand::Execute() {
    // The upper limit is kept here, since the handler's SetSpaceBefore itself turns away only
    // negative amounts.
    if (mLines >= 0 && mLines <= QSRozavCmdHandler::kMaxSpaceBefore)
        QSRozavCmdHandler(mText).SetSpaceBefore(mLines);
    return true;
}

bool QSSpaceBeforeMenuCommand::Update(QSCommandUIObject& element) {
    QSRozavCmdHandler(mText).UpdateSpaceBefore(element, mLines);
    return true;
}
