// Expands every dual dialogue of a script into plain paragraphs for a scope, so that a report
// reads its dialogue paragraph by paragraph, and collapses them again however the scope ends.
// The script's scene list is rebuilt after each change.
#pragma once

class QSSPText;

class StExpandDualDialogues {
public:
    explicit StExpandDualDialogues(QSSPText& text);
    ~StExpandDualDialogues();
    StExpandDualDialogues(const StExpandDualDialogues&) = delete;
    StExpandDualDialogues& operator=(const StExpandDualDialogues&) = delete;

private:
    QSSPText& mText;
};
