// The script pane of a script text view: the Qt text pane joined with the script display, so the
// pane answers the script's questions (scenes, display modes) and its keys and commands are the
// script pane's.
#pragma once

#include "views/qt/view/QKRozavTextPP.h"
#include "views/script/QSScriptDisplay.h"

class QKScriptDisplay : public QKRozavTextPP, public QSScriptDisplay {
public:
    // Commands come from the script pane factory until a read-only text asks for its own.
    explicit QKScriptDisplay(QKRozavTextView* view);

    // The plugged text when it is a script text, else null.
    QSSPText* GetSPText() override;
    QSResolvedRange GetSelectionRange() override { return QSTextDisplay::GetSelectionRange(); }
    void SetDisplayMode(int mode) override { QSScriptDisplay::SetDisplayMode(mode); }
    int GetDisplayMode() override { return QSScriptDisplay::GetDisplayMode(); }

    // Plugs the text in, then gives the pane the script's key handlers and, for a live text,
    // the command factory its read-only flag calls for.
    void Connect(std::weak_ptr<QSRozavText> text) override;
};
