/*
 * Moves the keyboard focus between a card and its heading field as an edit begins and ends,
 * looking the card up through the pane at each use instead of keeping a pointer to it.
 */
#include "windows/qt/display/QKScenePaneEdit.h"

#include <QWidget>

void QKScenePaneEdit::BeginEdit(QKSceneCardPane* pane, int32_t index) {
    mPane = pane;
    mIndex = index;
    if (mPane == nullptr)
        return;
    mPane->scrollToCard(index);
    mPane->selectCard(index);
    mArea = mStartArea = mPane->editedArea();
    if (mArea == kHeadingArea)
        Focus(GetHeadingField());
}

void QKScenePaneEdit::EndEdit() {
    if (const QKSceneCardCell* cell = GetCell())
        Focus(cell->cellView());
    mArea = kNoArea;
}

QWidget* QKScenePaneEdit::GetHeadingField() const {
    const QKSceneCardCell* cell = GetCell();
    return cell != nullptr ? cell->sceneHeading() : nullptr;
}

QKSceneCardCell* QKScenePaneEdit::GetCell() const {
    return mPane != nullptr ? mPane->cellAtIndex(mIndex) : nullptr;
}

void QKScenePaneEdit::Focus(QWidget* field) {
    // A field the card does not show is not edited.
    if (field == nullptr || field->isHidden())
        return;
    // Keyboard input reaches a field only in the active window, so the window is activated before
    // the focus is set.
    QWidget* window = field->window();
    window->raise();
    window->activateWindow();
    field->setFocus(Qt::OtherFocusReason);
}
