// Steps a finder once from the selection of a text pane: the script panes' next and previous
// revision commands.
#pragma once

#include "core/commands/QSCommand.h"
#include "views/find/QSFinder.h"

#include <memory>

class QSDisplayPane;
class QSTextDisplay;

class QSFindCommand : public QSCommandImp {
public:
    static constexpr int kNext = 0;
    static constexpr int kPrevious = 1;

    // A pane that is no text display leaves the command with nothing to step in.
    QSFindCommand(QSDisplayPane& pane, int direction, std::unique_ptr<QSFinder> finder);

    bool Execute() override;
    // Always enabled.
    bool Update(QSCommandUIObject& element) override;

private:
    QSTextDisplay* mTextDisplay;
    int mDirection;
    std::unique_ptr<QSFinder> mFinder;
};
