/*
 * Gives a button group's checked position or an action's tag as a command number, and 0 for any
 * other sender, null included.
 */
#include "views/qt/view/QKViewModeCommand.h"

#include "core/commands/QSCommandNumbers.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>

#include <array>

namespace {
// The order must match that of the buttons in the group.
constexpr std::array<int32_t, 3> kSegmentCommands = {kQSNormalViewCommand, kQSPageViewCommand,
                                                     kQSSpeedViewCommand};
} // namespace

int32_t QKViewModeCommandForSender(const QObject* sender) {
    if (const auto* control = qobject_cast<const QButtonGroup*>(sender)) {
        // With no button checked the index is -1, which gives 0, as does a fourth button.
        const int segment = static_cast<int>(control->buttons().indexOf(control->checkedButton()));
        return segment >= 0 && segment < static_cast<int>(kSegmentCommands.size())
                   ? kSegmentCommands[static_cast<size_t>(segment)]
                   : 0;
    }
    if (const auto* item = qobject_cast<const QAction*>(sender))
        return QKMenuCommandUIObject::TagOf(*item);
    return 0;
}
