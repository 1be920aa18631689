// Tab in a script pane: the paragraphs at the selection take the element that the current one
// names next (Shift+Tab the one before), and the key never reaches the text.
#pragma once

#include "editing/keys/QSKeyHandler.h"

#include <memory>

class QSSPText;

class QSScriptPaneTabHandler : public QSKeyHandler {
public:
    QSScriptPaneTabHandler(std::weak_ptr<QSSPText> text, bool shiftDown)
        : mText(std::move(text)), mShiftDown(shiftDown) {}

    // Always true: a Tab is never typed into a script.
    bool HandleKey() override;

private:
    std::weak_ptr<QSSPText> mText;
    bool mShiftDown;
};
