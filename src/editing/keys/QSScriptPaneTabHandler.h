// Tab in a script pane: while a completion is on show, completion sees it first and may take it
// (the completion is accepted); otherwise the paragraphs at the selection take the element that the
// current one names next (Shift+Tab the one before). The key is never typed into the text.
#pragma once

#include "core/events/QSKeyEvent.h"
#include "editing/keys/QSKeyHandler.h"

#include <memory>

class QSSPText;

class QSScriptPaneTabHandler : public QSKeyHandler {
public:
    QSScriptPaneTabHandler(std::weak_ptr<QSSPText> text, const QSKeyEvent& event)
        : mText(std::move(text)), mEvent(event) {}

    // Always true: a Tab is never typed into a script.
    bool HandleKey() override;

private:
    void ChangeElement(QSSPText& text);

    std::weak_ptr<QSSPText> mText;
    QSKeyEvent mEvent;
};
