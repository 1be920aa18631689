// The command that sends the selected cards' summaries into the script.
#pragma once

#include "core/commands/QSCommand.h"

class QSIndexCardPane;

// The summaries of the selected cards become Action paragraphs at the end of their scenes.
class QSSendSummaryToSceneCommand : public QSCommandImp {
public:
    explicit QSSendSummaryToSceneCommand(QSIndexCardPane* pane) : mPane(pane) {}
    bool IsEnabled() override;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

private:
    QSIndexCardPane* mPane;
};
