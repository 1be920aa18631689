/*
 * Keeps the misspelling marks of a text up to date in periodic turns. Process queues what has
 * changed, the whole text when the option flips and the caret's word when the caret moves, and
 * leaves the queue to the base class. ProcessText widens a queued range to whole paragraphs, then
 * clears it or hands it to SpellCheckRange, which marks the findings and clears the gaps between
 * them. A finding under the caret goes back into the queue unmarked, and HasWork leaves that one
 * word out of account.
 */
#include "spelling/QSSpellCheckProcessor.h"

#include "core/spelling/QSSpellCheckEngine.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "spelling/QSRozavTextSpellMgr.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSTextInterface.h"

namespace {

constexpr double kTurnsPerSecond = 2;

} // namespace

// The option is read now, so the first Process queues the whole text only if the option has
// changed in between.
QSSpellCheckProcessor::QSSpellCheckProcessor(QSTextInterface* text,
                                             std::shared_ptr<QSRozavTextSpellMgr> manager,
                                             bool registerProcessor)
    : QSTextProcessor(text, registerProcessor), mManager(std::move(manager)),
      mCheckingOn(QSSpellCheckEngine::GetAutoCheck()) {
    StartPeriodicAction(kTurnsPerSecond);
}

void QSSpellCheckProcessor::SetSkipWordAtCaret(bool skip) {
    mSkipWordAtCaret = skip;
    // No word starts at -1, so the next Process queues the caret's word again and the new setting
    // takes effect on it.
    mCaretWordStart = -1;
}

QSTextProcessor::Range QSSpellCheckProcessor::GetCaretWord() const {
    QSTextInterface* text = GetText();
    if (text == nullptr)
        return Range();
    return text->ResolveRange(QSWordRangeSpec(qs::textinterface::range::SELECTION, false));
}

void QSSpellCheckProcessor::Process(int budget) {
    if (!IsEnabled())
        return;
    const bool checkingOn = QSSpellCheckEngine::GetAutoCheck();
    // The whole text is queued for either direction of the switch: ProcessText marks it when
    // checking is now on, and wipes the old marks when it is off.
    if (checkingOn != mCheckingOn) {
        mCheckingOn = checkingOn;
        if (GetText() != nullptr)
            AddRange(GetText()->ResolveRange(qs::textinterface::range::DOCUMENT), false);
    }
    if (GetText() != nullptr) {
        const Range word = GetCaretWord();
        // Only the start is compared. Typing on at the end of a word that starts at 10 queues
        // nothing here; moving to a word that starts at 24 queues that word.
        if (word.start != mCaretWordStart) {
            AddRange(word, false);
            mCaretWordStart = word.start;
        }
    }
    // Comes last, so the ranges added above are already queued for this turn.
    QSTextProcessor::Process(budget);
}

// A misspelt word at the caret is requeued on every pass, so counting it as work would keep the
// processor busy for as long as the caret stays there. If the word is 10 to 15 and the queue holds
// just 10 to 15, there is no work.
bool QSSpellCheckProcessor::HasWork() const {
    if (!IsEnabled() || !QSTextProcessor::HasWork())
        return false;
    const QSRangeRegion& queue =
        GetPriorityRanges().IsEmpty() ? GetBackgroundRanges() : GetPriorityRanges();
    if (queue.GetRanges().size() != 1 || GetText() == nullptr)
        return true;
    const Range only = queue.GetRanges().front();
    const Range word = GetCaretWord();
    return only.start != word.start || only.end != word.end;
}

std::vector<QSSpellResult> QSSpellCheckProcessor::GetMisspellings(const Range& range,
                                                                  QSSpellCheckContextType context) {
    // No findings means that SpellCheckRange clears the whole range.
    if (!mManager)
        return {};
    return mManager->CheckRange(QSRangeSpec(range), context);
}

void QSSpellCheckProcessor::ProcessText(const Range& range, std::vector<Range>& requeue) {
    QSTextInterface* text = GetText();
    if (text == nullptr)
        return;
    // With paragraphs at 21 to 50 and 51 to 80, a range of 25 to 60 is checked as 21 to 80, so
    // words are judged among their neighbours.
    const Range first = text->ResolveRange(QSParagraphRangeSpec(QSRangeSpec(range.start)));
    const Range last = text->ResolveRange(QSParagraphRangeSpec(QSRangeSpec(range.end)));
    // The larger end is taken, so the result can't stop short of the range that was asked for.
    const Range whole(first.start, std::max(last.end, range.end));
    if (!mCheckingOn)
        ClearMisspelledWords(whole);
    else
        SpellCheckRange(whole, &requeue, kQSSpellContextTyping);
}

void QSSpellCheckProcessor::SpellCheckRange(const Range& range, std::vector<Range>* requeue,
                                            QSSpellCheckContextType context) {
    QSTextInterface* text = GetText();
    if (text == nullptr)
        return;
    const Range selection = text->ResolveRange(qs::textinterface::range::SELECTION);
    // Everything before this offset is settled. For 0 to 40 with findings at 5 to 9 and 20 to 26,
    // the code clears 0 to 5, marks 5 to 9, clears 9 to 20, marks 20 to 26 and clears 26 to 40.
    int from = range.start;
    for (const QSSpellResult& finding : GetMisspellings(range, context)) {
        if (finding.mKind == kQSSpellCorrect)
            continue;
        const Range& marked = finding.mRange;
        // Both ends count, so a caret right behind the last letter is still in the word. A
        // selection that spans text defers nothing.
        const bool atCaret = selection.end <= selection.start &&
                             marked.start <= selection.start && selection.start <= marked.end;
        // A null requeue means there is no later pass to defer to, so the word at the caret is
        // marked like the others.
        if (requeue != nullptr && mSkipWordAtCaret && atCaret) {
            const Range word = GetCaretWord();
            if (word.IsEmpty())
                continue;
            SetAdornment(word, QSStyleEntries::kNoAdornment);
            // The caret's word is queued, not the finding's range, because HasWork compares the
            // queue with exactly that word.
            requeue->push_back(word);
            continue;
        }
        SetAdornment(Range(from, marked.start), QSStyleEntries::kNoAdornment);
        SetAdornment(marked, QSStyleEntries::kMisspelledAdornment);
        // The larger value keeps an overlapping finding from moving the offset back, which would
        // clear marks just made.
        from = std::max(from, marked.end);
    }
    SetAdornment(Range(from, range.end), QSStyleEntries::kNoAdornment);
}

void QSSpellCheckProcessor::ClearMisspelledWords(const Range& range) {
    SetAdornment(range, QSStyleEntries::kNoAdornment);
}

// The marks are view state: they are applied without telling the document of a change.
void QSSpellCheckProcessor::SetAdornment(const Range& range, int32_t adornment) {
    QSTextInterface* text = GetText();
    // Empty and reversed ranges are dropped; SpellCheckRange relies on this when findings touch or
    // overlap and leave no gap.
    if (text == nullptr || range.end <= range.start)
        return;
    const QSRangeSpec spec(range);
    const QSFontDesc current = text->GetFontSpec(spec);
    // Leaving here when the style already matches avoids a display change and keeps mChangedMarks
    // for real changes.
    if (current.IsAdornmentStyleValid() && current.GetAdornmentStyle() == adornment)
        return;
    text->ApplyFontSpec(QSFontDesc::MakeAdornmentStyle(adornment), spec, false);
    mChangedMarks = true;
    NoteDisplayChange(range);
}
