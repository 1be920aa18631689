// The card edit of the outline: the heading or the title of the row being edited, as the outline
// pane hands it out.
#pragma once

#include "windows/qt/display/QKScenePaneEdit.h"

#include <string>

class QKOutlineCellView;

class QKOutlinePaneEdit : public QKScenePaneEdit {
public:
    // The title takes the focus when it is the area being edited.
    void BeginEdit(QKSceneCardPane* pane, int32_t index) override;
    // The heading's or the title's text, whichever the edit began on; empty for any other area
    // or without the row.
    std::string GetText() override;
    // Writes the field the edit began on and commits it to the row's scene as one undo step;
    // nothing unless that field is being edited.
    void SetText(const std::string& text) override;

private:
    QKOutlineCellView* GetRow() const;
};
