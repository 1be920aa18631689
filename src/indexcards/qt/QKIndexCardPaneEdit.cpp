/*
 * Gives the pane one text to read and write for whichever field of the card is being edited.
 * Writing goes through the card's own commit methods, so it follows the same path as the writer's
 * typing.
 */
#include "indexcards/qt/QKIndexCardPaneEdit.h"

#include "indexcards/qt/QKIndexCardCellView.h"
#include "outline/qt/QKCellFields.h"

void QKIndexCardPaneEdit::BeginEdit(QKSceneCardPane* pane, int32_t index) {
    QKScenePaneEdit::BeginEdit(pane, index);
    if (GetArea() != kSummaryArea)
        return;
    if (QKIndexCardCellView* card = GetCard())
        Focus(card->summaryView());
}

std::string QKIndexCardPaneEdit::GetText() {
    const QKIndexCardCellView* card = GetCard();
    if (card == nullptr)
        return {};
    if (GetStartArea() == kHeadingArea)
        return card->sceneHeading()->text().toStdString();
    if (GetStartArea() == kSummaryArea)
        return card->summaryView()->toPlainText().toStdString();
    return {};
}

void QKIndexCardPaneEdit::SetText(const std::string& text) {
    QKIndexCardCellView* card = GetCard();
    if (card == nullptr)
        return;
    if (GetStartArea() == kHeadingArea && card->editedField() == card->sceneHeading()) {
        card->sceneHeading()->setText(QKCellFields::FromUtf8(text));
        // commitHeading upper-cases the text and ends the edit, so a second SetText needs a new
        // edit to have begun.
        card->commitHeading();
    } else if (GetStartArea() == kSummaryArea && card->editedField() == card->summaryView()) {
        QKIndexSummaryTextView& summary = *card->summaryView();
        summary.setPlainText(QKCellFields::FromUtf8(text));
        // This clears the edited field. Without beginning the edit again below, further typing in
        // the focused summary would not be committed.
        card->endSummaryEdit();
        // What the writer types next is committed in turn.
        if (summary.hasFocus())
            card->beginFieldEdit(summary, QKSceneCellView::kSummaryEditBegan);
    }
}

QKIndexCardCellView* QKIndexCardPaneEdit::GetCard() const {
    // Null when there is no cell or it is not an index card; the callers test for it.
    return dynamic_cast<QKIndexCardCellView*>(GetCell());
}
