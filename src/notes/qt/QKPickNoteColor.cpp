/*
 * Runs the installed colour picker and sorts its answer: the invalid colour counts as a cancel,
 * the none colour is handed on as black, and another colour reaches the caller unchanged.
 */
#include "notes/qt/QKPickNoteColor.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/ui/QSColorPicker.h"

bool QKPickNoteColor(const QSColor& start, QSColor& out) {
    QSColorPickerFactory* pickers = QSAbstractSingleton<QSColorPickerFactory>::Instance();
    const std::unique_ptr<QSColorPicker> picker = pickers != nullptr ? pickers->CreateColorPicker()
                                                                    : nullptr;
    if (!picker)
        return false;
    const QSColor chosen = picker->ChooseColor(start);
    if (chosen == QSColor::kInvalid)
        return false;
    out = chosen == QSColor::kNone ? QSColor::Black() : chosen;
    return true;
}
