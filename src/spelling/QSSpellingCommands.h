// The commands of the spelling entries of a text pane's context menu: each works on the
// problem the pane's last spelling menu was built for.
#pragma once

#include "core/commands/QSCommand.h"
#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <memory>
#include <string>

class QSEditingPane;
class QSRozavText;
class QSSpellCheckedTextPane;

class QSSpellingCommand : public QSCommandImp {
public:
    explicit QSSpellingCommand(QSEditingPane& pane);

    // The command of a spelling id (10000 to 10004, 1250 to 1259); empty for any other id.
    static QSCommand Make(int32_t id, QSEditingPane& pane);

protected:
    // The problem's range and its text; the range is (0, 0) without a spelling pane.
    QSGenericRange<int> GetProblemRange() const;
    std::string GetProblemText() const;
    int64_t GetDocumentTag() const;
    // The text while it lives, when the pane is a spelling pane with a checker; else null.
    std::shared_ptr<QSRozavText> GetCheckedText() const;
    // Replaces the problem's range by the text as one undo step of the action.
    void ReplaceProblem(const std::string& replacement, int32_t action);

    QSEditingPane& mPane;
    QSSpellCheckedTextPane* mSpellPane; // null when the pane has no spelling part
    std::weak_ptr<QSRozavText> mText;
};

class QSSpellingSuggestionCommand : public QSSpellingCommand {
public:
    QSSpellingSuggestionCommand(QSEditingPane& pane, int index);
    // False, changing nothing, when the guesses no longer reach the index.
    bool Execute() override;

private:
    int mIndex;
};

class QSLearnCommand : public QSSpellingCommand {
public:
    using QSSpellingCommand::QSSpellingCommand;
    bool Execute() override;
};

class QSIgnoreAllCommand : public QSSpellingCommand {
public:
    using QSSpellingCommand::QSSpellingCommand;
    bool Execute() override;
};

class QSIgnoreWordCommand : public QSSpellingCommand {
public:
    using QSSpellingCommand::QSSpellingCommand;
    bool Execute() override;
};

class QSDeleteRepeatedWordCommand : public QSSpellingCommand {
public:
    using QSSpellingCommand::QSSpellingCommand;
    bool Execute() override;
};

class QSCapitalizeWordCommand : public QSSpellingCommand {
public:
    using QSSpellingCommand::QSSpellingCommand;
    bool Execute() override;
};
