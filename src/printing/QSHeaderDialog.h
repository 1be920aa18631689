// The model of the header and footer dialog: the editing copies of a document's header and
// footer texts, the undo of the edits made in them while the dialog is up, the insertion of the
// dynamic labels (page number, date, scene number, ...) into the text being edited, and the
// writing back of texts and switches when the writer confirms. The platform's sheet derives from
// it and says which of the two texts is shown.
#pragma once

#include "core/commands/QSUndoCmdHandler.h"
#include "core/commands/QSUndoMgr.h"
#include "enginetext/text/QSTextListener.h"

#include <cstdint>
#include <memory>

class QSHeaderMgr;
class QSRozavText;

// Main thread only.
class QSHeaderDialog : public QSUndoMgr, public QSUndoCmdHandler, public QSTextListener {
public:
    // The undo action of an inserted label.
    static constexpr int32_t kInsertLabelAction = 16;

    // The switches of the options tab; the first page as the writer sees it, one-based.
    struct Options {
        bool mDrawHeader = true;
        bool mHeaderOnFirstPage = false;
        int32_t mFirstPage = 1;
        bool mDrawFooter = true;
        bool mFooterOnFirstPage = true;
    };

    QSHeaderDialog();
    ~QSHeaderDialog() override;

    // An editing text changed.
    void TextChanged(QSRozavText& text) override;
    virtual void OnTextChanged(QSRozavText& text) = 0;
    // The editing text of the tab that is shown; empty while neither text's tab is.
    virtual std::shared_ptr<QSRozavText> GetActiveText() = 0;
    // The header manager of the document's paged text; null when there is none.
    virtual QSHeaderMgr* GetHeaderMgr() = 0;
    // Makes the document show its new header and footer.
    virtual void UpdateDocument() = 0;

    // The command handler's text: the active one.
    QSEditableText* GetTextInterface() override;
    std::shared_ptr<QSEditableText> GetSharedTextInterface() override;
    QSUndoMgr* GetUndoMgr() override { return this; }

    // Copies of the header and footer laid out on the default paper, their labels shown as the
    // labels' names; they take the pasted and dropped kinds of the header text but RTF.
    void Init();
    // Inserts the label of the kind (1 page number, 2 date, 3 scene number, 4 label, 5 active
    // revision, 6 collated revisions, 7 file name) at the active text's selection, as one undo
    // step. Any other kind, or no active text, inserts nothing.
    void InsertLabel(int32_t kind);
    // Writes the editing texts back, header then footer, each white, without invisibles, the
    // caret at its start, an emptied one kept as a single space; then UpdateDocument.
    void ApplyChanges();
    // The switches as the header manager holds them.
    Options ReadOptions();
    // Sets them on the header manager: header, header on the first page, first page, footer,
    // footer on the first page.
    void ApplyOptions(const Options& options);

    const std::shared_ptr<QSRozavText>& GetHeaderText() const { return mHeaderText; }
    const std::shared_ptr<QSRozavText>& GetFooterText() const { return mFooterText; }

protected:
    void SetEditingTexts(std::shared_ptr<QSRozavText> header, std::shared_ptr<QSRozavText> footer);

private:
    std::shared_ptr<QSRozavText> mHeaderText;
    std::shared_ptr<QSRozavText> mFooterText;
};
