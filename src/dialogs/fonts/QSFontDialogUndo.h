// The undo step of the font window: copies of the rows it wrote, each holding the font to put
// back. Undoing writes those fonts through the rows' own setters (the script view's selected
// text by playing back what the text recorded) and arms the redo with the fonts it replaced, so
// that redo is the same operation the other way.
#pragma once

#include "core/commands/QSUndoObject.h"
#include "core/geometry/QSGenericRange.h"
#include "dialogs/fonts/QSFontDialogItem.h"

#include <memory>
#include <vector>

class QSDocument;
class QSRozavText;

struct QSFontDialogUndoState {
    std::weak_ptr<QSDocument> document;
    std::weak_ptr<QSRozavText> text;
    QSGenericRange<int> selection;
    // Last written on top.
    std::shared_ptr<std::vector<QSFontDialogItem>> rows;
};

// The handler of one step: nothing once the document or the text is gone.
QSUndoObject::Handler QSFontDialogUndoHandler(QSFontDialogUndoState state);
