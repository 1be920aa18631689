// A click on a dual dialogue opens it into its speeches' paragraphs with the caret where the
// writer clicked. In a collaboration session only one dual dialogue is open at a time: while
// another writer edits the open one, or this writer is not in it, the click is refused with an
// alert. Any other open dual dialogue closes first.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "script/mouse/QSMouseAction.h"

class QSSPText;

class QSExpandDualDialogueAction : public QSMouseAction {
public:
    static constexpr const char* kOpenElsewhereMessage =
        "A different Dual Dialogue is currently being edited by a collaborator. Close that Dual "
        "Dialogue to edit this one.";

    // The selection is relative to the object's offset in the opened paragraphs: the left
    // column's text, then the right's.
    QSExpandDualDialogueAction(QSSPText* text, int position, const QSGenericRange<int>& selection)
        : mText(text), mPosition(position), mSelection(selection) {}
    QSExpandDualDialogueAction(QSSPText* text, int position)
        : QSExpandDualDialogueAction(text, position, QSGenericRange<int>(0, 0)) {}

    void Perform() override;

private:
    // Whether a collaborator holds the open dual dialogue, which this one would close.
    bool IsRefusedBySession() const;

    QSSPText* mText; // not owned
    int mPosition;
    QSGenericRange<int> mSelection;
};
