// The spelling manager of the script text: during the spelling window's walk it also looks
// into the columns of each dual dialogue, and asks for the dual dialogue to be opened when
// they hold something to show.
#pragma once

#include "spelling/QSRozavTextSpellMgr.h"

#include <memory>
#include <vector>

class QSRozavText;
class QSSPText;

class QSSPTextSpellMgr : public QSRozavTextSpellMgr {
public:
    QSSPTextSpellMgr(std::weak_ptr<QSRozavText> text, std::shared_ptr<QSIgnoreUncapPolicy> policy);

    // In the walk's context, a finding of kind 4 stops the walk at a dual dialogue to open: at
    // one the walk leaves while it is open, or at a closed one whose columns have findings
    // (opened for editing in place). Otherwise the sentence check of every text.
    int32_t CheckGrammarAtWordOffset(int32_t offset, int32_t limit,
                                     QSSpellCheckContextType context,
                                     std::vector<QSSpellResult>& findings) override;

    // The findings of a dual dialogue's column, checked whole with the script's ignored words
    // and the column's own ignored ranges.
    static std::vector<QSSpellResult> CheckColumn(const std::shared_ptr<QSRozavText>& column,
                                                  const QSSpellCheckDocData* scriptData,
                                                  QSSpellCheckContextType context);

private:
    QSSPText* GetScriptText() const;
    bool ColumnsHaveFindings(QSSPText& script, int offset, QSSpellCheckContextType context);
};
