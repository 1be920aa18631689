// A pane over one engine text for the editing tests: keys it is handed go to the text, and it
// counts how often the handlers ask it to take the selection over or to scroll to it.
#pragma once

#include "core/events/QSKeyEvent.h"
#include "editing/QSEditingPane.h"
#include "enginetext/text/QSRozavText.h"

namespace qs::test {

class FakeEditingPane : public QSEditingPane {
public:
    explicit FakeEditingPane(QSRozavText* text) : mText(text) {}

    QSRozavText* GetRozavText() override { return mText; }
    QSUndoMgr* GetUndoMgr() override { return mText ? mText->GetUndoMgr() : nullptr; }
    void KeyDown(QSKeyEvent& event) override {
        if (mText)
            mText->KeyDown(event);
    }
    void SyncSelectionFromText() override { ++mSyncs; }
    void ScrollSelectionIntoView() override { ++mScrolls; }

    QSRozavText* mText;
    int mSyncs = 0;
    int mScrolls = 0;
};

enum KeyModifiers : int { kNoModifier = 0, kShift = 1, kCtrl = 2 };

// Ctrl stands where the desktop's Command key is.
inline QSKeyEvent MakeKeyEvent(const QSKey& key, int modifiers = kNoModifier) {
    return QSKeyEvent((modifiers & kCtrl) != 0, false, (modifiers & kShift) != 0, 0, key, "",
                      false);
}

} // namespace qs::test
