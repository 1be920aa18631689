/*
 * Joins a text to the pane that shows it, keeping the pane's own record of the selection and
 * scroll position. Mouse and key handlers let the text act first; SyncSelectionFromText then
 * compares the text's selection with mSelection and records a difference, which posts the
 * selection notifications. Changes made elsewhere arrive through Notify and take the same path.
 * Because a text can be shown by more than one display, PrepareDraw and BindToText put this
 * display's paint surface in place before the text draws or becomes active.
 */
#include "views/panes/QSTextDisplay.h"

#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSClock.h"
#include "core/events/QSMouseEvent.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "editing/commands/QSTextPaneCommandFactory.h"
#include "editing/keys/QSKeyHandler.h"
#include "editing/keys/QSKeyHandlerFactory.h"
#include "enginetext/styles/QSRozavStyleRun.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/text/QSScrollable.h"
#include "enginetext/typing/QSRozavMouseListener.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSStyleDiver.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/panes/StSetDrawPrepMgr.h"

#include <optional>

namespace names = QSNotificationNames;
namespace range = qs::textinterface::range;

namespace {

// Compares the offsets only; a difference in the flag a range may carry does not count as a moved
// selection.
bool SameEnds(const QSResolvedRange& a, const QSResolvedRange& b) {
    return a.start == b.start && a.end == b.end;
}

// True when a run of the range carries the mark of text deleted under change tracking.
bool HoldsTrackedDeletion(QSRozavText& text, const QSRangeSpec& range) {
    bool deleted = false;
    QSStyleDiver().DiveRange(&text, range, [&](QSStyleRun* run, QSStyledText*, int) {
        const auto* engineRun = dynamic_cast<const QSRozavStyleRun*>(run);
        if (engineRun == nullptr || engineRun->GetTextDeletedMark() == 0)
            return kDiverContinue;
        // One marked run settles the answer, so the dive ends here; runs of other kinds and
        // unmarked ones are passed over.
        deleted = true;
        return kDiverStop;
    });
    return deleted;
}

// The dropped data is this program's own scrap.
bool IsOwnScrap(const QSDragDataMap& data) {
    return data.contains(kQSRozavScrapClipboardType.ToString());
}

} // namespace

QSTextDisplay::QSTextDisplay() : mCommandFactory(std::make_unique<QSTextPaneCommandFactory>()) {}

QSTextDisplay::~QSTextDisplay() {
    // Goes first: ExecuteCommand and UpdateCommand test for the factory, so a command asked for
    // while observers hear of the destruction returns false.
    mCommandFactory.reset();
    if (QSNotificationCenter* center = QSNotificationCenter::Instance()) {
        center->PostNotification(names::kTextPaneDestroyed, static_cast<QSDisplayPane*>(this));
        center->RemoveObserver(this, {});
    }
}

// Needs a text: the callers here check GetTextInterface() for null first.
QSResolvedRange QSTextDisplay::GetTextSelection() {
    return GetTextInterface()->ResolveRange(range::SELECTION);
}

void QSTextDisplay::PrepareDraw() {
    QSTextInterface* text = GetTextInterface();
    if (text == nullptr)
        return;
    // Kept for FinishDraw, so it has to be read before this display activates its own surface.
    mSavedPaintSurface = text->GetPaintSurface();
    ActivatePaintSurface();
    // During a gesture or a key the handler brings the selection over itself once the text is
    // done, so a draw in the middle leaves it alone.
    if (mBusy || SameEnds(GetTextSelection(), mSelection))
        return;
    // Another display moved the text's selection: this one takes it over.
    SetSelection(range::SELECTION, false);
    text->SetSelectionRange(QSRangeSpec(mSelection), false);
}

void QSTextDisplay::FinishDraw() {
    QSTextInterface* text = GetTextInterface();
    // A surface of this display's own view is not put back: it holds the scroll position of
    // its making, and would scroll the text back to where the display stood then, away from
    // what it shows now.
    if (text && mSavedPaintSurface.GetView() != text->GetPaintSurface().GetView())
        text->SetPaintSurface(mSavedPaintSurface, false);
}

void QSTextDisplay::SetSelection(const QSRangeSpec& range, bool draw) {
    const QSDrawPrepGuard drawing(this, draw);
    QSTextInterface* text = GetTextInterface();
    if (text == nullptr)
        return;
    // Resolved once, before the selection moves: a spec such as range::SELECTION depends on the
    // present selection, and the text and mSelection must get the same fixed offsets.
    const QSResolvedRange resolved = text->ResolveRange(range);
    text->SetSelectionRange(QSRangeSpec(resolved), draw);
    RecordSelection(resolved);
}

void QSTextDisplay::RecordSelection(const QSResolvedRange& range) {
    const QSResolvedRange previous = mSelection;
    // Set before anything is posted. The notification about the text can come back to this display
    // through Notify, where SyncSelectionFromText then finds equal ends and stops; with the old
    // value still here it would record and post again.
    mSelection = range;
    UpdateSelectionFont();
    // While a document opens, the selection and its font are kept up to date, but nothing is
    // posted and SelectionChanged is not called.
    if (mDocumentOpening)
        return;
    {
        // Delivered even inside a scope that suppresses notifications.
        const QSNotificationFilterScope everything(false);
        QSNotificationCenter& center = QSNotificationCenter::The();
        QSSubject* pane = static_cast<QSDisplayPane*>(this);
        center.PostNotification(names::kSelectionChanged, pane);
        if (QSTextInterface* text = GetTextInterface())
            center.PostNotification(names::kSelectionChanged, text);
        center.PostNotification(names::kSelectionDidChange, pane);
    }
    SelectionChanged(previous);
}

void QSTextDisplay::UpdateSelectionFont() {
    if (QSTextInterface* text = GetTextInterface())
        mSelectionFont = text->GetFontSpec(range::SELECTION);
}

void QSTextDisplay::SyncSelectionFromText() {
    QSTextInterface* text = GetTextInterface();
    if (text == nullptr)
        return;
    const QSResolvedRange current = GetTextSelection();
    if (SameEnds(current, mSelection))
        return;
    const QSResolvedRange previous = mSelection;
    RecordSelection(current);
    // Only a selection that got shorter is drawn again here: from 10 to 30 down to 10 to 18 the
    // length falls from 20 to 8, while growing to 10 to 40 passes by.
    if (IsFocused() && current.GetLength() < previous.GetLength()) {
        RedrawSelection();
        DidScroll();
    }
}

// Copies from the text to the display, so it belongs after whatever scrolled the text.
void QSTextDisplay::SyncScrollPosition() {
    if (QSScrollable* scrollable = GetScrollable())
        SetScrollPosition(scrollable->GetScrollPosition());
}

void QSTextDisplay::BoundsChanged() {
    QSScrollable* scrollable = GetScrollable();
    if (scrollable == nullptr)
        return;
    scrollable->SetVisibleAreaAndScroll(GetBounds());
    // Read after the new bounds are set, since fitting the text to them may scroll it.
    SetScrollPosition(scrollable->GetScrollPosition());
}

void QSTextDisplay::ScrollBy(int horizontal, int vertical) {
    QSScrollable* scrollable = GetScrollable();
    if (scrollable == nullptr)
        return;
    scrollable->ScrollByUnits(horizontal, vertical);
    // Read back instead of adding the units here, so the display records where the text really
    // came to stand.
    SetScrollPosition(scrollable->GetScrollPosition());
}

void QSTextDisplay::ShowRange(int placement, const QSRangeSpec& range) {
    QSScrollable* scrollable = GetScrollable();
    if (scrollable == nullptr)
        return;
    scrollable->ScrollToRange(placement, range);
    SetScrollPosition(scrollable->GetScrollPosition());
}

bool QSTextDisplay::IsCaretVisible() {
    QSTextInterface* text = GetTextInterface();
    if (text == nullptr)
        return false;
    const QSGenericRect<int> caret = text->GetCharRect(true, true, range::START_OF_SELECTION);
    const QSGenericRect<int> area = text->GetVisibleBounds();
    // The whole caret must lie inside, edges included: in an area from y 100 with height 400, a
    // caret 20 high is visible at 480, as it ends at 500, but not at 481.
    return area.x <= caret.x && caret.x + caret.width <= area.x + area.width && area.y <= caret.y &&
           caret.y + caret.height <= area.y + area.height;
}

int QSTextDisplay::GetCaretOffsetFromTop() {
    QSTextInterface* text = GetTextInterface();
    if (text == nullptr)
        return 0;
    // Negative when the caret is above the visible area. A caret at 340 in an area that starts at
    // 100 gives 240.
    return text->GetCharRect(true, true, range::START_OF_SELECTION).y - text->GetVisibleBounds().y;
}

void QSTextDisplay::Activate() {
    if (QSTextInterface* text = GetTextInterface()) {
        // Covers the change of surface and selection in BindToText; the scope ends before the
        // activation is posted, which happens even without a text.
        const StSuspendTextDrawing suspended(*text, false);
        BindToText();
        text->SetActive(true);
    }
    QSNotificationCenter::The().PostNotification(names::kPaneActivated,
                                                      static_cast<QSDisplayPane*>(this));
}

void QSTextDisplay::BindToText() {
    QSTextInterface* text = GetTextInterface();
    if (text == nullptr)
        return;
    text->SetDrawPrepMgr(this);
    text->SetPaintSurface(GetPaintSurface(), false);
    // The cast gives null for a listener of another kind, and the text is then handed null.
    text->SetMouseListener(dynamic_cast<QSRozavMouseListener*>(&GetMouseListener()));
    // The reverse of PrepareDraw: here the display's selection wins. If the text stands at 5 to 5
    // and this display last recorded 40 to 52, the text goes back to 40 to 52.
    if (!SameEnds(GetTextSelection(), mSelection))
        text->SetSelectionRange(QSRangeSpec(mSelection), false);
}

void QSTextDisplay::KeyDown(QSKeyEvent& event) {
    if (QSTextInterface* text = GetTextInterface()) {
        // What the key queues for drawing (a completion after the caret) waits in this pane.
        const StSetDrawPrepMgr drawing(this, text);
        text->KeyDown(event);
    }
}

QSUndoMgr* QSTextDisplay::GetUndoMgr() {
    QSUndoable* undoable = GetUndoable();
    return undoable != nullptr ? undoable->GetUndoMgr() : nullptr;
}

std::unique_ptr<QSUndoObject> QSTextDisplay::MakeUndo(std::int32_t actionId) {
    QSUndoable* undoable = GetUndoable();
    return undoable != nullptr ? undoable->MakeUndo(actionId) : MakePlainUndo(actionId);
}

std::list<QSResolvedRange> QSTextDisplay::GetSelections() {
    return {mSelection};
}

void QSTextDisplay::SetSelections(const std::list<QSResolvedRange>& selections) {
    if (selections.empty())
        return;
    // The display holds one selection, so of several ranges the last counts: 5 to 9 and 20 to 25
    // select 20 to 25. An empty list leaves the selection as it is.
    SetSelection(QSRangeSpec(selections.back()), false);
    ShowRange(1, range::SELECTION);
}

void QSTextDisplay::HandleMouseDown(const QSMouseEvent& event) {
    // Stays set after a normal return, through the drags, until HandleMouseUp ends the gesture.
    mBusy = true;
    try {
        QSRozavText* text = GetRozavText();
        // Remembered for the whole gesture: after a press on a control drawn in the text, drags
        // are ignored and the release only clears the flags, so the selection does not move.
        mPressOnControl = text != nullptr &&
                          text->IsPointInDrawnControl(event.GetLocation(), event.GetClickCount());
        if (mPressOnControl)
            return;
        // The completion window hears of the press before the selection moves.
        if (text != nullptr)
            text->HandleMouseEvent(event);
        GetMouseListener().MouseDown(event);
        SyncSelectionFromText();
    } catch (...) {
        // A gesture whose press failed has no release to end it.
        mBusy = false;
        throw;
    }
}

void QSTextDisplay::HandleMouseDragged(const QSMouseEvent& event) {
    if (mPressOnControl)
        return;
    GetMouseListener().MouseDragged(event);
    SyncSelectionFromText();
}

void QSTextDisplay::HandleMouseUp(const QSMouseEvent& event) {
    if (mPressOnControl) {
        // Neither the listener nor observers of the user's selection hear of this release, as the
        // listener never got the press.
        mPressOnControl = false;
        mBusy = false;
        return;
    }
    {
        // Spans the listener and the sync, and closes before the notification below goes out.
        const QSTextDisplayBusyScope gesture(*this);
        GetMouseListener().MouseUp(event);
        SyncSelectionFromText();
    }
    QSNotificationCenter::The().PostNotification(names::kUserChangedSelection, nullptr);
}

bool QSTextDisplay::HandleKey(QSKeyEvent& event) {
    QSTextInterface* text = GetTextInterface();
    QSKeyHandlerFactory* factory = GetKeyHandlerFactory();
    if (text == nullptr || factory == nullptr)
        return false;
    const QSTextDisplayBusyScope key(*this);
    const std::unique_ptr<QSKeyHandler> handler = factory->CreateKeyHandler(*this, event);
    const bool handled = handler->HandleKey();
    // Posted before the two syncs, so that a scroll or selection change made in answer to it is
    // picked up by them.
    QSNotificationCenter::The().PostNotification(names::kCheckMaxScrollChanged, text);
    SyncSelectionFromText();
    // A page key, or a caret brought into view, scrolled the text: the display stands there too.
    SyncScrollPosition();
    return handled;
}

bool QSTextDisplay::ReplaceSelection(const std::string& replacement, bool extend) {
    QSTextInterface* text = GetTextInterface();
    if (text == nullptr)
        return false;
    auto* engineText = dynamic_cast<QSRozavText*>(text);
    // Refused before an undo scope is opened, so nothing is recorded or inserted.
    if (engineText != nullptr && HoldsTrackedDeletion(*engineText, range::SELECTION))
        return false;
    // Held in an optional so that the scope lasts until the return, covering both the insertion
    // and the selection sync; a text of another kind is changed without one.
    std::optional<QSUndoRecordingScope> undo;
    if (engineText != nullptr)
        undo.emplace(*engineText, kReplaceSelectionAction, false);
    // Cut at the first null character; without one, find gives npos and substr keeps the whole
    // string. The text goes in at the recorded mSelection.
    text->InsertText(replacement.substr(0, replacement.find('\0')), QSRangeSpec(mSelection), true,
                     extend);
    SyncSelectionFromText();
    return true;
}

bool QSTextDisplay::DeleteSelectionForMove(int* deleted) {
    QSTextInterface* text = GetTextInterface();
    if (text == nullptr)
        return false;
    const StSuspendTextDrawing suspended(*text, false);
    // Read before the deletion, for the comparison at the end.
    const QSResolvedRange selection = GetTextSelection();
    const QSResolvedRange widened =
        text->ResolveRange(QSSmartExtendRangeSpec(range::SELECTION, true));
    const int count = text->DeleteText(QSRangeSpec(widened), 0);
    if (deleted != nullptr)
        *deleted = count;
    // Tells whether the smart extension changed the range, not whether text was deleted: 10 to 15
    // widened to 10 to 16 gives true. The number deleted goes out through the pointer, which may
    // be null.
    return !SameEnds(widened, selection);
}

void QSTextDisplay::DropText(const QSDragDataMap& data, int position, DropOptions options) {
    QSTextInterface* text = GetTextInterface();
    if (text == nullptr)
        return;
    const StSetDrawPrepMgr drawing(this, text);
    auto* engineText = dynamic_cast<QSRozavText*>(text);
    const bool tracking = engineText != nullptr && engineText->Tracking().IsTrackingChanges();
    if (options.move && !options.keepSource) {
        // Read before the deletion, which changes the text's selection.
        const QSResolvedRange source = GetTextSelection();
        int deleted = 0;
        // With 10 to 15 selected and a drop at 30, a widened deletion takes 6 and the drop moves
        // to 24. Under tracking, if nothing really went, it stays at 30. A drop at 4, before the
        // source, is never shifted.
        const bool widened = DeleteSelectionForMove(&deleted);
        // Under change tracking deleted text stays in place, marked, so only what really went
        // moves the drop.
        if (source.start < position)
            position -= tracking ? deleted : source.GetLength() + (widened ? 1 : 0);
    }
    QSGenericRange<int> inserted;
    {
        // Drawing resumes at the end of this block, before the new selection is shown.
        const StSuspendTextDrawing suspended(*text, false);
        inserted = text->DropText(data, position);
    }
    // Tracking is true only for an engine text, so engineText is not null here. The program's own
    // scrap gets no new addition mark.
    if (tracking && !IsOwnScrap(data))
        engineText->SetFontSpec(
            QSFontDesc::MakeTrackedAdditionTimestamp(static_cast<int32_t>(QSWallClock())),
            QSRangeSpec(inserted), false);
    SetSelection(QSRangeSpec(inserted), true);
    Redraw();
    // Goes out even while a document is opening, when RecordSelection posts nothing.
    QSNotificationCenter::The().PostNotification(names::kSelectionChanged, text);
}

void QSTextDisplay::RefreshAll() {
    SyncSelectionFromText();
    SyncScrollPosition();
    Redraw();
}

void QSTextDisplay::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == names::kSelectionChanged) {
        // Done without focus too, so that a display in the background keeps its record right; the
        // branches below are for the focused display.
        SyncSelectionFromText();
    } else if (IsFocused()) {
        if (name == names::kFontChanged) {
            UpdateSelectionFont();
        } else if (name == names::kScrollPositionChanged) {
            ScrollPositionChanged();
            SyncScrollPosition();
            DidScroll();
        } else if (name == names::kTextAboutToDraw) {
            PrepareDraw();
        } else if (name == names::kParagraphStyleChanged ||
                   name == names::kParagraphStyleIdChanged || name == names::kUndoOccurred) {
            // Posted again with the pane as subject, for observers that watch the pane and not its
            // text.
            QSNotificationCenter::The().PostNotification(name,
                                                              static_cast<QSDisplayPane*>(this));
        } else if ((name == names::kTextChanged || name == names::kInvalidateDisplay) &&
                   notification.GetSubject() == GetTextInterface()) {
            // The subject is compared because kInvalidateDisplay is observed without one and may
            // concern another text.
            TextChanged();
        }
    }
    // The marks the script draws beside its cues changed: the lines are as they were.
    if (name == names::kScriptNoteDataUpdated || name == names::kAllScriptNoteDataUpdated ||
        name == names::kThemeChanged || name == names::kCharacterContinuedChanged)
        Redraw();
    // Apart from the focus test, as RecordSelection relies on this flag in every display.
    if (name == names::kDocumentIsBeingOpened)
        mDocumentOpening = true;
    else if (name == names::kDocumentFinishedOpening)
        mDocumentOpening = false;
}

void QSTextDisplay::RegisterNotifications() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    QSSubject* text = GetTextInterface();
    for (const char* name :
         {names::kSelectionChanged, names::kScrollPositionChanged, names::kParagraphStyleChanged,
          names::kParagraphStyleIdChanged, names::kUndoOccurred, names::kTextAboutToDraw,
          names::kFontChanged, names::kTextChanged, names::kScriptNoteDataUpdated,
          names::kAllScriptNoteDataUpdated, names::kCharacterContinuedChanged})
        center.AddObserver(this, name, text);
    // Observed with no particular subject, unlike the names above, which are tied to this
    // display's text.
    for (const char* name : {names::kInvalidateDisplay, names::kDocumentIsBeingOpened,
                             names::kDocumentFinishedOpening, names::kThemeChanged})
        center.AddObserver(this, name, nullptr);
}

bool QSTextDisplay::ExecuteCommand(int32_t commandId) {
    // The command is made for this one call; without a factory the answer is false.
    return mCommandFactory && mCommandFactory->MakeCommand(commandId, *this).Execute();
}

bool QSTextDisplay::UpdateCommand(QSCommandUIObject& element) {
    // The element's tag serves as the command id.
    return mCommandFactory && mCommandFactory->MakeCommand(element.GetTag(), *this).Update(element);
}

void QSTextDisplay::SetCommandFactory(std::unique_ptr<QSTextPaneCommandFactory> factory) {
    // The previous factory is destroyed here. A null one is allowed and turns commands off.
    mCommandFactory = std::move(factory);
}
