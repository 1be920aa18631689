/*
 * Starts the text with its own local delegate, and has revision mode mark pending revisions only
 * after the outermost command, when the depth is zero again.
 */
#include "script/text/QSSPTextCommandRunner.h"

#include "script/text/QSSPText.h"
#include "script/text/QSSPTextLocalCommandDelegate.h"

QSSPTextCommandRunner::QSSPTextCommandRunner(QSSPText& text)
    : mText(text), mDefaultDelegate(std::make_unique<QSSPTextLocalCommandDelegate>()),
      mDelegate(mDefaultDelegate.get()) {}

QSSPTextCommandRunner::~QSSPTextCommandRunner() = default;

void QSSPTextCommandRunner::DidRun() {
    if (mDepth == 0)
        mText.RevisionMode().MarkPendingRevisions();
}
