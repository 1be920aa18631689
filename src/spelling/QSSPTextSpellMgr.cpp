/*
 * Steers the spelling window's walk through a script that holds dual dialogues.
 * CheckGrammarAtWordOffset is the entry: it first deals with an open dual dialogue the walk is
 * leaving, then with a closed one at the offset, and otherwise hands over to the base class's
 * sentence check. To stop the walk it leaves a single finding of the open-dual-dialogue kind and
 * returns -1, which ends the loop in CheckRange. The columns are checked by CheckColumn through
 * temporary managers of the base type.
 */
#include "spelling/QSSPTextSpellMgr.h"

#include "core/base/QSException.h"
#include "enginetext/text/QSRozavText.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "spelling/QSIgnoreUncapPolicy.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/spelling/QSSpellCheckDocData.h"

namespace {

// Where the walk stops at an open dual dialogue: past its paragraph's first units.
constexpr int kOpenDualDialogueStep = 3;

// The range is empty, since this finding marks a place to go to and not a word to correct.
QSSpellResult OpenDualDialogueAt(int offset) {
    QSSpellResult finding;
    finding.mKind = kQSSpellOpenDualDialogue;
    finding.mRange = QSGenericRange<int>(offset, offset);
    return finding;
}

} // namespace

QSSPTextSpellMgr::QSSPTextSpellMgr(std::weak_ptr<QSRozavText> text,
                                   std::shared_ptr<QSIgnoreUncapPolicy> policy)
    : QSRozavTextSpellMgr(std::move(text), std::move(policy)) {}

// Null when the text is gone or is not a script text. The pointer does not keep the text alive, so
// it must not be stored.
QSSPText* QSSPTextSpellMgr::GetScriptText() const {
    return dynamic_cast<QSSPText*>(GetText().get());
}

std::vector<QSSpellResult>
QSSPTextSpellMgr::CheckColumn(const std::shared_ptr<QSRozavText>& column,
                              const QSSpellCheckDocData* scriptData,
                              QSSpellCheckContextType context) {
    if (!column)
        return {};
    // A manager of the base type, so the dual dialogue steps of this class are not run on a
    // column.
    QSRozavTextSpellMgr manager(column, std::make_shared<QSIgnoreUncapPolicy>());
    if (scriptData != nullptr)
        manager.LoadIgnoredWords(scriptData->mIgnoredWords);
    for (const QSGenericRange<int>& range :
         column->GetSpellCheckDocData().mIgnoredRanges.GetRanges())
        manager.AddIgnoredRange(range);
    return manager.CheckRange(qs::textinterface::range::DOCUMENT, context);
}

bool QSSPTextSpellMgr::ColumnsHaveFindings(QSSPText& script, int offset,
                                           QSSpellCheckContextType context) {
    bool found = false;
    try {
        const QSEmbeddedDualDialogue dualDialogue(&script,
                                                  script.Embedded().GetEmbedRecordAt(offset));
        // Returning found ends the visit at the first column with findings; going on would let a
        // clean second column overwrite the answer.
        dualDialogue.VisitPartitions([&](QSSPScrapText& scrap, QSRozavText&, int) {
            found = !CheckColumn(scrap.GetSharedText(), GetDocData(), context).empty();
            return found;
        });
    } catch (const QSException&) {
        // A dual dialogue whose data does not read has nothing to show.
    }
    return found;
}

int32_t QSSPTextSpellMgr::CheckGrammarAtWordOffset(int32_t offset, int32_t limit,
                                                   QSSpellCheckContextType context,
                                                   std::vector<QSSpellResult>& findings) {
    // Other contexts go straight to the sentence check, because the steps below move the selection
    // and open or close dual dialogues, which only the walk may do.
    QSSPText* script = GetScriptText();
    if (context != kQSSpellContextWalk || script == nullptr)
        return QSRozavTextSpellMgr::CheckGrammarAtWordOffset(offset, limit, context, findings);

    const QSGenericRange<int> open = script->DualDialogues().GetOpenDualDialogueRange();
    const QSGenericRange<int> selection = script->ResolveRange(qs::textinterface::range::SELECTION);
    const auto inside = [&open](int at) { return open.start <= at && at < open.end; };
    // The walk is leaving when the selection is still in the open dual dialogue but the offset is
    // not. With an open range of 40 to 90 and an offset of 90, the selection goes to 91, the dual
    // dialogue is closed and the finding is put at 43. If something was already found, say at 52,
    // the dual dialogue stays open and the finding points to 52.
    if (open.IsValid() && inside(selection.start) && !inside(offset)) {
        if (findings.empty()) {
            script->SetSelectionRange(QSRangeSpec(offset + 1, offset + 1), false);
            script->DualDialogues().CloseDDsInEdit(false, false);
            findings.assign(1, OpenDualDialogueAt(open.start + kOpenDualDialogueStep));
        } else {
            findings.assign(1, OpenDualDialogueAt(findings.front().mRange.start));
        }
        return -1;
    }
    // A dual dialogue that may not be opened (a shared script's) is passed over: asking for it
    // again would stop the walk at the same place for ever.
    if (script->Embedded().GetEmbeddedRefAt(offset).GetKind() == QSEmbeddedRef::kDualDialogue &&
        script->DualDialogues().CanOpenDualDialogueAt(offset) &&
        ColumnsHaveFindings(*script, offset, context) &&
        script->DualDialogues().BeginEditDualDialogue(QSPositionSpec(offset), 0, nullptr) >= 0) {
        // Reached when the dual dialogue has been opened. Opening is the last condition above
        // because it changes the script, and must not happen for columns with nothing to show.
        findings.assign(1, OpenDualDialogueAt(offset));
        return -1;
    }
    return QSRozavTextSpellMgr::CheckGrammarAtWordOffset(offset, limit, context, findings);
}
