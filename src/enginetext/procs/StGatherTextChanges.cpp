/*
 * Joins insertions that follow one another into one notice to the text processors. The text's
 * observers hold the outermost scope, where a reported edit finds it; without a scope the edit
 * goes straight to the notifier, if one is installed.
 */
#include "enginetext/procs/StGatherTextChanges.h"

#include "core/base/QSAbstractSingleton.h"
#include "enginetext/procs/QSTextProcessorNotifier.h"
#include "enginetext/text/QSRozavText.h"

namespace {

void Notify(QSRozavText& text, int position, int lengthChange) {
    if (QSTextProcessorNotifier* notifier =
            QSAbstractSingleton<QSTextProcessorNotifier>::Instance())
        notifier->NotifyTextChanged(&text, position, lengthChange);
}

} // namespace

StGatherTextChanges::StGatherTextChanges(QSRozavText& text)
    : mText(text), mOwned(text.Observers().GetTextChangeGatherer() == nullptr) {
    if (mOwned)
        mText.Observers().SetTextChangeGatherer(this);
}

StGatherTextChanges::~StGatherTextChanges() {
    if (!mOwned)
        return;
    // Unregistered before sending, so that an edit reported during the notice does not reach the
    // ending scope.
    mText.Observers().SetTextChangeGatherer(nullptr);
    // A processor that could not take the range misses only background work; the scope may
    // be ending by an exception of its own.
    try {
        Send();
    } catch (...) {
    }
}

void StGatherTextChanges::Report(QSRozavText& text, int position, int lengthChange) {
    if (StGatherTextChanges* gatherer = text.Observers().GetTextChangeGatherer())
        gatherer->Note(position, lengthChange);
    else
        Notify(text, position, lengthChange);
}

void StGatherTextChanges::Note(int position, int lengthChange) {
    // Insertions of 5 at 0 and of 3 at 5 become one of 8 at 0; a further one at 2 sends that
    // first.
    if (lengthChange > 0 && (mLength == 0 || position == mStart + mLength)) {
        if (mLength == 0)
            mStart = position;
        mLength += lengthChange;
        return;
    }
    Send();
    Notify(mText, position, lengthChange);
}

void StGatherTextChanges::Send() {
    if (mLength == 0)
        return;
    const int length = mLength;
    // Cleared before the notice, so an edit reported meanwhile cannot send the same range again.
    mLength = 0;
    Notify(mText, mStart, length);
}
