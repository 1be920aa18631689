#include "views/script/QSScriptPaneCommandFactory.h"

#include "editing/QSEditingPane.h"
#include "views/panes/QSDisplayPane.h"
#include "views/script/QSChangeDisplayModeCommand.h"

#include <memory>

namespace {

// The menu's display-mode commands.
constexpr int32_t kPageViewCommand = 7102;
constexpr int32_t kSpeedViewCommand = 50308;
constexpr int32_t kNormalViewCommand = 50309;
// Selects normal view through a mode no pane reports, so it is never shown checked.
constexpr int32_t kOtherViewCommand = 7101;
constexpr int32_t kOtherViewMode = 6;

constexpr int32_t kToggleDualDialogueCommand = 5009;
constexpr int32_t kInsertNonSpeakingCharacterCommand = 1211;

// The mode of a display-mode command; -1 for other ids.
int32_t ModeOfCommand(int32_t id) {
    switch (id) {
    case kPageViewCommand:
        return 0;
    case kSpeedViewCommand:
        return 1;
    case kNormalViewCommand:
        return 2;
    case kOtherViewCommand:
        return kOtherViewMode;
    default:
        return -1;
    }
}

} // namespace

QSCommand QSScriptPaneCommandFactory::MakeCommand(int32_t id, QSEditingPane& pane) {
    auto* display = dynamic_cast<QSDisplayPane*>(&pane);
    const int32_t mode = ModeOfCommand(id);
    if (display != nullptr && mode >= 0)
        return QSCommand(std::make_unique<QSChangeDisplayModeCommand>(*display, mode));
    return QSTextPaneCommandFactory::MakeCommand(id, pane);
}

QSCommand QSSecureScriptPaneCommandFactory::MakeCommand(int32_t id, QSEditingPane& pane) {
    switch (id) {
    case kPageViewCommand:
    case kSpeedViewCommand:
    case kNormalViewCommand:
        if (auto* display = dynamic_cast<QSDisplayPane*>(&pane))
            return QSCommand(
                std::make_unique<QSDisabledChangeDisplayModeCommand>(*display, ModeOfCommand(id)));
        break;
    case kQSCutCommand:
    case kQSCopyCommand:
    case kQSPasteCommand:
    case kQSClearCommand:
    case kToggleDualDialogueCommand:
    case kInsertNonSpeakingCharacterCommand:
        return QSCommand(std::make_unique<QSDisabledCommand>());
    default:
        break;
    }
    return QSScriptPaneCommandFactory::MakeCommand(id, pane);
}
