// The key-handler factory of a script pane: Tab changes the element of the paragraphs at the
// selection, "<" and ">" cycle the alternates of the dialogue at the caret; every other key goes
// as in any text pane.
#pragma once

#include "editing/keys/QSKeyHandlerFactory.h"

#include <memory>

class QSSPText;

class QSScriptPaneKeyHandlerFactory : public QSKeyHandlerFactory {
public:
    QSScriptPaneKeyHandlerFactory(std::weak_ptr<QSSPText> text,
                                  std::unique_ptr<QSNavigationKeyHandlerFactory> navigation);

    std::unique_ptr<QSKeyHandler> CreateKeyHandler(QSEditingPane& pane, QSKeyEvent& event) override;

private:
    std::weak_ptr<QSSPText> mText;
};
