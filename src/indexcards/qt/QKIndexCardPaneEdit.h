// The card edit of the index cards: the heading or the summary of the card being edited, as the
// index-card pane hands it out.
#pragma once

#include "windows/qt/display/QKScenePaneEdit.h"

#include <string>

class QKIndexCardCellView;

class QKIndexCardPaneEdit : public QKScenePaneEdit {
public:
    // The summary takes the focus when it is the area being edited.
    void BeginEdit(QKSceneCardPane* pane, int32_t index) override;
    // The heading's or the summary's text, whichever the edit began on; empty for any other
    // area or without the card.
    std::string GetText() override;
    // Writes the field the edit began on and commits it to the card's scene as one undo step;
    // nothing unless that field is being edited. The summary's edit goes on afterwards while
    // the summary keeps the focus.
    void SetText(const std::string& text) override;

private:
    QKIndexCardCellView* GetCard() const;
};
