// Accepts the one tracked change at the caret. The reject command acts on the same range under
// the same enabling rule.
#pragma once

#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommand.h"
#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <string>

class QSDocument;
class QSSPText;
class QSTrackChangesPopoverController;

class QSAcceptTrackedChangeCommand : public QSCommandImp {
public:
    // The usage event of accepting one change.
    static inline const std::string& kAcceptedEvent = QSUsageEvents::kEventTCAccept;

    // None of them is owned and each may be null. popoverShown goes to ShouldEnableCommand;
    // the popover controller and the script text are those of the view the command runs in.
    QSAcceptTrackedChangeCommand(QSDocument* document, bool popoverShown,
                                 QSTrackChangesPopoverController* popover, QSSPText* text)
        : mDocument(document), mPopoverShown(popoverShown), mPopover(popover), mText(text) {}

    // One undo step that accepts the change of GetCommandRange; false, with nothing done,
    // when there is none or the document is no script.
    bool Execute() override;
    // Enabled by ShouldEnableCommand and the application's permission for the item's command.
    bool Update(QSCommandUIObject& element) override;

    // The change the popover shows when it is shown, else the whole tracked change that the
    // character after the caret belongs to; the none value without a text, with a selection
    // that is not a caret, or before an unmarked character.
    static QSGenericRange<int> GetCommandRange(QSTrackChangesPopoverController* popover,
                                               QSSPText* text);
    // Whether accepting or rejecting one change can run: with tracking on, a script text
    // active and either the popover shown or a tracked change after the document's caret.
    static bool ShouldEnableCommand(QSDocument* document, bool popoverShown);

protected:
    // Resolves the change of GetCommandRange under the undo action, reporting the event.
    bool ResolveOne(bool accept, int32_t undoAction, const std::string& event);

private:
    QSDocument* mDocument;
    bool mPopoverShown;
    QSTrackChangesPopoverController* mPopover;
    QSSPText* mText;
};
