// The command behind the element menu and the element keys: the paragraphs at the script text's
// selection take another element of the script's list, as one undo step each time it runs.
#pragma once

#include "core/commands/QSCommand.h"

#include <string>

class QSScript;

class QSChangeCurrentElementCommand : public QSCommandImp {
public:
    // The undo action of the step.
    static constexpr int32_t kUndoAction = 1010;

    // The script is not owned and outlives the command; the element is the list's entry at the
    // index.
    QSChangeCurrentElementCommand(QSScript* script, int elementIndex)
        : mScript(script), mElementIndex(elementIndex) {}
    // The list's element of the name; a name the list lacks names no element.
    QSChangeCurrentElementCommand(QSScript* script, const std::string& elementName);

    // Raises std::runtime_error "Out of range." when the index names no element of the list.
    bool Execute() override;

private:
    QSScript* mScript;
    int mElementIndex;
};
