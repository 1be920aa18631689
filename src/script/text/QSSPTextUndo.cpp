// The script text's undo factory.
#include "script/text/QSSPText.h"

#include "script/undo/QSQuillstoneRozavUndo.h"

std::unique_ptr<QSUndoObject> QSSPText::MakeUndo(std::int32_t kind) {
    return std::make_unique<QSQuillstoneRozavUndo>(kind, this);
}
