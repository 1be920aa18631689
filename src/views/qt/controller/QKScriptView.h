// The view of a script pane: a text view whose text is the script of its window's document.
#pragma once

#include "views/qt/controller/QKTextView.h"
#include "views/wrappers/QSScriptView.h"

class QKScriptView : public QKTextView, public QSScriptView {
public:
    // The owner is the script's platform document.
    QKScriptView(std::unique_ptr<QKRozavTextViewController> controller, QSPlatformDocument* owner);
    // The spelling checker goes before the pane and its text.
    ~QKScriptView() override;

    // Hands a new pane the text's selection and scroll position; the pane view factory calls it
    // before it hands the view out.
    void PrepareTextPane();
    // Only from another text pane: this pane scrolls to where that one is.
    void CopyStateFrom(QSView& other) override;
    // The other pane of a redone split lays its scroll bars and placards out again.
    void RefreshLayout() override;

private:
    // Spelling as the writer types: the script's manager, with parentheticals' lower-case
    // starts allowed, and its checker in the pane.
    void AttachSpellChecker();
};
