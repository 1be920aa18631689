// A script document on its platform side with marked text, shown in the active text display,
// with the dialogs, usage events and the current writer of the test's own: what the tracking,
// accept and reject commands need around them.
#pragma once

#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/documents/QSWriter.h"
#include "document/QSSPDocument.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "script/text/QSSPText.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeSpec.h"
#include "windows/display/QSDisplayMgr.h"

#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// The active text display is the one the test gives, or none.
class OneTextDisplay : public QSDisplayMgr {
public:
    QSDisplayPane* GetActivePane() const override { return mDisplay; }
    QSTextDisplay* GetActiveTextDisplay() const override { return mDisplay; }
    QSDocument* GetActiveDocument() const override { return nullptr; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return mDisplay != nullptr; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return mDisplay; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }

    QSTextDisplay* mDisplay = nullptr;
};

class TrackedScriptTest : public EngineTextTest {
public:
    // A marked part: an offset range, a writer number and whether it is a deletion.
    struct Mark {
        int start;
        int end;
        int writer;
        bool deletion;
    };

protected:
    TrackedScriptTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        mDisplays->mDisplay = &mDisplay;
    }
    ~TrackedScriptTest() override { Text().SetCommandDelegate(nullptr); }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSPText& Text() { return *Document().GetSPText(); }

    // Replaces the text, untracked, with the text, then marks the parts. Tracking is on
    // afterwards, the document unmodified and the undo history empty.
    void Given(const std::string& text, const std::vector<Mark>& marks) {
        Document().SetTrackingState(0);
        if (Text().GetTextLength() > 0)
            Text().Editing().RemoveText(QSRangeSpec(0, Text().GetTextLength()));
        Text().InsertText(text, QSRangeSpec(0, 0), false, false);
        for (const Mark& mark : marks) {
            QSFontDesc desc;
            if (mark.deletion) {
                desc = QSFontDesc::MakeTrackedDeletionNumber(mark.writer);
                desc.SetTrackedDeletionTimestamp(1000);
            } else {
                desc = QSFontDesc::MakeTrackedAddition(mark.writer, 1000);
            }
            Text().SetFontSpec(desc, QSRangeSpec(mark.start, mark.end), false);
        }
        Document().SetTrackingState(QSChangeTracker::kTracking);
        Text().GetUndoMgr()->ClearUndo();
        mPlatform.SetModified(false);
    }
    void CaretAt(int at) { Text().Selection().SetSelection(QSRangeSpec(at), false); }

    // The text with its marked runs bracketed: "[+1 new]" an addition by writer 1, "[-2 old]"
    // a deletion by writer 2, "[+1-2 both]" text writer 1 added and writer 2 deleted.
    std::string Marked() {
        std::string shown;
        QSSPText& text = Text();
        QSRozavStyleWalker walker(text, QSRangeSpec(0, text.GetTextLength()), false);
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
            const std::string part =
                text.GetText(QSRangeSpec(run.GetPosition(), run.GetRunEnd()), 0);
            const int added = run.GetTextAddedMark();
            const int deleted = run.GetTextDeletedMark();
            if (added == 0 && deleted == 0) {
                shown += part;
                continue;
            }
            shown += "[";
            if (added != 0)
                shown += "+" + std::to_string(added);
            if (deleted != 0)
                shown += "-" + std::to_string(deleted);
            shown += " " + part + "]";
        }
        return shown;
    }

    FakePreferences mPreferences;
    ScopedService<QSWriter> mCurrentWriter;
    QSFlagPlatformDocument mPlatform;
    ScopedPaneTimers mTimers;
    FakeTextDisplay mDisplay{Document().GetSPText()};
    ScopedFake<QSDisplayMgr, OneTextDisplay> mDisplays;
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};

} // namespace qs::test
