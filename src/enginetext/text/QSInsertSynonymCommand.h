// Puts a synonym the writer picked from the thesaurus in place of the selected word, in the
// word's format, as one undo step.
#pragma once

#include "core/commands/QSCommand.h"

#include <memory>
#include <string>

class QSRozavText;

class QSInsertSynonymCommand : public QSCommandImp {
public:
    // The action id under which the replacement is recorded.
    static constexpr int32_t kUndoAction = 16;

    QSInsertSynonymCommand(std::shared_ptr<QSRozavText> text, std::string synonym);

    bool Execute() override;

private:
    std::shared_ptr<QSRozavText> mText;
    std::string mSynonym;
};
