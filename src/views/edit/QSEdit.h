// A small editable text embedded in another view (a scene summary, a card's field, a dialog's
// text control), as its hosts see it: the text as a string, and the messages through which the
// edit tells its listeners what happened.
#pragma once

#include "core/notify/QSMessageDispatcher.h"

#include <string>

class QSEdit : public QSMessageDispatcher {
public:
    // The messages an edit dispatches to its handlers.
    static constexpr const char* kEditModified = "Edit Modified";
    static constexpr const char* kEditLoseFocus = "Edit Lose Focus";
    static constexpr const char* kEditEscapeKeyPressed = "Edit Escape Key Pressed";
    // Its parameter is "1" for a back-tab, "0" for a tab.

    ~QSEdit() override = default;

    // The whole text as UTF-8.
    virtual std::string GetText() = 0;
    // Replaces the whole text; the caret goes to its start.
    virtual void SetText(const std::string& text) = 0;
};
