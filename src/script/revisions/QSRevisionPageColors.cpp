/*
 * Holds the fixed table of page colours, looks entries up by colour or index, and checks revision
 * labels. Entry 0 is the fallback of both lookups, so the order of the table matters: a different
 * first entry would change what unknown colours and indexes turn into.
 */
#include "script/revisions/QSRevisionPageColors.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/strings/QSTextEditUtils.h"
#include "core/ui/QSDialogFactory.h"

#include <memory>

const std::vector<QSRevisionPageColor>& GetRevisionPageColors() {
    // Built on the first call, so the table is ready whenever another initializer asks for it.
    static const std::vector<QSRevisionPageColor> colors{
        {"White", QSColor(65535, 65535, 65535)},  {"Blue", QSColor(50886, 60909, 65278)},
        {"Pink", QSColor(65021, 52428, 54484)},   {"Yellow", QSColor(65021, 65535, 43947)},
        {"Green", QSColor(53713, 65278, 53456)},  {"Goldenrod", QSColor(64250, 52685, 14649)},
        {"Buff", QSColor(64764, 60909, 40349)},   {"Salmon", QSColor(63736, 44718, 36494)},
        {"Cherry", QSColor(64507, 42148, 46260)}, {"Tan", QSColor(65021, 61937, 51143)},
    };
    return colors;
}

int FindRevisionPageColorIndex(const QSColor& color) {
    const std::vector<QSRevisionPageColor>& colors = GetRevisionPageColors();
    for (size_t index = 0; index < colors.size(); ++index)
        if (colors[index].mColor == color)
            return static_cast<int>(index);
    // The same answer as for White itself; IsRevisionPageColor tells the two cases apart.
    return 0;
}

QSColor GetRevisionPageColorAt(int index) {
    const std::vector<QSRevisionPageColor>& colors = GetRevisionPageColors();
    // The table has ten entries, so -1 and 10 both become 0, while 9 gives Tan.
    if (index < 0 || index >= static_cast<int>(colors.size()))
        index = 0;
    return colors[static_cast<size_t>(index)].mColor;
}

bool IsRevisionPageColor(const QSColor& color) {
    for (const QSRevisionPageColor& entry : GetRevisionPageColors())
        if (entry.mColor == color)
            return true;
    return false;
}

bool ValidateRevisionLabel(std::string& label) {
    // The caller's string is changed even when the label is refused: "\t Blue \r" becomes "Blue",
    // and a label of spaces comes back empty.
    label = QSStringUtils::Trim(label, "\t\r ");
    if (!label.empty())
        return true;
    const QSDialogType oneButton(std::make_unique<QSDialogTypeImp>(0));
    QSAbstractSingleton<QSDialogFactory>::The().Alert(
        "Please enter a label.", "Revision label must contain at least one character.", 0,
        oneButton, nullptr, std::string(), std::string());
    return false;
}
