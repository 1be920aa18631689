#include "views/qt/validation/QKDocumentCommandUpdater.h"

#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoCmdHandler.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "views/qt/validation/QKCommandValidation.h"

namespace {

// Undo and Redo through the undo manager the document's text records into: the script's for a
// script, the document's own for a rich text.
class TextUndoCommands : public QSUndoCmdHandler {
public:
    explicit TextUndoCommands(QSRozavText& text) : mText(text) {}
    QSEditableText* GetTextInterface() override { return &mText; }
    std::shared_ptr<QSEditableText> GetSharedTextInterface() override { return nullptr; }
    QSUndoMgr* GetUndoMgr() override { return mText.GetUndoMgr(); }

private:
    QSRozavText& mText;
};

// The report items: 2600 to 2608 without 2606.
bool IsReportCommand(int32_t command) {
    return command >= 2600 && command <= 2608 && command != 2606;
}

} // namespace

QKDocumentCommandUpdater::QKDocumentCommandUpdater(QSRozavDocument& document,
                                                   SplitStateSource activeSplitState)
    : mDocument(document), mActiveSplitState(std::move(activeSplitState)) {}

bool QKDocumentCommandUpdater::validateUserInterfaceItem(QAction& item,
                                                         const PlatformAnswer& platformAnswer) {
    mCommandUpdated = false;
    const bool result = ValidateUserInterfaceItemThroughCommands(item, *this);
    if (mCommandUpdated)
        return result;
    return platformAnswer ? platformAnswer(item) : false;
}

bool QKDocumentCommandUpdater::updateCommand(QSCommandUIObject& command) {
    if (dynamic_cast<QSSPDocument*>(&mDocument) != nullptr)
        return UpdateCommandSP(command);
    return UpdateCommandRT(command);
}

void QKDocumentCommandUpdater::UpdateUndoRedo(QSCommandUIObject& command) {
    if (const std::shared_ptr<QSRozavText>& text = mDocument.GetRozavText())
        TextUndoCommands(*text).UpdateCommand(command);
    else
        command.SetEnabled(false);
}

void QKDocumentCommandUpdater::EnableUnlessReadOnly(QSCommandUIObject& command) {
    command.SetEnabled(!mDocument.IsReadOnly());
}

bool QKDocumentCommandUpdater::UpdateCommandSP(QSCommandUIObject& command) {
    mCommandUpdated = true;
    const int32_t n = command.GetTag();
    if (IsReportCommand(n) || n == 1415) {
        const std::shared_ptr<QSRozavText>& text = mDocument.GetRozavText();
        command.SetEnabled(text != nullptr && text->GetTextLength() > 0);
        return true;
    }
    switch (n) {
    case 18:
    case 1005:
    case 1655:
    case 1103:
    case 416:
    case 2702:
    case 1306:
    case 1501:
        command.SetEnabled(true);
        return true;
    case kQSUndoCommand:
    case kQSRedoCommand:
        UpdateUndoRedo(command);
        return true;
    case 1304:
    case 1313:
        EnableUnlessReadOnly(command);
        return true;
    case 7500:
    case 7501:
        command.SetEnabled(mActiveSplitState && mActiveSplitState() == 0);
        return true;
    // Revert, the tracked changes, page layout, tagging and the script's own command handler
    // have no commands in this program yet: their items stay disabled.
    case 7:
    case 1104:
    case 1105:
    case 1106:
    case 1107:
    case 1108:
    case 1109:
    case 1205:
    case 2208:
    case 2505:
    case 2506:
        command.SetEnabled(false);
        return true;
    default:
        mCommandUpdated = false;
        return false;
    }
}

bool QKDocumentCommandUpdater::UpdateCommandRT(QSCommandUIObject& command) {
    mCommandUpdated = true;
    const int32_t n = command.GetTag();
    if (IsReportCommand(n) || (n >= 2500 && n <= 2507)) {
        command.SetEnabled(false);
        return true;
    }
    switch (n) {
    case 1005:
    case 1006:
    case 9:
        command.SetEnabled(true);
        return true;
    case kQSUndoCommand:
    case kQSRedoCommand:
        UpdateUndoRedo(command);
        return true;
    case 1301:
    case 1313:
        EnableUnlessReadOnly(command);
        return true;
    case 416:
    case 1007:
    case 1103:
    case 2700:
    case 2701:
    case 2702:
    case 2400:
    case 2402:
    case 2405:
    case 2450:
    case 2451:
    case 2200:
    case 2201:
    case 2202:
    case 2203:
    case 2204:
    case 2207:
    case 2208:
    case 1412:
    case 1414:
    case 1415:
    case 1421:
    case 1423:
    case 1501:
    case 1302:
    case 1304:
    case 1306:
    case 1308:
    case 1201:
    case 1203:
    case 1204:
    case 1104:
    case 1109:
    // Revert, the tracked changes and page layout have no commands in this program yet.
    case 7:
    case 1105:
    case 1106:
    case 1107:
    case 1108:
    case 1205:
        command.SetEnabled(false);
        return true;
    default:
        mCommandUpdated = false;
        return false;
    }
}
