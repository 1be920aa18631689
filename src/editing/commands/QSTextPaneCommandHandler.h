// The command handler that a text pane builds over its text for one menu or toolbar action.
#pragma once

#include "editing/commands/QSRozavCmdHandlerWithImages.h"

class QSEditingPane;

class QSTextPaneCommandHandler : public QSRozavCmdHandlerWithImages {
public:
    QSTextPaneCommandHandler(QSEditingPane& pane, std::weak_ptr<QSRozavText> text)
        : QSRozavCmdHandlerWithImages(std::move(text)), mPane(pane) {}

    QSEditingPane& GetPane() const { return mPane; }

private:
    QSEditingPane& mPane;
};
