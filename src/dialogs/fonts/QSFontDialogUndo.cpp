/*
 * Turns the saved rows of one font step into a handler that restores them and arms its own
 * inverse. Each run reads the present fonts into a second set of rows before overwriting them, and
 * that set feeds the handler given to redo, so undo and redo alternate through the same code.
 */
#include "dialogs/fonts/QSFontDialogUndo.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSDocument.h"
#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

QSUndoObject::Handler QSFontDialogUndoHandler(QSFontDialogUndoState state) {
    return [state = std::move(state)](QSUndoObject& undo, QSUndoObject& redo) {
        const std::shared_ptr<QSDocument> document = state.document.lock();
        const std::shared_ptr<QSRozavText> text = state.text.lock();
        // Holding both for the whole run keeps the bare script and text pointers inside the rows'
        // closures usable.
        if (!document || !text)
            return;
        // Must come before the loop, since the selected text row reads and writes whatever is
        // selected at that moment.
        text->SetSelectionRange(QSRangeSpec(state.selection), false);
        auto back = std::make_shared<std::vector<QSFontDialogItem>>();
        bool playedBack = false;
        // Undoes the last write first. Inserting at the front keeps the saved order: rows A, B, C
        // are handled as C, B, A, yet back holds A, B, C.
        for (auto row = state.rows->rbegin(); row != state.rows->rend(); ++row) {
            QSFontDialogItem now = *row;
            now.SetFontDesc(row->GetTargetFontDesc());
            back->insert(back->begin(), now);
            if (row->GetIdentifier() == QSFontDialogDataSource::kSelectedText) {
                // The script view's selection: the text recorded its own change.
                if (!playedBack) {
                    if (auto* engine = dynamic_cast<QSRozavUndo*>(&undo))
                        engine->Restore(redo);
                    else
                        undo.PerformUndo(redo);
                }
                playedBack = true;
            } else if (row->IsModified() && row->GetSetter()) {
                row->GetSetter()(row->GetWorkingFontDesc());
            }
        }
        QSFontDialogUndoState inverse{state.document, state.text,
                                      QSGenericRange<int>(text->GetSelection()), back};
        redo.SetUndoHandler(QSFontDialogUndoHandler(std::move(inverse)));
        if (const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance())
            if (QSTextDisplay* display = displays->GetTextDisplayForDocument(document.get()))
                display->RefreshAll();
    };
}
