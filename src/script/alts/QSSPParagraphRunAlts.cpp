// The alternates commands of a paragraph run: add, next, previous, remove and choose, and the
// list to choose from.
#include "script/runs/QSSPParagraphRun.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSAltUndoObject.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>

namespace range = qs::textinterface::range;

namespace {

// The engine text's notices of a deletion, from which the undo step puts the paragraph's text
// back: the deletion's start and end, then the end of the notice. The removal below sends none
// itself; a paste tells the step what it covers.
constexpr int kDeletionStartCode = 5;
constexpr int kDeletionStopCode = 6;
constexpr int kDeletionEndCode = 4;

// The token of a command, held while the command runs; the command runs only when it is
// granted.
using AltToken = QSObjectDelegateToken<QSSPText, int&>;

// The run that starts at the offset; the text's edits move runs in their vector, so a command
// finds its run again after each edit.
QSSPParagraphRun* RunAt(QSSPText& text, int start) {
    return text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(start));
}

void ReportParagraph(QSSPText& text, const QSGenericRange<int>& dialogue) {
    text.SetUndoValue(QSAltUndoObject::kParagraphStartValue, dialogue.start);
    text.SetUndoValue(QSAltUndoObject::kParagraphEndValue, dialogue.end);
    text.SetUndoValue(QSAltUndoObject::kTakeCurrentIndexValue, 0);
}

// The shown text becomes a new alternate at the current index, and the paragraph is left empty
// with the caret in it and the old text's typing font. False when it stayed: the run is gone,
// or the manager holds as many alternates as it can.
bool SaveShownText(QSSPText& text, int start) {
    QSAppPrefs::The().SetShowAlts(true);
    const QSUndoRecordingScope recording(text, QSAltUndoObject::kAddAlt);
    QSSPParagraphRun* run = RunAt(text, start);
    if (run == nullptr)
        return false;
    const QSGenericRange<int> dialogue = run->GetDialogueRange(text);
    ReportParagraph(text, dialogue);
    std::shared_ptr<QSRozavText> saved =
        text.GetScrapper().CopyRangeToNewText(QSRangeSpec(dialogue), true);
    const int id = text.GetTextData().GetAltManager().AddAlt(std::move(saved));
    if (id == QSAltManager::kNoId)
        return false;
    std::vector<int32_t> ids = run->GetAlts();
    const int current = std::clamp(run->GetCurrentAlt(), 0, static_cast<int>(ids.size()));
    ids.insert(ids.begin() + current, id);
    run->SetAlts(ids);
    run->SetCurrentAlt(current + 1);
    if (dialogue.IsEmpty())
        return true;
    text.SetUndoValue(kDeletionStartCode, dialogue.start);
    text.SetUndoValue(kDeletionStopCode, dialogue.end);
    text.SetUndoValue(kDeletionEndCode, 0);
    text.Selection().SetSelection(QSRangeSpec(dialogue.end, dialogue.end), false);
    const QSFontDesc font = text.GetFontSpec(QSRangeSpec(dialogue.start, dialogue.start));
    run->SetKeepOnDelete(true);
    text.Editing().RemoveText(QSRangeSpec(dialogue));
    text.SetFontSpec(font, range::SELECTION, false);
    text.PostNotification(QSNotificationNames::kTextChanged);
    return true;
}

// The alternate at the position of the list comes into the paragraph at the selection and
// leaves the list and the manager. A missing text pastes nothing; the identifier still goes.
void BringIn(QSSPText& text, int start, int position) {
    QSSPParagraphRun* run = RunAt(text, start);
    if (run == nullptr)
        return;
    std::vector<int32_t> ids = run->GetAlts();
    if (position < 0 || position >= static_cast<int>(ids.size()))
        return;
    const int32_t id = ids[static_cast<size_t>(position)];
    QSAltManager& alts = text.GetTextData().GetAltManager();
    // The stored texts have no owner, whose data the undo object would have to keep: the undo
    // copies the alternate back from the paragraph.
    text.SetUndoValue(QSAltUndoObject::kAltIdValue, id);
    const std::shared_ptr<QSRozavText> stored = alts.GetAlt(id);
    ids.erase(ids.begin() + position);
    const int32_t current = run->GetCurrentAlt();
    run->SetAlts(ids);
    run->SetCurrentAlt(current);
    if (stored && stored->GetTextLength() > 0) {
        const int at = text.GetSelection().start;
        text.Selection().SetSelection(QSRangeSpec(at, at), false);
        text.PasteText(*stored, range::SELECTION, true, 0);
    }
    if (const QSElementList* elements = text.GetElementList())
        text.Elements().ApplyElement(elements->GetElementOfType(QSElement::kDialogue),
                                     range::SELECTION, false);
    alts.RemoveAlt(id);
    text.PostNotification(QSNotificationNames::kTextChanged);
}

int CurrentOf(QSSPText& text, int start) {
    const QSSPParagraphRun* run = RunAt(text, start);
    return run != nullptr ? run->GetCurrentAlt() : 0;
}

int CountOf(QSSPText& text, int start) {
    const QSSPParagraphRun* run = RunAt(text, start);
    return run != nullptr ? static_cast<int>(run->GetAlts().size()) : 0;
}

void SetCurrent(QSSPText& text, int start, int current) {
    if (QSSPParagraphRun* run = RunAt(text, start))
        run->SetCurrentAlt(current);
}

// Once an alternate came in, a current index past the list's end stands on its last entry.
void ClampAfterBringingIn(QSSPText& text, int start) {
    const int count = CountOf(text, start);
    if (count > 0 && count < CurrentOf(text, start))
        SetCurrent(text, start, count - 1);
}

void Next(QSSPText& text, int start) {
    const StSuspendTextDrawing suspended(text, true);
    const QSUndoRecordingScope recording(text, QSAltUndoObject::kNextAlt);
    if (!SaveShownText(text, start))
        return;
    if (CurrentOf(text, start) >= CountOf(text, start))
        SetCurrent(text, start, 0);
    BringIn(text, start, CurrentOf(text, start));
    ClampAfterBringingIn(text, start);
}

} // namespace

void QSSPParagraphRun::AddAltId(int32_t id) {
    const std::vector<int32_t>& alts = mFields->mAlts;
    if (std::find(alts.begin(), alts.end(), id) == alts.end())
        OwnFields().mAlts.push_back(id);
}

QSGenericRange<int> QSSPParagraphRun::GetDialogueRange(QSSPText& text) const {
    const int start = GetRange().start;
    if (text.Elements().GetElementTypeInRange(QSRangeSpec(start, start)) != QSElement::kDialogue)
        return QSGenericRange<int>();
    return text.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(start, start)));
}

void QSSPParagraphRun::AddAlt(QSSPText& text, int& argument) {
    if (argument <= 0)
        return;
    AltToken token(&text, "AddAlt", true, argument);
    if (!token.TryAcquire())
        return;
    SaveShownText(text, GetRange().start);
}

void QSSPParagraphRun::NextAlt(QSSPText& text, int& argument) {
    if (argument <= 0)
        return;
    AltToken token(&text, "NextAlt", true, argument);
    if (!token.TryAcquire())
        return;
    Next(text, GetRange().start);
}

void QSSPParagraphRun::PrevAlt(QSSPText& text, int& argument) {
    if (argument <= 0)
        return;
    AltToken token(&text, "PrevAlt", true, argument);
    if (!token.TryAcquire())
        return;
    const int start = GetRange().start;
    const StSuspendTextDrawing suspended(text, true);
    const QSUndoRecordingScope recording(text, QSAltUndoObject::kPreviousAlt);
    if (!SaveShownText(text, start))
        return;
    const int current = CurrentOf(text, start);
    SetCurrent(text, start, current < 2 ? CountOf(text, start) - 1 : current - 2);
    BringIn(text, start, CurrentOf(text, start));
}

void QSSPParagraphRun::RemoveAlt(QSSPText& text, int& argument) {
    if (argument <= 0 || mFields->mAlts.empty())
        return;
    AltToken token(&text, "RemoveAlt", true, argument);
    if (!token.TryAcquire())
        return;
    const int start = GetRange().start;
    const QSGenericRange<int> dialogue = GetDialogueRange(text);
    const QSUndoRecordingScope recording(text, QSAltUndoObject::kRemoveAlt);
    ReportParagraph(text, dialogue);
    const int deleted =
        dialogue.IsEmpty() ? 0 : text.QSMultiPageText::DeleteText(QSRangeSpec(dialogue), 0);
    if (deleted != (dialogue.IsEmpty() ? 0 : dialogue.GetLength())) {
        // The text stayed as a tracked deletion: it joins the cycle instead.
        Next(text, start);
        return;
    }
    const int count = CountOf(text, start);
    if (CurrentOf(text, start) >= count)
        SetCurrent(text, start, count - 1);
    BringIn(text, start, CurrentOf(text, start));
    ClampAfterBringingIn(text, start);
}

void QSSPParagraphRun::ChooseAlt(QSSPText& text, int& index) {
    if (index < 0 || index > static_cast<int>(mFields->mAlts.size()))
        return;
    AltToken token(&text, "ChooseAlt", true, index);
    if (!token.TryAcquire())
        return;
    const int start = GetRange().start;
    const int chosen = index;
    const QSUndoRecordingScope recording(text, QSAltUndoObject::kJumpToAlt);
    if (!SaveShownText(text, start))
        return;
    SetCurrent(text, start, chosen);
    BringIn(text, start, chosen);
}

void QSSPParagraphRun::ShowAltList(QSSPText& text, int& argument) {
    if (argument <= 0)
        return;
    QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    if (lists == nullptr || lists->GetWindow() == nullptr)
        return;
    const std::vector<QSRavuzArazListItem> entries = GetAltListEntries(text);
    const int start = GetRange().start;
    text.Selection().SetSelection(QSRangeSpec(start, start), false);
    const int current = std::clamp(GetCurrentAlt(), 0, static_cast<int>(mFields->mAlts.size()));
    lists->ShowAlternatesPopup(&text, entries, current, GetFirstLineBand(text));
}

std::vector<QSRavuzArazListItem> QSSPParagraphRun::GetAltListEntries(QSSPText& text) const {
    const QSAltManager& alts = text.GetTextData().GetAltManager();
    std::vector<QSRavuzArazListItem> entries;
    entries.reserve(mFields->mAlts.size() + 1);
    for (const int32_t id : mFields->mAlts) {
        // An alternate whose text is missing keeps its place, empty, so that each entry's
        // position is the one choosing brings in.
        QSRozavText* stored = alts.FindAlt(id);
        entries.emplace_back(stored != nullptr ? stored->GetText(range::DOCUMENT, 0)
                                               : std::string());
    }
    const int current = std::clamp(GetCurrentAlt(), 0, static_cast<int>(entries.size()));
    const QSGenericRange<int> dialogue = GetDialogueRange(text);
    entries.emplace(entries.begin() + current,
                    dialogue.IsEmpty() ? std::string() : text.GetText(QSRangeSpec(dialogue), 0));
    return entries;
}
