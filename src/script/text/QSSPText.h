// The script text: the paged engine text of one script, whose paragraphs are the script's
// elements. Every edit it is given first becomes a named command token that its command
// delegate may grant or refuse; it keeps its paragraph runs and locked pages in step with every
// change of its characters, walks its paragraphs by element, and numbers its pages by their
// locked labels once pages are locked.
#pragma once

#include "core/commands/QSObjectDelegateToken.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/characters/QSCharacterHighlightList.h"
#include "script/dualdialogue/QSSPTextDualDialogues.h"
#include "script/hooks/QSSPTextProcDefaults.h"
#include "script/pagemarks/QSSPTextPageBands.h"
#include "script/pagemarks/QSSPTextRevisionMarks.h"
#include "script/scrap/QSSPTextScrap.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "script/text/QSSPTextData.h"
#include "script/text/QSSPTextNotices.h"
#include "script/text/QSSPTextPageNumbers.h"
#include "script/text/QSSPTextRedrawTimer.h"
#include "script/text/QSSPTextRevisionMode.h"
#include "script/text/QSSPTextTrackedChanges.h"
#include "script/typing/QSSPTextTyping.h"
#include "text/formats/QSStyleSheetID.h"
#include "text/ranges/QSPositionSpec.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QSDeletionMgr;
class QSElement;
class QSElementList;
class QSMoreContinued;
class QSMouseEvent;
class QSRevisionMgr;
class QSScript;
class QSScriptNoteMgr;
class QSScriptNoteRunsMgr;
struct QSPendingBreaks;
struct style_info;

class QSSPText : private QSScriptTextProcDefaults, public QSMultiPageText {
public:
    // Called with a paragraph (or stretch), its element's type id and the element. The range's
    // flag marks the paragraph that ends the text.
    using ElementVisitor = std::function<QSVisitorStatus(const QSGenericRange<int>& range,
                                                         int32_t type, const QSElement& element)>;

    // The command names of the edits the script text routes.
    static constexpr const char* kSetTextCommand = "SetText";
    static constexpr const char* kTypeTextCommand = "TypeText";
    static constexpr const char* kDeleteTextCommand = "DeleteText";
    static constexpr const char* kSmartQuotesCommand = "SmartQuotes";
    static constexpr const char* kShowInvisiblesCommand = "ShowInvisibles";
    static constexpr const char* kBackgroundColorCommand = "BackgroundColor";
    static constexpr const char* kForegroundColorCommand = "ForegroundColor";
    static constexpr const char* kInvisiblesColorCommand = "InvisiblesColor";
    static constexpr const char* kFontDescCommand = "FontDesc";
    static constexpr const char* kParagraphDescCommand = "ParagraphDesc";
    static constexpr const char* kSetStyleSheetIDCommand = "SetStyleSheetID";
    static constexpr const char* kApplyElementCommand = "ApplyElement";
    static constexpr const char* kSelectionChangedCommand = "SelectionChanged";
    static constexpr const char* kRavuzArazEnabledCommand = "RavuzArazEnabled";

    // The text of the script, which outlives it; the flag makes the scroller observe the
    // text's scroll limits. Its edits are recorded in the undo manager, when one is given.
    QSSPText(QSScript* script, bool observeScrolling, QSUndoMgr* undoMgr = nullptr);
    ~QSSPText() override;
    QSSPText(const QSSPText&) = delete;
    QSSPText& operator=(const QSSPText&) = delete;

    QSScript* GetScript() const { return mScript; }
    // The script's element list; null without a script.
    QSElementList* GetElementList() const;
    QSSPTextData& GetTextData() { return mTextData; }
    QSSPParagraphDataMgr& GetParagraphDataMgr() { return mTextData.GetParagraphDataMgr(); }
    QSAbstractParagraphDataMgr* GetEditedParagraphDataMgr() override {
        return &mTextData.GetParagraphDataMgr();
    }
    QSSceneNumberMgr& GetSceneNumberMgr() { return mTextData.GetSceneNumberMgr(); }
    // The completion lists of the script; empty until they are read with the document.
    QSRavuzArazLists& GetRavuzArazLists() { return mTextData.GetRavuzArazLists(); }
    const QSRavuzArazLists& GetRavuzArazLists() const { return mTextData.GetRavuzArazLists(); }
    const std::string& GetSceneIntroSeparator() const {
        return GetRavuzArazLists().mSceneIntroSeparator;
    }
    const std::string& GetTimeOfDaySeparator() const {
        return GetRavuzArazLists().mTimeOfDaySeparator;
    }
    // Which characters' speeches are drawn highlighted; empty with a new text.
    QSCharacterHighlightList& GetCharacterHighlightList() { return mCharacterHighlights; }
    // A linked script text uses the manager of the text it copies.
    QSLockedPageMgr& GetLockedPageMgr();
    // The script's places of tracked deletions; null without a script.
    QSDeletionMgr* GetDeletionMgr() const;
    bool IsScriptText() const override { return true; }
    // The undo object of each kind of script edit: one that also puts the script's own data
    // back.
    std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t kind) override;

    // The delegate every command token asks: the text's own until a session installs another,
    // which the text neither owns nor tells when it is replaced.
    QSSPTextCommandDelegate* GetCommandDelegate() const { return mCommandDelegate; }
    void SetCommandDelegate(QSSPTextCommandDelegate* delegate) { mCommandDelegate = delegate; }

    // The script's MORE and CONT'D settings; a text without a script answers the settings of a
    // new script.
    const QSMoreContinued& GetMoreContinued() const;
    // Copies the break flags and texts, both switches, and the mark font's colours, name, size
    // and style into the script's settings, as a document's settings are read; nothing without a
    // script.
    void SetMoreContinued(const QSMoreContinued& settings);

    bool GetBreakDialogueAndActionAtSentences() const {
        return mTextData.GetBreakDialogueAndActionAtSentences();
    }
    // A change lays the whole text out again, since page ends move with it.
    void SetBreakDialogueAndActionAtSentences(bool breaks);

    // --- The linked text is a script text of the same script; it keeps the locked pages while
    // it is linked, and gives them back when the link is cleared.
    void CreateLinkedText() override;
    void UpdateLinkedText() override;
    void ClearLinkedText() override;

    // --- Page numbers, and what the locked-page manager asks of the text: the page numbers
    // hold them; the engine text's page-number calls go through to them.
    QSSPTextPageNumbers& PageNumbers() { return mPageNumbers; }
    int ParsePageNumber(const std::string& text) override {
        return mPageNumbers.ParsePageNumber(text);
    }
    std::string FormatPageNumberAt(QSRozavText& text, const QSPositionSpec& position) override {
        return mPageNumbers.FormatPageNumberAt(text, position);
    }
    std::string FormatPageNumber(int page) override { return mPageNumbers.FormatPageNumber(page); }

    // --- The page's bands: PageBands() answers the room above and below the text for the
    // header, the footer and the MORE and CONT'D lines, where the bands lie on each page in the
    // view's coordinates, and their redrawing on the visible pages; the marks are drawn in
    // them at page breaks inside speeches and scenes.
    QSSPTextPageBands& PageBands() { return mPageBands; }
    // The header's, the footer's or the bottom band's redrawing from a position, at once.
    void RedrawHeaderNow(int position) {
        mPageBands.RedrawPageBands(QSSPTextPageBands::kHeaderBands, position);
    }
    void RedrawFooterNow(int position) {
        mPageBands.RedrawPageBands(QSSPTextPageBands::kFooterBands, position);
    }
    void RedrawBottomBandNow(int position) {
        mPageBands.RedrawPageBands(QSSPTextPageBands::kBottomBand, position);
    }
    int GetTextTop() override;
    int GetTextBottom() override;
    void DrawPageDecorations(QSGraphics& graphics, int page,
                             const QSGenericRect<int>& rect) override;

    // --- The scope of a linked card, drawn over every page on screen (never into a print or a
    // PDF) from the page's rectangle: a linked paragraph's adornment installs it, replacing
    // the one before, and the next edit of the characters clears it.
    using LinkScopeOverlay = std::function<void(QSGraphics&, const QSGenericRect<int>&)>;
    void SetLinkScopeOverlay(LinkScopeOverlay overlay) { mLinkScopeOverlay = std::move(overlay); }
    bool HasLinkScopeOverlay() const { return static_cast<bool>(mLinkScopeOverlay); }

    // --- Redrawing.
    // Marks the rectangle of the text's view for display.
    virtual void InvalidateRect(const QSGenericRect<int>& rect);
    // Changed text or appearance also schedules the header and footer redraw. A change of the
    // text alone (an undo, an edit away from the caret) puts the end of the text in General when
    // it is in no element.
    void Invalidate(int reasons, bool immediate) override;

    // --- Mouse and typed keys, the typing commands' element changes and the macros' shortcuts
    // and aliases: typing holds them; the engine text's key and mouse calls go through to it.
    QSSPTextTyping& Typing() { return mTyping; }
    bool HandleMouseEvent(const QSMouseEvent& event) override {
        return mTyping.HandleMouseEvent(event);
    }
    void WillReplaceSelection() override { mTyping.WillReplaceSelection(); }
    void DidReplaceSelection() override { mTyping.DidReplaceSelection(); }
    void KeyDown(QSKeyEvent& event) override { mTyping.KeyDown(event); }
    void HandleNavigationKey(QSKeyEvent& event) override { mTyping.HandleNavigationKey(event); }
    void DidHandleKey(QSKeyEvent& event) override { mTyping.DidHandleKey(event); }

    // --- Macros: the script's list.
    std::vector<QSMacroObject>& GetMacros() { return mTextData.GetMacros(); }
    const std::vector<QSMacroObject>& GetMacros() const { return mTextData.GetMacros(); }
    // The speech settings: the actors, and the narrator and the elements not read aloud.
    std::vector<QSActor>& GetActors() { return mTextData.GetActors(); }
    const std::vector<QSActor>& GetActors() const { return mTextData.GetActors(); }
    QSVoicePrefs& GetVoicePrefs() { return mTextData.GetVoicePrefs(); }
    const QSVoicePrefs& GetVoicePrefs() const { return mTextData.GetVoicePrefs(); }

    // --- Colours: those of the theme shown; the document's own are kept in "File-Mode".
    QSColor GetBackgroundColor() override;
    QSColor GetDocumentBackgroundColor();
    QSColor GetForegroundColor() override;
    QSColor GetDocumentForegroundColor();
    // The desk around the pages, and the pages' border.
    QSColor GetPageSurroundColor() override;
    QSColor GetPageEdgeColor() override;
    // With coloured pages, the colour of the first revision set that marks the page.
    QSColor GetPageColor(int page) override;
    QSColor GetAlternatePageColor(int page) override;

    // --- The display scale, in per mille: the writer's scale is the page at the screen's
    // resolution (at least 96 dpi); the effective one is the engine's, which drawing and
    // printing use.
    int GetScaling() override;
    void SetScaling(int perMille) override;
    int GetEffectiveScaling() override;
    void SetEffectiveScaling(int perMille) override;
    // At every idle the command delegate is offered the selection as a "SelectionChanged"
    // command, so that a session can show it to the other writers.
    void Idle() override;
    // After every drawing the completion shows its match again over what was drawn.
    void DidDraw() override;

    // --- Views: switching into or out of speed view scrolls back to what was visible.
    void SetPageView() override;
    void SetNormalView() override;
    void SetSpeedView() override;
    // Pages in page and normal view stand apart by the script's gap, given to the text as it
    // switches into either; a window gives it before its pane first lays the script out.
    void ApplyPageGap();

    // --- Revision marks: the id of the revision set that changed the text is its styles'
    // custom style, 0 for none; the revision marks hold them. The revisions install their
    // manager; none until then.
    // The script's revision sets, which the text data keeps.
    QSRevisionMgr& GetRevisionMgr() { return mTextData.GetRevisionMgr(); }
    QSSPTextRevisionMarks& RevisionMarks() { return mRevisionMarks; }
    // A run of a shown revision set in the set's colour and style, as it is drawn; on screen,
    // a highlighted character's speech in the character's colour.
    void AdjustDrawnRun(style_info& style, int64_t offset) override;

    // --- Revision mode: while it is on, the text an edit inserts takes the active set's ID as
    // its mark and deleted text leaves a place of the set; the revision mode holds it.
    QSSPTextRevisionMode& RevisionMode() { return mRevisionMode; }
    // A typed key's text is marked inside the key's undo step.
    void DidApplyKey(QSKeyEvent&) override { mRevisionMode.MarkPendingRevisions(); }

    // The script's header labels besides the paged text's own; the caller owns it.
    [[nodiscard]] std::unique_ptr<QSHeaderDisplayObject> NewHeaderDisplayObject(int kind) override;

    // --- Told by the script's paragraph procedure: the named paragraph style last set on a
    // paragraph; 0 before any.
    void NoteParagraphStyle(int64_t id) { mNoticedParagraphStyle = id; }
    int64_t GetNoticedParagraphStyle() const { return mNoticedParagraphStyle; }

    // --- Kept for the script's engine hooks: while they lay a block out again, where lines
    // must end and pages begin; null otherwise.
    QSPendingBreaks* GetHookPointer() const { return mHookBreaks; }
    void SetHookPointer(QSPendingBreaks* breaks) { mHookBreaks = breaks; }

    // --- Outputs: the print and PDF drivers set the flags while they lay the script out.
    void SetOutputFlags(bool pdf, bool print) {
        mPDFOutput = pdf;
        mPrintOutput = print;
    }
    bool IsPDFOutput() override { return mPDFOutput; }
    bool IsPrintOutput() override { return mPrintOutput; }

    // Lays the range out again once page starts have changed.
    void RecomputeRange(const QSRangeSpec& range);

    // The element whose paragraph style is at the range's start; null when there is none.
    const QSElement* FindElementInRange(const QSRangeSpec& range);
    int32_t GetElementTypeAt(int offset) override;
    // Sentences typed into a script start with capitals while the application asks for it.
    bool UsesTypingBuffer() override;
    // A character typed in a font that lacks it, or a Latin letter typed in a language's font,
    // takes the font of the element at the selection or of the keyboard's language.
    bool ApplyTypingLanguageFont(QSLanguageUtils& languages, QSFontDesc& spec, bool hasCharacter,
                                 const std::string& font) override;
    // The element of an engine paragraph style id, named or derived; null when none has it.
    const QSElement* FindElementOfParagraphStyle(int64_t paragraphStyleID) const;
    // A copy of it, or of the process-wide default element.
    QSElement GetElementInRange(const QSRangeSpec& range);
    // 0 when there is none.
    int32_t GetElementTypeInRange(const QSRangeSpec& range);

    // --- Edits routed as commands: each runs only when its token is granted.
    void InsertText16(const std::u16string& text, const QSRangeSpec& range, bool keepFont,
                      bool extend) override;
    void TypeText(const std::string& text) override;
    // 0 when refused.
    int DeleteText(const QSRangeSpec& range, int writerIndex) override;
    void SetSmartQuotes(bool on) override;
    void SetShowInvisibles(bool show) override;
    // The colour is the document's own, kept in "File-Mode"; the text takes the colour of the
    // theme shown.
    void SetBackgroundColor(const QSColor& color) override;
    void SetForegroundColor(const QSColor& color) override;
    void SetInvisiblesColor(const QSColor& color) override;
    void SetFontSpec(const QSFontDesc& desc, const QSRangeSpec& range, bool notify) override;
    void SetParagraphSpec(const QSParagraphDesc& desc, const QSRangeSpec& range) override;
    void ApplyStyleSheet(const QSStyleSheetID& id, const QSRangeSpec& range) override;
    // The font of the element at the range's start over the range; false when it has none.
    bool ApplyDefaultFontSpec(const QSRangeSpec& range, bool notify) override;

    // The engine text's data, then the script text's data as one object.
    void WriteTextData(QSOStream& stream) const override;
    void ReadTextData(QSIStream& stream) override;

    // After every change of the characters: the paragraph runs, the locked pages, the places of
    // tracked deletions and the command delegate's kept ranges follow.
    void InsertDelete(int position, int delta, mem_reference record) override;

    // --- Its timed redraw: when it comes due, the text's paint surface is drawn again.
    QSSPTextRedrawTimer& RedrawTimer() { return mRedrawTimer; }

    // --- Notifications: the notices it holds hear its own selection and script changes, and
    // the theme.
    // The "SelectionChanged" command: when granted, the delegate learns of the new selection,
    // and a dual dialogue open for editing that no longer holds it closes.
    void NotifySelectionChanged();

    // --- Elements.
    // The "ApplyElement" command: the script gives the paragraphs of the range the element.
    // Nothing happens for a null element; false when nothing was done.
    bool ApplyElement(const QSElement* element, const QSRangeSpec& range, bool keepLineBreaks);
    // ApplyElement, unless the paragraph at the range's start has alternates: dialogue with
    // alternates cannot be reformatted.
    bool ChangeElement(const QSElement* element, const QSRangeSpec& range, bool keepLineBreaks);
    // The script's element of the type.
    void ApplyElementType(int32_t type, const QSRangeSpec& range);
    // The new list becomes the script's: paragraphs of elements it lacks move to the current
    // list's default element, and its new elements get style sheets of their own.
    void ReplaceElements(QSElementList& elements, bool redefine);
    void MoveParagraphsToElement(const QSElement& from, const QSElement& to);
    // Every macro that names the element, as its element or its transition, names the other.
    void RenameElementInMacros(const std::string& from, const std::string& to);

    // --- Walks over the paragraphs by element; paragraphs whose style names no element are
    // skipped.
    // Whole paragraphs, in the direction.
    virtual void VisitElements(QSDirection direction, const QSGenericRange<int>& range,
                               const ElementVisitor& visitor);
    // Forward only: backward raises std::domain_error.
    virtual void VisitElementParagraphs(QSDirection direction, const QSGenericRange<int>& range,
                                        const ElementVisitor& visitor);
    // Each stretch that a paragraph of the element opens, up to the paragraph that closes it
    // by its outline level; always forward.
    virtual void VisitElementRanges(QSDirection direction, const QSElement& element,
                                    const QSGenericRange<int>& range,
                                    const ElementVisitor& visitor);

    // --- Copy, cut, paste and drops: the scrap holds them; the engine text's calls into them
    // go through to it.
    QSSPTextScrap& Scrap() { return mScrap; }
    [[nodiscard]] std::unique_ptr<QSRozavScrapText>
    NewScrap(const QSRozavScrapBase* source) override;
    void PrepareTextForScrap(QSRozavScrapText& scrap, const QSRangeSpec& range,
                             bool restyle) override {
        mScrap.PrepareTextForScrap(scrap, range, restyle);
    }
    QSGenericRange<int> ScrapPaste(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                   bool pasteFlag, bool postPasteFlag) override {
        return mScrap.ScrapPaste(scrap, range, pasteFlag, postPasteFlag);
    }
    using QSMultiPageText::PasteText;
    QSGenericRange<int> PasteText(QSTextInterface& source, const QSRangeSpec& range, bool strip,
                                  bool mark, int writerIndex) override {
        return mScrap.PasteText(source, range, strip, mark, writerIndex);
    }
    QSGenericRange<int> PasteScrapText(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                       bool flag) override {
        return mScrap.PasteScrapText(scrap, range, flag);
    }
    int PrePaste(QSRozavScrapText& scrap, int offset, int replacedEnd) override {
        return mScrap.PrePaste(scrap, offset, replacedEnd);
    }
    void PostPaste(QSRozavScrapText& scrap, int offset, bool flag) override {
        mScrap.PostPaste(scrap, offset, flag);
    }
    QSGenericRange<int> PasteFromMemory(QSMemObject& memory, const QSRangeSpec& range) override {
        return mScrap.PasteFromMemory(memory, range);
    }
    QSGenericRange<int> DropText(const QSDragDataMap& data, int offset) override {
        return mScrap.DropText(data, offset);
    }

    // --- Dual dialogue: two speeches side by side, one embedded object of two units, and the
    // one edited in place: the dual dialogues hold them; the engine text's calls into them go
    // through to them.
    QSSPTextDualDialogues& DualDialogues() { return mDualDialogues; }
    std::vector<QSStyledText*> GetDualDialogueColumns(const QSEmbeddedRef& object) override {
        return mDualDialogues.GetDualDialogueColumns(object);
    }
    int GetDualDialogueEditSpace(int offset) override {
        return mDualDialogues.GetDualDialogueEditSpace(offset);
    }

    // --- Tracked changes: resolved inside dual dialogues' columns and in the alternates too.
    // The engine text's calls into them go through to the text's tracked changes.
    QSSPTextTrackedChanges& TrackedChanges() { return mTrackedChanges; }
    QSGenericRange<int> AcceptTrackedChangesInRange(const QSRangeSpec& range) override {
        return mTrackedChanges.AcceptTrackedChangesInRange(range);
    }
    QSGenericRange<int> RejectTrackedChangesInRange(const QSRangeSpec& range) override {
        return mTrackedChanges.RejectTrackedChangesInRange(range);
    }
    void SetTrackChanges(uint8_t state, bool accept) override {
        mTrackedChanges.SetTrackChanges(state, accept);
    }
    int TrackDeleteText(const QSGenericRange<int>& range, int writerIndex,
                        bool caretAtStart) override {
        return mTrackedChanges.TrackDeleteText(range, writerIndex, caretAtStart);
    }
    void DidTrackDelete(const QSGenericRange<int>& range, int caret,
                        const std::string& writer) override {
        mTrackedChanges.DidTrackDelete(range, caret, writer);
    }
    // It hides the engine text's search, which does not know dual dialogues.
    QSGenericRange<int> ExpandTrackedRange(const QSGenericRange<int>& range, style_info* marks) {
        return mTrackedChanges.ExpandTrackedRange(range, marks);
    }

    // --- The hidden outline, the controls the text draws, and the hooks of its edits.
    static constexpr const char* kHideOutlineCommand = "Hide Outline in Script";
    // The "Hide Outline in Script" command, the mode as a bool: the paragraphs of outline
    // elements are marked hidden and every other paragraph loses the mark, whatever the mode,
    // as one "Text Changed"; the mode then decides whether hidden text shows.
    void SetShouldDisplayHiddenText(QSRozavHiddenText mode) override;
    // A paragraph control of a paragraph in view: its run performs it for a positive count.
    bool IsPointInDrawnControl(const QSGenericPoint<int>& point, int clickCount) override;
    // The view's pointer moved to the point: the note marker under it grows, and one it left
    // shrinks back.
    void HoverNoteMarkers(const QSGenericPoint<int>& point);
    // After a character typed into a cue, the speech that follows is laid out where the engine
    // has not yet placed it under the cue, and drawn again.
    void DidTypeCharacter() override;
    // What DidTypeCharacter lays out for a caret at the position: from the paragraph after its
    // cue to the end of the parentheticals and dialogue that follow it, or to the end of the
    // text (kToTextEnd) when none does. Invalid outside a cue and after the last paragraph.
    static constexpr int kToTextEnd = -1;
    QSGenericRange<int> GetSpeechAfterCue(int position);
    // Made the active text, the delegate hears of it.
    void SetActive(bool active) override;
    // The alternate at the index of the list, for the run at the selection's start.
    void ChooseAltAtSelection(int index);
    // Set on the texts the script comparison builds; the drawing hooks read it.
    bool IsComparisonText() const { return mComparisonText; }
    void MarkAsComparisonText() { mComparisonText = true; }
    // The drawing hooks draw scene numbers while it is on; nothing turns it off.
    bool ShouldDrawSceneNumbers() const { return mDrawSceneNumbers; }
    // Kept for the XML readers while they read nested script text; the script does not know
    // their type. Setting it replaces the one before.
    void SetNestedTextReader(std::shared_ptr<void> reader) {
        mNestedTextReader = std::move(reader);
    }

    // --- Script notes: the notes of the text, and the runs that anchor them, which follow every
    // insertion and deletion.
    const std::shared_ptr<QSScriptNoteMgr>& GetScriptNoteMgr() const { return mScriptNoteMgr; }
    QSScriptNoteRunsMgr* GetScriptNoteRunsMgr() const { return mScriptNoteRuns.get(); }

private:
    // Its trimming deletes the dialogue part of a selection directly, with the notices of a
    // deletion.
    friend class QSSPSelectionRange;
    // Its pastes run as the text's commands.
    friend class QSSPTextScrap;
    // Its resolutions of tracked changes run as the text's commands.
    friend class QSSPTextTrackedChanges;
    // Its keys run as the text's commands, and mark what they typed in revision mode.
    friend class QSSPTextTyping;
    // Its dual dialogues are made, expanded and closed as the text's commands.
    friend class QSSPTextDualDialogues;

    // Builds the command's token, runs the edit when it is granted and answers whether it ran.
    template <typename... Params, typename Edit, typename... Args>
    bool RunCommand(const char* name, const Edit& edit, Args&&... args) {
        QSObjectDelegateToken<QSSPText, Params...> token(this, name, true,
                                                         std::forward<Args>(args)...);
        if (!token.TryAcquire())
            return false;
        {
            const CommandDepth depth(mCommandDepth);
            edit();
        }
        // The outermost edit marks what its edits inserted and deleted in revision mode.
        if (mCommandDepth == 0)
            mRevisionMode.MarkPendingRevisions();
        return true;
    }
    // Counts the commands running, also when one ends by an exception.
    struct CommandDepth {
        explicit CommandDepth(int& depth) : mDepth(depth) { ++mDepth; }
        ~CommandDepth() { --mDepth; }
        CommandDepth(const CommandDepth&) = delete;
        CommandDepth& operator=(const CommandDepth&) = delete;
        int& mDepth;
    };
    void InstallScriptHooks();
    void SwitchView(const std::function<void()>& switchView, bool speed);
    // The last paragraph takes General's paragraph format alone: its characters keep their
    // styles and their tracked-change marks.
    void GiveTheEndAnElement();

    QSScript* mScript; // not owned; owns the text
    QSSPTextData mTextData;
    QSCharacterHighlightList mCharacterHighlights;
    std::unique_ptr<QSSPTextCommandDelegate> mDefaultCommandDelegate;
    QSSPTextCommandDelegate* mCommandDelegate; // not owned
    QSPendingBreaks* mHookBreaks = nullptr; // not owned
    bool mPDFOutput = false;
    bool mPrintOutput = false;
    LinkScopeOverlay mLinkScopeOverlay;
    QSSPTextScrap mScrap;
    QSSPTextTyping mTyping;
    QSSPTextPageNumbers mPageNumbers;
    int64_t mNoticedParagraphStyle = 0;
    QSSPTextPageBands mPageBands;
    QSSPTextRevisionMarks mRevisionMarks;
    QSSPTextRevisionMode mRevisionMode;
    int mCommandDepth = 0;
    // While the highlighted selection is deleted.
    bool mDeletingSelection = false;
    QSSPTextDualDialogues mDualDialogues;
    QSSPTextNotices mNotices{*this};
    QSSPTextRedrawTimer mRedrawTimer{*this};
    bool mComparisonText = false;
    bool mDrawSceneNumbers = true;
    std::shared_ptr<void> mNestedTextReader;
    // The runs hold the note manager, so they go first.
    std::shared_ptr<QSScriptNoteMgr> mScriptNoteMgr;
    std::shared_ptr<QSScriptNoteRunsMgr> mScriptNoteRuns;
    // It keeps the undo managers given to alternates that had none; declared last, so that they
    // go before the texts that point at them.
    QSSPTextTrackedChanges mTrackedChanges;
};
