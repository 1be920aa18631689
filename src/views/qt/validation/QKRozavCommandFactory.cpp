/*
 * Turns a command number and its text argument into a command for a pane, converting the argument
 * to the form that command takes. An unlisted number gives an empty command.
 */
#include "views/qt/validation/QKRozavCommandFactory.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "core/ui/QSZoomUtils.h"
#include "editing/commands/QSFormatMenuCommands.h"
#include "enginetext/text/QSRozavText.h"
#include "views/panes/QSTextDisplay.h"
#include "views/zoom/QSScalingMenuCommand.h"

#include <memory>

int32_t QKRozavCommandFactory::ScalingOfArgument(const std::string& percent) {
    return QSZoomUtils::PercentToScale(QSStringUtils::ToInt(percent));
}

QSCommand QKRozavCommandFactory::CreateCommand(int32_t id, QSTextDisplay& display,
                                               const std::string& argument) {
    // Decided before the engine text is fetched, since scaling needs only the pane: one without a
    // text can still be zoomed.
    if (id == kScalingCommand)
        return QSCommand(
            std::make_unique<QSScalingMenuCommand>(display, ScalingOfArgument(argument)));
    QSRozavText* text = display.GetRozavText();
    if (text == nullptr)
        return QSCommand();
    switch (id) {
    case kFontCommand:
        // The command is handed a weak reference, which is empty unless a shared pointer owns the
        // text.
        return QSCommand(std::make_unique<QSFontMenuCommand>(text->weak_from_this(), argument));
    case kFontSizeCommand:
        return QSCommand(std::make_unique<QSFontSizeMenuCommand>(text->weak_from_this(), argument));
    case kSpaceBeforeCommand:
        return QSCommand(std::make_unique<QSSpaceBeforeMenuCommand>(
            text->weak_from_this(), QSStringUtils::ToInt(argument)));
    default:
        return QSCommand();
    }
}
