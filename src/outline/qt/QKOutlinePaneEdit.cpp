/*
 * Narrows the scene pane's card edit to the two one-line fields of an outline row, its heading and
 * its title. The row is looked up again on each call, so a missing row yields an empty text and
 * swallows a write.
 */
#include "outline/qt/QKOutlinePaneEdit.h"

#include "outline/qt/QKCellFields.h"
#include "outline/qt/QKOutlineCellView.h"

void QKOutlinePaneEdit::BeginEdit(QKSceneCardPane* pane, int32_t index) {
    QKScenePaneEdit::BeginEdit(pane, index);
    if (GetArea() != kTitleArea)
        return;
    if (QKOutlineCellView* row = GetRow())
        Focus(row->titleText());
}

std::string QKOutlinePaneEdit::GetText() {
    const QKOutlineCellView* row = GetRow();
    if (row == nullptr)
        return {};
    if (GetStartArea() == kHeadingArea)
        return row->sceneHeading()->text().toStdString();
    if (GetStartArea() == kTitleArea)
        return row->titleText()->text().toStdString();
    return {};
}

void QKOutlinePaneEdit::SetText(const std::string& text) {
    QKOutlineCellView* row = GetRow();
    if (row == nullptr)
        return;
    // The area the edit began on is not enough: the row must still have that same field in edit,
    // otherwise the text is dropped.
    if (GetStartArea() == kHeadingArea && row->editedField() == row->sceneHeading()) {
        row->sceneHeading()->setText(QKCellFields::FromUtf8(text));
        row->changeSceneHeading();
    } else if (GetStartArea() == kTitleArea && row->editedField() == row->titleText()) {
        row->titleText()->setText(QKCellFields::FromUtf8(text));
        row->changeTitle();
    }
}

// Null as well when the cell is of another kind than an outline row.
QKOutlineCellView* QKOutlinePaneEdit::GetRow() const {
    return dynamic_cast<QKOutlineCellView*>(GetCell());
}
