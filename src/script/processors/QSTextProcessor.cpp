/*
 * Queues the parts of a text that need work and feeds them to ProcessText in slices bounded by a
 * budget. Edits arrive through the static Notify functions, which find the text's processors in
 * the registry; TextChanged then shifts the queued ranges and adds the edited one as priority.
 * Each Perform calls Process, which takes the priority queue first and turns to the background
 * queue only when that is empty. While Process runs, mProcessing makes AddRange drop new ranges.
 */
#include "script/processors/QSTextProcessor.h"

#include "core/base/QSAbstractSingleton.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSTextInterface.h"

#include <algorithm>

namespace {

using Range = QSTextProcessor::Range;

// Ranges that do not overlap give an end before the start: 0 to 5 clipped to 10 to 20 gives 10 to
// 5.
Range Clipped(const Range& range, const Range& limit) {
    return Range(std::max(range.start, limit.start), std::min(range.end, limit.end));
}

// The processors of the text, one call each; the registry is read again after every call.
template <typename Call> void ForEachProcessorOf(QSTextInterface* text, Call call) {
    std::vector<QSTextProcessor*>& registry = QSTextProcessor::GetRegistry();
    // Walks by index because a call may register a processor, and growing the vector would
    // invalidate iterators.
    for (size_t i = 0; i < registry.size(); ++i)
        if (registry[i]->GetText() == text)
            call(*registry[i]);
}

} // namespace

QSTextProcessor::QSTextProcessor(QSTextInterface* text, bool registerProcessor) : mText(text) {
    if (registerProcessor)
        GetRegistry().push_back(this);
}

// Leaves the registry so that no later notice reaches a dead object; a processor that never
// registered is simply not found.
QSTextProcessor::~QSTextProcessor() {
    std::vector<QSTextProcessor*>& registry = GetRegistry();
    const auto found = std::find(registry.begin(), registry.end(), this);
    if (found != registry.end())
        registry.erase(found);
}

std::vector<QSTextProcessor*>& QSTextProcessor::GetRegistry() {
    // A plain static: the live processors, each registered for its own lifetime.
    static std::vector<QSTextProcessor*> sRegistry;
    return sRegistry;
}

void QSTextProcessor::NotifyTextChanged(QSTextInterface* text, int position, int lengthChange) {
    ForEachProcessorOf(
        text, [&](QSTextProcessor& processor) { processor.TextChanged(position, lengthChange); });
}

void QSTextProcessor::NotifyRangeChanged(QSTextInterface* text, const Range& range, bool priority) {
    ForEachProcessorOf(text,
                       [&](QSTextProcessor& processor) { processor.AddRange(range, priority); });
}

void QSTextProcessor::NotifyWholeTextChanged(QSTextInterface* text) {
    ForEachProcessorOf(text, [](QSTextProcessor& processor) {
        processor.AddRange(processor.GetDocumentRange(), false);
    });
}

void QSTextProcessor::StartPeriodicAction(double turnsPerSecond) {
    if (QSPeriodicActionFactory* factory = QSAbstractSingleton<QSPeriodicActionFactory>::Instance())
        mInvoker = factory->CreateRepeatingAction(*this, turnsPerSecond);
}

bool& QSTextProcessor::RunFlag() {
    static bool sRunning = true;
    return sRunning;
}

void QSTextProcessor::Perform() {
    if (AreRunning())
        Process(GetBudget());
}

bool QSTextProcessor::HasWork() const {
    if (!IsEnabled())
        return false;
    // Must choose the queue the same way as Process, or it would report work that a pass does not
    // look at.
    const QSRangeRegion& queue = mPriorityRanges.IsEmpty() ? mBackgroundRanges : mPriorityRanges;
    if (mVisibleOnly)
        return queue.Intersects(GetVisibleRange());
    return !queue.IsEmpty();
}

void QSTextProcessor::AddRange(const Range& range, bool priority) {
    if (mProcessing)
        return;
    (priority ? mPriorityRanges : mBackgroundRanges).Add(range);
}

void QSTextProcessor::Process(int budget) {
    if (!IsEnabled())
        return;
    QSRangeRegion& queue = mPriorityRanges.IsEmpty() ? mBackgroundRanges : mPriorityRanges;
    if (queue.IsEmpty())
        return;
    mProcessing = true;
    std::vector<Range> requeue;
    Range processed;
    const Range visible = GetVisibleRange();
    const Range document = GetDocumentRange();

    int done = 0;
    // The queue may change under ProcessText (edits the derived class makes), so each entry is
    // copied and the count read again.
    for (size_t i = 0; budget >= 1 && done < budget && i < queue.GetRanges().size(); ++i) {
        Range range = queue.GetRanges()[i];
        if (mVisibleOnly)
            range = Clipped(range, visible);
        range = Clipped(range, document);
        if (range.IsEmpty())
            continue;
        // Cuts the last slice to what is left of the budget: with a budget of 600 and 400 done,
        // 1000 to 1300 becomes 1000 to 1200. The rest stays queued.
        if (done + range.GetLength() > budget)
            range.end = range.start + budget - done;
        ProcessText(range, requeue);
        if (processed.IsEmpty())
            processed = range;
        else
            processed.end = range.end;
        done += range.GetLength();
    }

    // The finished span leaves the queue before the requeued ranges go in; the other way round it
    // would take them out again.
    if (!processed.IsEmpty())
        queue.Subtract(processed);
    for (const Range& range : requeue)
        queue.Add(range);
    // Nothing could be done, for instance because all priority work lies outside the visible
    // range. It moves to the background queue, since a priority queue that is never emptied would
    // keep background work from its turn.
    if (done == 0) {
        for (const Range& range : mPriorityRanges.GetRanges())
            mBackgroundRanges.Add(range);
        mPriorityRanges.Clear();
    }
    // Repaints once per pass, and only if the change noted through NoteDisplayChange reaches the
    // visible text.
    if (!mDisplayChange.IsEmpty() && mText != nullptr &&
        Clipped(mDisplayChange, visible).GetLength() > 0)
        mText->InvalidatePaintSurface();
    mDisplayChange = Range(0, 0);
    mProcessing = false;
}

// Typing three units at 40 gives 40 to 43, widened to 38 to 45 where the paragraphs reach that
// far.
QSTextProcessor::Range QSTextProcessor::ExtendRange(const Range& range) {
    if (mText == nullptr)
        return range;
    const Range startParagraph =
        mText->ResolveRange(QSParagraphRangeSpec(QSRangeSpec(range.start)));
    const Range endParagraph = mText->ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(range.end)));
    return Range(std::max(range.start - 2, startParagraph.start),
                 std::min(range.end + 2, endParagraph.end));
}

void QSTextProcessor::TextChanged(int position, int lengthChange) {
    // The queued ranges move to the offsets after the edit before the new range, already in those
    // offsets, joins them.
    mBackgroundRanges.AdjustForEdit(position, lengthChange);
    mPriorityRanges.AdjustForEdit(position, lengthChange);
    // A deletion leaves an empty range at its position; ExtendRange gives it some width from the
    // neighbouring text.
    const Range edited(position, position + std::max(lengthChange, 0));
    AddRange(Clipped(ExtendRange(edited), GetDocumentRange()), true);
}

void QSTextProcessor::RemoveQueuedRange(const Range& range) {
    mBackgroundRanges.Subtract(range);
    mPriorityRanges.Subtract(range);
}

// Keeps one range spanning all changes, including any unchanged text between them.
void QSTextProcessor::NoteDisplayChange(const Range& range) {
    if (!mDisplayChange.IsEmpty())
        mDisplayChange = Range(std::min(mDisplayChange.start, range.start),
                               std::max(mDisplayChange.end, range.end));
    else
        mDisplayChange = range;
}

QSTextProcessor::Range QSTextProcessor::GetVisibleRange() const {
    return mText != nullptr ? mText->ResolveRange(qs::textinterface::range::VISIBLE) : Range();
}

QSTextProcessor::Range QSTextProcessor::GetDocumentRange() const {
    return mText != nullptr ? mText->ResolveRange(qs::textinterface::range::DOCUMENT) : Range();
}
