// Copy and Cut of an engine text's selection to the general clipboard.
#pragma once

#include "core/commands/QSCommand.h"
#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <memory>

class QSRozavText;

class QSCopyCommand : public QSCommandImp {
public:
    explicit QSCopyCommand(std::weak_ptr<QSRozavText> text) : mText(std::move(text)) {}

    // Enabled for a highlighted selection.
    bool IsEnabled() override;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

    // The one routine of copying: the clipboard is emptied, then takes the range's scrap, its
    // embedded objects and last its characters as plain text. The scrap tells a paste the kind
    // of the copy's source.
    static void CopyRange(QSRozavText& text, const QSGenericRange<int>& range, int32_t sourceKind);

protected:
    std::shared_ptr<QSRozavText> GetText() const { return mText.lock(); }

private:
    std::weak_ptr<QSRozavText> mText;
};

// Copies the selection, then deletes it in one undo step, of kind 13 in a script text and 8 in
// any other: both name it a cut.
class QSCutCommand : public QSCopyCommand {
public:
    static constexpr int32_t kCutAction = 8;
    static constexpr int32_t kScriptCutAction = 13;

    using QSCopyCommand::QSCopyCommand;

    // Also disabled for a read-only text.
    bool IsEnabled() override;
    bool Execute() override;
};
