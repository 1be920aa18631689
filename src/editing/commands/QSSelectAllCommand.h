// Edit ▸ Select All: the whole of an engine text selected.
#pragma once

#include "core/commands/QSCommand.h"

#include <memory>

class QSRozavText;

class QSSelectAllCommand : public QSCommandImp {
public:
    explicit QSSelectAllCommand(std::weak_ptr<QSRozavText> text) : mText(std::move(text)) {}

    // Enabled while the text holds something to select.
    bool IsEnabled() override;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

private:
    std::weak_ptr<QSRozavText> mText;
};
