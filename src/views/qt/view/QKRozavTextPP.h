// The pane between one text view and one engine text: the text display whose drawing, paint
// surface, focus, bounds, scrolling and redrawing are the view's, and the ruler's client. The
// view owns the pane; the pane holds the text weakly and never keeps it alive.
#pragma once

#include "text/textinterface/QSTextEventTarget.h"
#include "views/panes/QSRulerClient.h"
#include "views/panes/QSTextDisplay.h"
#include "views/qt/view/QSSocket.h"

#include <QPointer>

class QKRozavTextView;
class QPainter;
class QSKey;

// Without a text every operation does nothing and answers false, zero, an empty value or a
// default paragraph description; without a view, zero bounds and no drawing.
// The pane is the event target of the text it shows on the view's surface: whatever changes the
// text (a key, a command, undo and redo, another writer's edit) is drawn again through it.
class QKRozavTextPP : public QSSocket<QSRozavText>,
                      public QSRulerClient,
                      public QSTextDisplay,
                      public QSTextEventTarget {
public:
    explicit QKRozavTextPP(QKRozavTextView* view);
    // The view the pane draws into; null once the view is gone.
    QKRozavTextView* GetView() const;
    // A text still drawn through this pane is detached from it first.
    ~QKRozavTextPP() override;

    // Keeps the text weakly and gives it the pane's mouse listener; the text shown before is
    // no longer this pane's to draw again.
    void Connect(std::weak_ptr<QSRozavText> text) override;
    // A fresh key-handler factory and registrations, then the new text.
    void Rebind(std::weak_ptr<QSRozavText> text);

    void Notify(const QSNotification& notification) override;
    bool IsFocused() override;
    QSTextInterface* GetTextInterface() override;
    // The view's bounds; zero without a view.
    QSGenericRect<int> GetBounds() override;
    // Marks the whole view for drawing.
    void Redraw() override;
    // Marks the highlight where the view's image shows it and where it is now.
    void RedrawSelection() override;
    QSGenericPoint<int> GetScrollPosition() override { return mScrollPosition; }
    // Records and shows a scroll the text has made already: redraws, then posts "Scroll
    // Position Changed"; nothing for the position recorded already.
    void SetScrollPosition(const QSGenericPoint<int>& position) override;
    void DidScroll() override {}
    QSScrollable* GetScrollable() override;
    QSUndoable* GetUndoable() override;
    QSGenericRect<int> AdjustTextRect(const QSGenericRect<int>& rect) override { return rect; }
    QSPaintSurface GetPaintSurface() override;
    // The text draws on the view's surface and tells this pane what it changes.
    void ActivatePaintSurface() override;
    // The text changed, or scrolled, or looks otherwise: what it changed is drawn again, and a
    // change of the text or its selection reaches the view's controller once the current
    // event is done.
    void HandleTextEvent(const QSTextEvent& event) override;
    // The text idles only while its view has the focus in the active window.
    void Perform() override;
    void MouseDragged(const QSMouseEvent& event) override;

    // Drawing through the view: its painter is held from the preparation to the end.
    void PrepareDraw() override;
    void FinishDraw() override;
    void OnFirstDraw() override;
    void OnLastDraw() override;

    // Input from the view. A press focuses the pane first; the right button's press opens the
    // context menu at the point.
    bool MouseDown(const QSMouseEvent& event) override;
    void MouseUp(const QSMouseEvent& event) override;
    // The key path of a key press, with the core's modifier flags (QSPlatformInput's bits).
    bool HandleKeyEvent(const QSKey& key, uint32_t modifierFlags);
    // The text-input path: typed text carries no modifier; only the modifier keys' own codes
    // set theirs.
    bool InsertKey(const QSKey& key);
    // The engine's caret state: 3 before typed text is inserted, 6 after.
    void SetCaretState(int16_t state);
    // The text's pending changes are drawn at the view's next paint: the lines the engine
    // changed, or the whole view when only that shows the change. A change of the text or its
    // selection reaches the view's controller too, whichever handler drew it.
    void RedrawChanges();
    // After the text was drawn: the ruler's guide line, grey, across the view's height.
    void DrawGuideLine(QPainter& painter);
    // The view resigns the focus: the recorded selection becomes the text's.
    void SaveSelection();
    // Sync with the text, and take the view's surface at once when it is shown.
    void Update();
    void BoundsChangedWithoutRedraw();

    // The view's frame in screen coordinates; zero without a view.
    QSGenericRect<int> GetScreenBounds();
    void ScrollByUnit(int unitCode, bool vertical);
    void ScrollToCoordinate(bool vertical, int value);
    // Activates the window, raises it and gives the view the keyboard focus.
    void Focus();

    int GetScaling() override;
    int GetBaseScaling() override;
    QSParagraphDesc GetParagraphDesc(const QSRangeSpec& range) override;
    void SetParagraphDesc(const QSParagraphDesc& desc, const QSRangeSpec& range) override;
    QSGenericRect<int> GetPageRect() override;
    std::vector<QSTabstop> GetTabStops(const QSRangeSpec& range) override;
    void SetTabStop(const QSTabstop& tab, const QSRangeSpec& range) override;
    double GetDefaultTabSpacing(const QSRangeSpec& range) override;
    QSGenericPoint<int> GetLeftOffset() override { return GetScrollPosition(); }
    void ShowGuide(int x) override;
    void HideGuide() override;
    void RulerDoubleClicked(int) override {}
    bool IsSelectionShown() override;
    bool IsReadOnly() override;

    // -1 while no guide line is shown.
    int GetGuideLine() const { return mGuideLine; }

private:
    void Init();
    // The cards of the link a paragraph's marker asks to show, when the marker is in this
    // pane's text.
    void ShowLinks(const QSNotification& notification);
    // The text was changed through another pane that shows it too: this view shows it again.
    void FollowOtherPanesEdit(const QSNotification& notification);
    // This pane stops being the text's event target, if it is.
    void ReleaseEventTarget();
    // The click's selection in the next drawing pass, then the menu after the current event.
    void OpenContextMenu(const QSGenericPoint<int>& point);
    bool RunKey(const QSKey& key, uint32_t modifierFlags);
    bool HandleFunctionKey(QSKeyEvent& event);

    QPointer<QKRozavTextView> mView;
    int mGuideLine = -1;
    QSGenericPoint<int> mScrollPosition;
};

// The page area of a text at the scaling (per mille), centred in a view of that width when the
// view is wider, else at its left edge.
QSGenericRect<int> QKCentredPageRect(const QSGenericRect<int>& pageArea, int scaling,
                                     int viewWidth);
