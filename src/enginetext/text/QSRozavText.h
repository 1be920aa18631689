// The one object through which the rest of the program reads, edits, styles and scrolls the
// text of one engine record. Every text of the program is one, or derives from one.
#pragma once

#include "core/base/QSFourCharCode.h"
#include "core/base/QSUUID.h"
#include "core/commands/QSUndoable.h"
#include "core/prefs/QSColor.h"
#include "enginetext/bridge/QSRozavWrapper.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/styles/QSVisitDirection.h"
#include "enginetext/text/QSLockable.h"
#include "enginetext/text/QSRozavData.h"
#include "enginetext/text/QSRozavTextAppearance.h"
#include "enginetext/text/QSRozavTextChanges.h"
#include "enginetext/text/QSRozavTextDrawing.h"
#include "enginetext/text/QSRozavTextEditing.h"
#include "enginetext/text/QSRozavTextEmbedded.h"
#include "enginetext/text/QSRozavTextFormats.h"
#include "enginetext/text/QSRozavTextGeometry.h"
#include "enginetext/text/QSRozavTextInput.h"
#include "enginetext/text/QSRozavTextInvalidation.h"
#include "enginetext/text/QSRozavTextObservers.h"
#include "enginetext/text/QSRozavTextPages.h"
#include "enginetext/text/QSRozavTextScrapper.h"
#include "enginetext/text/QSRozavTextScroller.h"
#include "enginetext/text/QSRozavTextSelection.h"
#include "enginetext/text/QSRozavTextTracking.h"
#include "enginetext/text/QSTextListener.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPaintSurface.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/textinterface/QSStyledText.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSAbstractParagraphDataMgr;
class QSChangeTracker;
class QSKeyEvent;
class QSLanguageUtils;
class QSMouseEvent;
class QSMultiPageText;
class QSRozavScrapBase;
class QSRozavScrapText;
class QSRozavText;
struct style_info;
class QSTextEventTarget;
class QSUndoMgr;

// The clipboard type of engine-text scraps.
extern const QSFourCharCode kQSRozavScrapClipboardType;

class QSRozavText : public QSRozavWrapper,
                    public QSStyledText,
                    public QSUndoable,
                    public std::enable_shared_from_this<QSRozavText> {
public:
    // A new, empty text in the application's default font. The flag makes the scroller
    // observe the text's scroll limits.
    QSRozavText(QSUndoMgr* undoMgr, QSTextEventTarget* eventTarget, QSChangeTracker* changeTracker,
                bool observeScrolling);
    // Over an existing record: borrowed, or taken over and disposed with the text.
    QSRozavText(mem_reference record, bool borrowed, QSUndoMgr* undoMgr,
                QSTextEventTarget* eventTarget, QSChangeTracker* changeTracker,
                bool observeScrolling);
    // A new record into which the other text is copied; no undo manager, event target or
    // change tracker.
    QSRozavText(const QSRozavText& other, bool observeScrolling);
    ~QSRozavText() override;

    // --- What kind of text this is, asked without a cast.
    QSRozavText* AsRozavText() override { return this; }
    virtual QSMultiPageText* AsMultiPageText() { return nullptr; }
    // The text that owns the record, if a text does.
    static QSRozavText* OwnerOf(const rozav_rec* record) {
        QSRozavWrapper* owner = GetOwner(record);
        return owner ? owner->AsRozavText() : nullptr;
    }

    // --- The text as a range accessor and a stream object.
    mem_reference GetEffectiveRozavRef() override;
    mem_reference GetEffectiveRozavRef() const override;
    void WillWrite(QSOStream& stream) const override;
    void DidWrite() const override;
    void WillRead(QSIStream& stream) override;
    void DidRead() override;
    void ReadTextData(QSIStream& stream) override;
    void WriteTextData(QSOStream& stream) const override;
    const std::shared_ptr<QSRozavText>& GetLinkedText() const { return mLinkedText; }
    virtual void ClearLinkedText() { mLinkedText.reset(); }

    // --- Panes, undo and identity.
    QSDrawPrepMgr* GetDrawPrepMgr() override { return mDrawPrepMgr; }
    void SetDrawPrepMgr(QSDrawPrepMgr* manager) override { mDrawPrepMgr = manager; }
    QSUndoMgr* GetUndoMgr() override { return mChanges.GetUndoMgr(); }
    // A QSRozavUndo for the action; defined with the undo (enginetext/undo/QSRozavUndo.cpp).
    std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t actionId) override;
    // Changes() holds the undo manager and the change tracker and hands the text's notices to
    // the open recording.
    QSRozavTextChanges& Changes() { return mChanges; }
    const QSRozavTextChanges& Changes() const { return mChanges; }
    const QSUUID& GetUUID() const { return mUUID; }
    void SetMouseListener(QSRozavMouseListener* listener) override {
        mInput.SetMouseListener(listener);
    }
    // The creation clock, in ticks of the core's clock.
    uint64_t GetCreationClock() const { return mCreationClock; }
    bool IsReadOnly() override { return mReadOnly; }
    void SetReadOnly(bool readOnly) { mReadOnly = readOnly; }

    // --- Reading (content access).
    int GetTextLength() override;
    std::u16string GetText16(const QSRangeSpec& range, int options) override;
    std::string GetText(const QSRangeSpec& range, int options) override;
    std::uint16_t GetCharAtPosition(const QSPositionSpec& position) override;
    QSGenericRange<int> ResolveRange(const QSRangeSpec& range) override;
    int ResolvePosition(const QSPositionSpec& position) override;

    // --- Inserting and editing: Editing() reads styled strings, sentences and ranges of a kind,
    // and has the other commands; these are the text's editing interfaces and the calls that
    // texts refine.
    QSRozavTextEditing& Editing() { return mEditing; }
    void InsertText(const std::string& text, const QSRangeSpec& range, bool keepFont,
                    bool extend) override;
    virtual void InsertText16(const std::u16string& text, const QSRangeSpec& range, bool keepFont,
                              bool extend);
    // Types the text at the selection, as keys are typed.
    virtual void TypeText(const std::string& text);
    int DeleteText(const QSRangeSpec& range, int writerIndex) override;
    QSGenericRange<int> ReplaceRangeWithText(const std::string& bytes,
                                             const QSRangeSpec& range) override;
    void ApplyStyleSheetToParagraphs(const QSStyleSheetID& id, const QSRangeSpec& range,
                                     bool keepLineBreaks) override;
    // After every change of the characters: the spelling data follows the change, and the
    // change is reported to whoever keeps data by offset.
    virtual void InsertDelete(int position, int delta, mem_reference record);
    // The manager whose runs follow the text's edits: the one Observers() was given, unless a
    // kind of text keeps its own; null when none.
    virtual QSAbstractParagraphDataMgr* GetEditedParagraphDataMgr() {
        return mObservers.GetInstalledParagraphDataMgr();
    }
    QSSpellCheckDocData& GetSpellCheckDocData() { return mTextData.mSpellCheckData; }

    // --- Copy and paste through scraps: the clipboard form of a range of text. GetScrapper()
    // makes and reads scraps, copies ranges to new texts, and holds back the scroll to the
    // pasted text while a reader fills the text; these are its steps that texts refine, each
    // taken by the scrapper's hooks.
    QSRozavTextScrapper& GetScrapper() { return mScrapper; }
    const QSRozavTextScrapper& GetScrapper() const { return mScrapper; }
    [[nodiscard]] std::unique_ptr<QSRozavScrapText> NewScrap(const QSRozavScrapBase* source);
    void PrepareTextForScrap(QSRozavScrapText& scrap, const QSRangeSpec& range, bool restyle);
    // The text interface's paste passes nothing through.
    QSGenericRange<int> PasteText(QSTextInterface& source, const QSRangeSpec& range, bool track,
                                  int writerIndex) override;
    QSGenericRange<int> PasteText(QSTextInterface& source, const QSRangeSpec& range,
                                  bool passThrough, bool track, int writerIndex);
    QSGenericRange<int> PasteScrapText(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                       bool flag);
    QSGenericRange<int> ScrapPaste(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                   bool pasteFlag, bool postPasteFlag);
    int PrePaste(QSRozavScrapText& scrap, int offset, int replacedEnd);
    void PostPaste(QSRozavScrapText& scrap, int offset, bool flag);
    QSGenericRange<int> PasteFromMemory(QSMemObject& memory, const QSRangeSpec& range) override;
    // Image files, then this program's scrap, else plain text (a length-prefixed string) at
    // the offset.
    QSGenericRange<int> DropText(const QSDragDataMap& data, int offset) override;

    // --- The selection: Selection() sets it; these are the text interface's selection calls.
    QSRozavTextSelection& Selection() { return mSelection; }
    void SetSelectionRange(const QSRangeSpec& range, bool redraw) override {
        mSelection.SetSelectionRange(range, redraw);
    }
    void ExtendSelection(int amount, int modifiers, bool redraw) override {
        mSelection.ExtendSelection(amount, modifiers, redraw);
    }

    // --- Keys and the mouse, through the text's input.
    QSRozavTextInput& GetInput() { return mInput; }
    bool MoveSelection(int unit, int direction, bool extend) override {
        return mInput.MoveSelection(unit, direction, extend);
    }
    // Turns one key into an edit, a caret movement or nothing; the event is marked handled.
    void KeyDown(QSKeyEvent& event) override { mInput.KeyDown(event); }
    virtual void HandleNavigationKey(QSKeyEvent& event) { mInput.HandleNavigationKey(event); }
    bool IsKeyInputBlocked() override { return mInput.IsKeyInputBlocked(); }
    // What KeyDown tells the texts that refine typing.
    virtual void WillReplaceSelection() {}
    virtual void DidReplaceSelection() {}
    virtual void DidApplyKey(QSKeyEvent&) {}
    virtual void DidHandleKey(QSKeyEvent&) {}
    virtual bool UsesTypingBuffer() { return false; }
    // A character typed at the selection, which the spec's font shows or not, may want the
    // font of the keyboard's language; answers whether the selection's font changed. A script
    // text chooses by the element there.
    virtual bool ApplyTypingLanguageFont(QSLanguageUtils& languages, QSFontDesc& spec,
                                         bool hasCharacter, const std::string& font);
    // The type of the element of the paragraph at the offset; texts without elements answer 0.
    virtual int32_t GetElementTypeAt(int) { return 0; }

    // --- Formats: Formats() reads and sets the rest; these are the text's format interfaces
    // and the calls that texts refine, each answered by the formats.
    QSFontDesc GetFontSpec(const QSRangeSpec& range) override {
        return mFormats.GetFontSpec(range);
    }
    bool ApplyFontSpec(const QSFontDesc& desc, const QSRangeSpec& range, bool notify) override {
        return mFormats.ApplyFontSpec(desc, range, notify);
    }
    // ApplyFontSpec inside a drawing scope, invalidating what changed.
    virtual void SetFontSpec(const QSFontDesc& desc, const QSRangeSpec& range, bool notify) {
        mFormats.SetFontSpec(desc, range, notify);
    }
    // The default font of the paragraph type at the range; the engine text has no paragraph
    // types and answers false.
    virtual bool ApplyDefaultFontSpec(const QSRangeSpec&, bool) { return false; }
    QSParagraphDesc GetParagraphSpec(const QSRangeSpec& range) override {
        return mFormats.GetParagraphSpec(range);
    }
    void SetParagraphSpec(const QSParagraphDesc& desc, const QSRangeSpec& range) override {
        mFormats.SetParagraphSpec(desc, range);
    }
    QSStyleSheetID GetStyleSheetId(const QSRangeSpec& range) override {
        return mFormats.GetStyleSheetId(range);
    }
    void GetStyleSheetForFontSpec(const QSFontSpec& font, QSParagraphSpec& paragraph,
                                  bool redefine) override {
        mFormats.GetStyleSheetForFontSpec(font, paragraph, redefine);
    }
    virtual void ApplyStyleSheet(const QSStyleSheetID& id, const QSRangeSpec& range) {
        mFormats.ApplyStyleSheet(id, range);
    }
    QSRozavTextFormats& Formats() { return mFormats; }

    // --- Style runs.
    [[nodiscard]] std::unique_ptr<QSStyleWalker>
    NewParStyleWalker(const QSRangeSpec& range, bool includeParagraphStyles) override;

    // --- Embedded objects: Embedded() finds, visits and inserts them.
    QSRozavTextEmbedded& Embedded() { return mEmbedded; }

    // --- Who hears of the text's changes: its dialog, listener and watchers, and the data and
    // delegates that follow its edits.
    QSRozavTextObservers& Observers() { return mObservers; }

    // --- Tracked changes: marks of the writer who added or deleted a run of text. Tracking()
    // answers the rest; these are the steps that texts refine, through the tracking's hooks.
    QSRozavTextTracking& Tracking() { return mTracking; }
    const QSRozavTextTracking& Tracking() const { return mTracking; }
    int TrackDeleteText(const QSGenericRange<int>& range, int writerIndex, bool caretAtStart) {
        return mTracking.GetHooks().TrackDeleteText(range, writerIndex, caretAtStart);
    }
    void DidTrackDelete(const QSGenericRange<int>& range, int caret, const std::string& writer) {
        mTracking.GetHooks().DidTrackDelete(range, caret, writer);
    }
    QSGenericRange<int> AcceptTrackedChangesInRange(const QSRangeSpec& range) {
        return mTracking.GetHooks().AcceptTrackedChangesInRange(range);
    }
    QSGenericRange<int> RejectTrackedChangesInRange(const QSRangeSpec& range) {
        return mTracking.GetHooks().RejectTrackedChangesInRange(range);
    }
    void SetTrackChanges(uint8_t state, bool accept) {
        mTracking.GetHooks().SetTrackChanges(state, accept);
    }

    // --- Drawing: Drawing() draws the text, fits its page area and tells its pane; these are
    // the text's drawing interfaces and the calls that texts refine.
    // The engine notes where the edits meanwhile begin, so that resuming with a redraw on a
    // shown text draws again only from there down.
    void SuspendDrawing() override { mDrawing.SuspendDrawing(); }
    void ResumeDrawing(bool redraw) override { mDrawing.ResumeDrawing(redraw); }
    bool IsDrawingSuspended() override { return mDrawing.IsSuspended(); }
    // Collects the reasons for the event target; sends them when the surface changed, at once
    // when asked, or when the drawing held back resumes with a redraw: every change of the
    // text, by whatever edit, undo, command or collaborator, reaches the pane that shows it
    // through here. Texts that nobody shows invalidate nothing.
    // A change of the text also reaches its listener.
    virtual void Invalidate(int reasons, bool immediate) {
        mDrawing.mInvalidation.Invalidate(reasons, immediate, mDrawing.GetShownSurface());
        QSTextListener* listener = mObservers.GetTextListener();
        if (listener != nullptr && (reasons & QSRozavTextInvalidation::kTextChangedReason) != 0)
            listener->TextChanged(*this);
    }
    QSPaintSurface GetPaintSurface() override { return mDrawing.GetShownSurface(); }
    // A valid surface becomes the engine's visible area and scroll position, and the page
    // area is fitted to it; an invalid one gives the engine its default port back. A surface
    // taken while its window was hidden is taken again once it can be drawn on.
    void SetPaintSurface(const QSPaintSurface& surface, bool force) override {
        mDrawing.SetPaintSurface(surface, force);
    }
    void InvalidatePaintSurface() override { mDrawing.InvalidatePaintSurface(); }
    // The graphics of the engine's drawing device for this text.
    [[nodiscard]] QSGraphics MakeGraphics() override;
    // Inside a drawing scope, draws the text through its own graphics.
    virtual void Draw() { mDrawing.Draw(); }
    // Only while a drawing pass of the record is open, the engine drawing on the graphics.
    virtual void DrawInGraphics(QSGraphics& graphics) { mDrawing.DrawInGraphics(graphics); }
    enum QSRozavHiddenText : int { kHideHiddenText = 0, kShowHiddenText = 1 };
    virtual void SetShouldDisplayHiddenText(QSRozavHiddenText show) {
        mDrawing.SetShouldDisplayHiddenText(show == kShowHiddenText);
    }
    // Both the highlight and the caret; redrawn unless drawing is suspended.
    void SetActive(bool active) override { mDrawing.SetActive(active); }
    bool IsTextActive() override { return mDrawing.IsTextActive(); }
    // While the text is active, the pane's next drawing pass lets the engine blink the caret.
    void Idle() override { mDrawing.Idle(); }
    // Called at the end of every drawing of the text.
    virtual void DidDraw() {}
    // Just before the engine draws the run at the offset in the style: what the text adds to its
    // look there, drawn but never measured. Nothing in the base.
    virtual void AdjustDrawnRun(style_info& /*style*/, int64_t /*offset*/) {}
    // Whether misspelt words are drawn marked: on screen only.
    virtual bool ShowsMisspellings() { return !mDrawing.IsPrinting(); }
    QSRozavTextDrawing& Drawing() { return mDrawing; }

    // --- Pages, counted from 0: Pages() answers the page of a position, the page count and the
    // page area; these are the page numbers, whose texts count from 1, and the layout calls
    // that texts refine or the text interface declares.
    QSRozavTextPages& Pages() { return mPages; }
    virtual std::string FormatPageNumber(int page);
    virtual std::string FormatPageNumberAt(QSRozavText& text, const QSPositionSpec& position);
    // The index of the page the text names; -2 for a text without a number.
    virtual int ParsePageNumber(const std::string& text);
    int RecalcAllPages() override;
    // The linked text first; the engine lays the range out again.
    void RecalcRange(const QSRangeSpec& range) override;
    // The paged text draws its own pages; the engine text leaves them to the engine.
    virtual bool DrawPage(QSGraphics&, int, const QSGenericRect<int>&, bool) { return false; }

    // --- Positions and rectangles: Geometry() answers the rest; these are the text's rectangle
    // interfaces. View rectangles are in the coordinates the text is drawn in: scrolled and
    // scaled.
    // Moved by the scroll position with the first flag, scaled with the second.
    QSGenericRect<int> GetCharRect(bool scrolled, bool scaled,
                                   const QSPositionSpec& position) override;
    QSGenericRect<int> GetCharRectAt(const QSPositionSpec& position) override;
    // The union of the line's records; at least one point high.
    QSGenericRect<int> GetLineRect(bool pageRelative, bool scaled,
                                   const QSPositionSpec& position) override;
    QSRozavTextGeometry& Geometry() { return mGeometry; }

    // --- Colours, themes and switches: Appearance() applies the theme and keeps the leading;
    // these are the text's colours and switches that texts refine.
    virtual QSColor GetBackgroundColor();
    virtual void SetBackgroundColor(const QSColor& color);
    virtual QSColor GetForegroundColor() { return mTextData.mTextColor; }
    // The engine learns it at the next ApplyThemeColors.
    virtual void SetForegroundColor(const QSColor& color) { mTextData.mTextColor = color; }
    virtual void SetInvisiblesColor(const QSColor& color) { mTextData.mInvisiblesColor = color; }
    bool AreSmartQuotesOn() override;
    void SetSmartQuotes(bool on) override;
    void SetLineBreakVisible(bool visible) override;
    bool AreInvisiblesShown() override;
    void SetShowInvisibles(bool show) override;
    int GetScaling() override;
    void SetScaling(int perMille) override;
    virtual void SetEffectiveScaling(int perMille) { SetScaling(perMille); }
    QSRozavTextAppearance& Appearance() { return mAppearance; }
    // The one-line answers that derived texts refine.
    virtual bool EnablesTextCommand() { return true; }
    bool IsImageEmbedVisible() override { return true; }
    // Whether the view point hits a control the text draws itself; a positive click count
    // also performs it.
    virtual bool IsPointInDrawnControl(const QSGenericPoint<int>&, int) { return false; }
    // A press in the view that no drawn control took, before it moves the selection.
    virtual bool HandleMouseEvent(const QSMouseEvent&) { return false; }
    // Told by the keys after a typed character went into the text.
    virtual void DidTypeCharacter() {}
    virtual int GetPageBreakHeightAt(int) { return 0; }
    virtual std::string GetWatermarkText() { return {}; }
    virtual void SetWatermarkText(const std::string&, bool) {}
    int ClearExtraList() override { return 0; }
    void CopyAcceptedDropTypesFrom(const std::vector<std::string>& types) override {
        mScrapper.SetAcceptedDropTypes(types);
    }

    // --- Scrolling: GetScroller() keeps the caret or a range in view and moves the view.
    // The paged text scrolls towards a point; the engine text does not.
    virtual void ScrollTowardsPoint(const QSGenericPoint<int>&) {}
    QSGenericRect<int> GetVisibleBounds() override;
    QSRozavTextScroller& GetScroller() { return *mScroller; }
    // Guards the content against readers on other code paths; the text never takes it itself.
    QSLockable& GetLock() { return mLock; }

    // The text as the subject of its notifications: its text interface.
    QSSubject* AsSubject() { return static_cast<QSTextInterface*>(this); }
    // Posts a notification with this text's interface as the object.
    void PostNotification(const char* name);

protected:
    // The paged text keeps its paginated copy here.
    void SetLinkedText(std::shared_ptr<QSRozavText> text) { mLinkedText = std::move(text); }
    // The engine's draw mode for the next call: draw now, or nothing while suspended.
    int64_t RedrawMode() const { return mDrawing.EffectiveDrawMode(QSRozavTextDrawing::kDrawNow); }

private:
    // The parts do the text's own work, through its protected members as well.
    friend class QSRozavTextInput;
    friend class QSRozavTextScrapper;
    friend class QSBufferedInsertion;
    friend class QSRozavTextFormats;
    friend class QSRozavTextDrawing;
    friend class QSRozavTextEmbedded;
    friend class QSRozavTextGeometry;
    friend class QSRozavTextAppearance;
    friend class QSRozavTextEditing;
    friend class QSRozavTextTracking;
    friend class QSRozavTextPages;
    friend class QSRozavTextSelection;

    void Init(bool observeScrolling);
    // The default attributes and the paragraph-break setting of every owned record.
    void SetDefaultAttributes();
    void SetParagraphBreakDefault();

    // First, so that it outlasts every other part of the text.
    QSLockable mLock;
    QSRozavTextChanges mChanges;
    QSDrawPrepMgr* mDrawPrepMgr = nullptr;
    std::shared_ptr<QSRozavText> mLinkedText;
    std::unique_ptr<QSRozavTextScroller> mScroller;
    QSRozavData mTextData;
    uint64_t mCreationClock = 0;
    bool mReadOnly = false;
    QSUUID mUUID;
    QSRozavTextInput mInput{*this};
    QSRozavTextScrapper mScrapper{*this};
    QSRozavTextFormats mFormats{*this};
    QSRozavTextDrawing mDrawing;
    QSRozavTextEmbedded mEmbedded{*this};
    QSRozavTextGeometry mGeometry{*this};
    QSRozavTextAppearance mAppearance{*this};
    QSRozavTextPages mPages{*this};
    QSRozavTextEditing mEditing{*this};
    QSRozavTextObservers mObservers{*this};
    QSRozavTextTracking mTracking{*this};
    QSRozavTextSelection mSelection{*this};
};

template <typename RangeSpecKind>
void QSRozavTextEditing::VisitRangesInRange(QSDirection direction, const QSGenericRange<int>& range,
                                            const RangeVisitor& visitor) {
    VisitRanges(
        direction, range,
        [this](const QSPositionSpec& at) {
            return mText.ResolveRange(RangeSpecKind(QSRangeSpec(at)));
        },
        visitor);
}
