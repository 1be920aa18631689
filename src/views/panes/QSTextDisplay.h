// The pane through which one view shows and edits one engine text. Several displays may show
// the same text (a split window shows a script twice), so each keeps its own selection and
// paint surface, and makes itself the text's current pane before the text is drawn, idles or
// is edited through it. Keys, mouse gestures, drops and replacements enter the text here, and
// every change of the selection is recorded and announced.
#pragma once

#include "core/commands/QSUndoable.h"
#include "core/notify/QSObserver.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "text/formats/QSFontDesc.h"
#include "text/graphics/QSDrawPrepMgr.h"
#include "text/textinterface/QSTextInterface.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSResolvedRange.h"
#include "views/panes/QSTextPane.h"

#include <list>
#include <memory>
#include <string>

class QSCommandUIObject;
class QSKeyEvent;
class QSMouseEvent;
class QSTextPaneCommandFactory;

// Main thread only. A display without a text is valid: what needs the text then does nothing
// and answers false, 0 or an empty value.
class QSTextDisplay : public QSDrawPrepMgr,
                      public QSDisplayPane,
                      public QSObserver,
                      public QSUndoable,
                      public QSTextPane {
public:
    // The undo action of a replacement of the selection.
    static constexpr int32_t kReplaceSelectionAction = QSRozavUndo::kReplaceAction;

    QSTextDisplay();
    // Posts "Text Pane Destroyed" about the pane and removes every registration of it.
    ~QSTextDisplay() override;

    // Drawing preparation: the display keeps the text's paint surface while it draws, puts its
    // own in, and unless busy takes over a selection that another display left in the text.
    void PrepareDraw() override;
    void FinishDraw() override;

    void SetSelection(const QSRangeSpec& range, bool draw) override;
    // The scroll position the pane last recorded.
    virtual QSGenericPoint<int> GetScrollPosition() = 0;
    // Tells the platform side that the pane scrolled.
    virtual void DidScroll() = 0;
    void BoundsChanged() override;
    void ScrollBy(int horizontal, int vertical) override;
    // Whether the caret's rectangle lies wholly inside the text's visible area.
    virtual bool IsCaretVisible();
    virtual void ScrollPositionChanged() {}
    // Records the text's selection when it differs from the one last recorded; a focused pane
    // whose selection shrank draws the old highlight away.
    void SyncSelectionFromText() override;
    virtual void SyncScrollPosition();
    virtual void Redraw() = 0;
    // The highlight as it was shown and as it is now; the whole pane unless the pane knows
    // where it showed the highlight.
    virtual void RedrawSelection() { Redraw(); }
    // The pane's view has the keyboard focus.
    virtual bool IsFocused() = 0;
    void Notify(const QSNotification& notification) override;
    void Activate() override;
    // Hands the key to the text.
    void KeyDown(QSKeyEvent& event) override;
    QSUndoMgr* GetUndoMgr() override;
    std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t actionId) override;
    // The top of the caret at the selection's start below the top of the visible area, in
    // pixels; 0 without a text.
    virtual int GetCaretOffsetFromTop();
    // Puts the pane's own paint surface into the text.
    virtual void ActivatePaintSurface() = 0;
    // The model that owns undo for the text; may be null.
    virtual QSUndoable* GetUndoable() = 0;
    virtual void SelectionChanged(const QSResolvedRange&) {}
    virtual void TextChanged() {}
    std::list<QSResolvedRange> GetSelections() override;
    // Selects the last range without drawing and shows it; an empty list changes nothing.
    void SetSelections(const std::list<QSResolvedRange>& selections) override;

    QSResolvedRange GetSelectionRange() const { return mSelection; }
    // Scrolls the range into view; it does not select it.
    void ShowRange(int placement, const QSRangeSpec& range);
    // Replaces the selection by the text (up to its first NUL) as one undo step; refused, with
    // no change and false, when the selection holds text deleted under change tracking.
    bool ReplaceSelection(const std::string& text, bool extend);
    // Stores the range and announces it, unless a document is being opened.
    void RecordSelection(const QSResolvedRange& range);
    void SetSelectionFont(const QSFontDesc& font) { mSelectionFont = font; }
    void UpdateSelectionFont();
    const QSFontDesc& GetSelectionFont() const { return mSelectionFont; }
    // Makes the display the text's current pane: its drawing manager, paint surface, mouse
    // listener and selection.
    void BindToText();

    // A gesture keeps the display busy from the press to the release. A press on a control the
    // text draws itself (a paragraph's margin controls) is the control's: the text performs it,
    // and the gesture does not reach the text's mouse listener.
    void HandleMouseDown(const QSMouseEvent& event);
    void HandleMouseDragged(const QSMouseEvent& event);
    void HandleMouseUp(const QSMouseEvent& event);
    // Runs the key through a handler of the pane's key-handler factory; false without a text
    // or a factory.
    bool HandleKey(QSKeyEvent& event);
    // Deletes the selection widened to whole units; the count of deleted characters goes to
    // deleted. True when the widened range differs from the selection.
    bool DeleteSelectionForMove(int* deleted);
    struct DropOptions {
        bool move = false;
        bool keepSource = false;
    };
    // Inserts dropped data at the position; a move that does not keep its source deletes the
    // source first and corrects the position for it. Text of another program dropped under
    // change tracking is stamped as a tracked addition.
    void DropText(const QSDragDataMap& data, int position, DropOptions options);
    void RefreshAll();
    // The host registers the display once it can answer GetTextInterface.
    void RegisterNotifications();
    bool ExecuteCommand(int32_t commandId);
    bool UpdateCommand(QSCommandUIObject& element);
    // Deletes the factory the display had.
    void SetCommandFactory(std::unique_ptr<QSTextPaneCommandFactory> factory);

    bool IsBusy() const { return mBusy; }
    void SetBusy(bool busy) { mBusy = busy; }
    bool IsDocumentOpening() const { return mDocumentOpening; }

private:
    // The text's selection as it resolves it.
    QSResolvedRange GetTextSelection();

    QSResolvedRange mSelection{0, 0};
    bool mBusy = false;
    // From a press on a drawn control to its release.
    bool mPressOnControl = false;
    std::unique_ptr<QSTextPaneCommandFactory> mCommandFactory;
    QSPaintSurface mSavedPaintSurface;
    QSFontDesc mSelectionFont;
    bool mDocumentOpening = false;
};

// Keeps a display busy for its lifetime, so that it does not take over a selection that the
// holder moves in the text for its own purposes.
class QSTextDisplayBusyScope {
public:
    explicit QSTextDisplayBusyScope(QSTextDisplay& display) : mDisplay(display) {
        mDisplay.SetBusy(true);
    }
    ~QSTextDisplayBusyScope() { mDisplay.SetBusy(false); }

    QSTextDisplayBusyScope(const QSTextDisplayBusyScope&) = delete;
    QSTextDisplayBusyScope& operator=(const QSTextDisplayBusyScope&) = delete;

private:
    QSTextDisplay& mDisplay;
};
