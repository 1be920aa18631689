// The base of the work done over a text in small slices while the writer is not typing
// (automatic CONT'D marks, scene cast lists, spelling marks). It keeps the ranges that still need
// work in two queues, hears of edits through a process-wide registry, and on each turn of its
// periodic action hands a bounded amount of queued text to the derived class's ProcessText.
#pragma once

#include "core/events/QSPeriodicAction.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/geometry/QSGenericRange.h"
#include "text/regions/QSRangeRegion.h"

#include <memory>
#include <vector>

class QSTextInterface;

class QSTextProcessor : public QSPeriodicAction {
public:
    using Range = QSGenericRange<int>;

    static constexpr int kDefaultBudget = 600;

    // Registered processors hear of the edits of their text through the registry.
    QSTextProcessor(QSTextInterface* text, bool registerProcessor);
    ~QSTextProcessor() override;
    QSTextProcessor(const QSTextProcessor&) = delete;
    QSTextProcessor& operator=(const QSTextProcessor&) = delete;

    // Every registered processor, in order of registration. Main thread only.
    static std::vector<QSTextProcessor*>& GetRegistry();
    // Off while the completion window is up: every processor skips its passes meanwhile.
    static void SetRunning(bool running) { RunFlag() = running; }
    static bool AreRunning() { return RunFlag(); }
    // Each walks the processors of the text; a processor may register or unregister meanwhile.
    static void NotifyTextChanged(QSTextInterface* text, int position, int lengthChange);
    static void NotifyRangeChanged(QSTextInterface* text, const Range& range, bool priority);
    static void NotifyWholeTextChanged(QSTextInterface* text);

    QSTextInterface* GetText() const { return mText; }
    void SetText(QSTextInterface* text) { mText = text; }

    // One pass with the budget.
    void Perform() override;
    bool RunsWhileTyping() const override { return false; }
    // Whether a pass would find work: with visible only, work in the visible range counts.
    bool HasWork() const override;
    virtual bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    bool IsVisibleOnly() const { return mVisibleOnly; }
    void SetVisibleOnly(bool visibleOnly) { mVisibleOnly = visibleOnly; }
    // Queues the range, unless a pass is running: the processor's own edits are not queued.
    virtual void AddRange(const Range& range, bool priority);
    virtual int GetBudget() const { return mBudget; }
    void SetBudget(int budget) { mBudget = budget; }
    // One pass over at most `budget` units of the queue in use.
    virtual void Process(int budget);
    // The edited range with up to two units of context on each side, inside its paragraphs.
    virtual Range ExtendRange(const Range& range);

    // Keeps both queues in step with an edit and queues the edited text as priority.
    void TextChanged(int position, int lengthChange);
    // Widens the part of the text whose display changed during this pass.
    void NoteDisplayChange(const Range& range);

    const QSRangeRegion& GetPriorityRanges() const { return mPriorityRanges; }
    const QSRangeRegion& GetBackgroundRanges() const { return mBackgroundRanges; }

protected:
    static bool& RunFlag();

    // The derived class's work over the range; it may append ranges to queue again.
    virtual void ProcessText(const Range& range, std::vector<Range>& requeue) = 0;

    // Takes the range out of both queues, whatever a pass has still to do there.
    void RemoveQueuedRange(const Range& range);

    // Starts the repeating timer through the platform's periodic-action factory; without a
    // factory (headless tools, tests) nothing calls the processor but its owner.
    void StartPeriodicAction(double turnsPerSecond);

private:
    Range GetVisibleRange() const;
    Range GetDocumentRange() const;

    std::unique_ptr<QSPeriodicActionInvoker> mInvoker;
    QSTextInterface* mText; // not owned
    bool mEnabled = false;
    bool mVisibleOnly = true;
    int mBudget = kDefaultBudget;
    QSRangeRegion mBackgroundRanges;
    QSRangeRegion mPriorityRanges;
    Range mDisplayChange{0, 0};
    bool mProcessing = false;
};
