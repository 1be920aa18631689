// Edit ▸ Delete: the selection of an engine text deleted without touching the clipboard.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>
#include <memory>

class QSRozavText;

// Deletes the selection in one undo step, of kind 12 in a script text and 9 in any other: both
// name it a clear.
class QSClearCommand : public QSCommandImp {
public:
    static constexpr int32_t kClearAction = 9;
    static constexpr int32_t kScriptClearAction = 12;

    explicit QSClearCommand(std::weak_ptr<QSRozavText> text) : mText(std::move(text)) {}

    // Enabled for a highlighted selection of a text that may be changed.
    bool IsEnabled() override;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

private:
    std::weak_ptr<QSRozavText> mText;
};
