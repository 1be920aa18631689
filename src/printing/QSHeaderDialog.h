// The model of the header and footer dialog: the editing copies of a document's header and
// footer texts, the undo of the edits made in them while the dialog is up, and the insertion of
// the dynamic labels (page number, date, scene number, ...) into the text being edited. The
// platform's sheet derives from it and says which of the two texts is shown.
#pragma once

#include "core/commands/QSUndoCmdHandler.h"
#include "core/commands/QSUndoMgr.h"

#include <cstdint>
#include <memory>

class QSMultiPageText;

// Main thread only.
class QSHeaderDialog : public QSUndoMgr, public QSUndoCmdHandler {
public:
    // The undo action of an inserted label.
    static constexpr int32_t kInsertLabelAction = 16;

    QSHeaderDialog();
    ~QSHeaderDialog() override;

    // The editing text of the tab that is shown; empty while neither text's tab is.
    virtual std::shared_ptr<QSMultiPageText> GetActiveText() = 0;

    // The command handler's text: the active one.
    QSEditableText* GetTextInterface() override;
    std::shared_ptr<QSEditableText> GetSharedTextInterface() override;
    QSUndoMgr* GetUndoMgr() override { return this; }

    // Inserts the label of the kind (1 page number, 2 date, 3 scene number, 4 label, 5 active
    // revision, 6 collated revisions, 7 file name) at the active text's selection, as one undo
    // step. Any other kind, or no active text, inserts nothing.
    void InsertLabel(int32_t kind);

    const std::shared_ptr<QSMultiPageText>& GetHeaderText() const { return mHeaderText; }
    const std::shared_ptr<QSMultiPageText>& GetFooterText() const { return mFooterText; }

protected:
    void SetEditingTexts(std::shared_ptr<QSMultiPageText> header,
                         std::shared_ptr<QSMultiPageText> footer);

private:
    std::shared_ptr<QSMultiPageText> mHeaderText;
    std::shared_ptr<QSMultiPageText> mFooterText;
};
