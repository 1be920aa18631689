// The script text: the paged engine text of one script, whose paragraphs are the script's
// elements. Every edit it is given first becomes a named command token that its command
// delegate may grant or refuse; it keeps its paragraph runs and locked pages in step with every
// change of its characters, walks its paragraphs by element, and numbers its pages by their
// locked labels once pages are locked.
#pragma once

#include "enginetext/pages/QSMultiPageText.h"
#include "script/characters/QSCharacterHighlightList.h"
#include "script/text/QSSPTextBreakSettings.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "script/text/QSSPTextCommandRunner.h"
#include "script/text/QSSPTextData.h"
#include "script/text/QSSPTextDualDialogues.h"
#include "script/text/QSSPTextElements.h"
#include "script/text/QSSPTextHookState.h"
#include "script/text/QSSPTextNotices.h"
#include "script/text/QSSPTextPageBands.h"
#include "script/text/QSSPTextPageNumbers.h"
#include "script/text/QSSPTextProcDefaults.h"
#include "script/text/QSSPTextRedrawTimer.h"
#include "script/text/QSSPTextRevisionMarks.h"
#include "script/text/QSSPTextRevisionMode.h"
#include "script/text/QSSPTextScrap.h"
#include "script/text/QSSPTextScriptNotes.h"
#include "script/text/QSSPTextTrackedChanges.h"
#include "script/text/QSSPTextTyping.h"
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
class QSMouseEvent;
class QSRevisionMgr;
class QSScript;
struct style_info;

class QSSPText : private QSScriptTextProcDefaults, public QSMultiPageText {
public:
    // The text of the script, which outlives it; the flag makes the scroller observe the
    // text's scroll limits. Its edits are recorded in the undo manager, when one is given.
    QSSPText(QSScript* script, bool observeScrolling, QSUndoMgr* undoMgr = nullptr);
    ~QSSPText() override;
    QSSPText(const QSSPText&) = delete;
    QSSPText& operator=(const QSSPText&) = delete;

    QSScript* GetScript() const { return mScript; }
    // The script's element list; null without a script.
    QSElementList* GetElementList() const;
    // The script text's own data: its paragraph runs, scene numbers, locked pages, revision
    // sets, completion lists, macros and speech settings.
    QSSPTextData& GetTextData() { return mTextData; }
    const QSSPTextData& GetTextData() const { return mTextData; }
    QSAbstractParagraphDataMgr* GetEditedParagraphDataMgr() override {
        return &mTextData.GetParagraphDataMgr();
    }
    // Which characters' speeches are drawn highlighted; empty with a new text.
    QSCharacterHighlightList& GetCharacterHighlightList() { return mCharacterHighlights; }
    bool IsScriptText() const override { return true; }
    // The undo object of each kind of script edit: one that also puts the script's own data
    // back. Defined with the undo objects (script/undo/QSSPTextUndo.cpp).
    std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t kind) override;

    // The delegate every command token asks: the text's own until a session installs another,
    // which the text neither owns nor tells when it is replaced.
    QSSPTextCommandDelegate* GetCommandDelegate() const { return mCommands.GetDelegate(); }
    void SetCommandDelegate(QSSPTextCommandDelegate* delegate) { mCommands.SetDelegate(delegate); }

    // The MORE and CONT'D settings, and the breaking of dialogue and action at sentences.
    QSSPTextBreakSettings& BreakSettings() { return mBreakSettings; }
    const QSSPTextBreakSettings& BreakSettings() const { return mBreakSettings; }

    // --- The linked text is a script text of the same script; it keeps the locked pages while
    // it is linked, and gives them back when the link is cleared.
    void CreateLinkedText() override;
    void UpdateLinkedText() override;
    void ClearLinkedText() override;

    // --- Page numbers, the locked-page manager and what it asks of the text: the page numbers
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
    int GetTextTop() override;
    int GetTextBottom() override;
    void DrawPageDecorations(QSGraphics& graphics, int page,
                             const QSGenericRect<int>& rect) override;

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

    // --- What the script's engine hooks keep on the text while they lay it out and draw it,
    // and the outputs the print and PDF drivers make.
    QSSPTextHookState& HookState() { return mHookState; }
    const QSSPTextHookState& HookState() const { return mHookState; }
    bool IsPDFOutput() override { return mHookState.IsPDFOutput(); }
    bool IsPrintOutput() override { return mHookState.IsPrintOutput(); }

    // Lays the range out again once page starts have changed.
    void RecomputeRange(const QSRangeSpec& range);

    // --- Elements: which element formats a paragraph, the changes of element and the walks
    // over the paragraphs by element.
    QSSPTextElements& Elements() { return mElements; }
    const QSSPTextElements& Elements() const { return mElements; }
    int32_t GetElementTypeAt(int offset) override;
    // Sentences typed into a script start with capitals while the application asks for it.
    bool UsesTypingBuffer() override;
    // A character typed in a font that lacks it, or a Latin letter typed in a language's font,
    // takes the font of the element at the selection or of the keyboard's language.
    bool ApplyTypingLanguageFont(QSLanguageUtils& languages, QSFontDesc& spec, bool hasCharacter,
                                 const std::string& font) override;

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

    // --- Copy, cut, paste and drops: the scrap holds them, as the hooks of the engine text's
    // scrapper, so that its calls into them come here.
    QSSPTextScrap& Scrap() { return mScrap; }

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

    // --- Tracked changes: resolved inside dual dialogues' columns and in the alternates too,
    // and the script's places of tracked deletions. They are the hooks of the engine text's
    // tracking, so that its calls into them come here.
    QSSPTextTrackedChanges& TrackedChanges() { return mTrackedChanges; }
    // It hides the engine text's search, which does not know dual dialogues.
    QSGenericRange<int> ExpandTrackedRange(const QSGenericRange<int>& range, style_info* marks) {
        return mTrackedChanges.ExpandTrackedRange(range, marks);
    }

    // --- The hidden outline, the controls the text draws, and the hooks of its edits.
    // The "Hide Outline in Script" command, the mode as a bool: the paragraphs of outline
    // elements are marked hidden and every other paragraph loses the mark, whatever the mode,
    // as one "Text Changed"; the mode then decides whether hidden text shows.
    void SetShouldDisplayHiddenText(QSRozavHiddenText mode) override;
    // A paragraph control of a paragraph in view: its run performs it for a positive count.
    bool IsPointInDrawnControl(const QSGenericPoint<int>& point, int clickCount) override;
    // After a character typed into a cue, the speech that follows is laid out where the engine
    // has not yet placed it under the cue, and drawn again.
    void DidTypeCharacter() override;
    // Made the active text, the delegate hears of it.
    void SetActive(bool active) override;
    // The alternate at the index of the list, for the run at the selection's start.
    void ChooseAltAtSelection(int index);

    // --- Script notes: the notes of the text, the runs that anchor them and their markers.
    QSSPTextScriptNotes& ScriptNotes() { return mScriptNotes; }
    const QSSPTextScriptNotes& ScriptNotes() const { return mScriptNotes; }
    // Kept for the XML readers while they read nested script text; the script does not know
    // their type. Setting it replaces the one before.
    void SetNestedTextReader(std::shared_ptr<void> reader) {
        mNestedTextReader = std::move(reader);
    }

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
    // Its "ApplyElement" runs as the text's command.
    friend class QSSPTextElements;

    QSScript* mScript; // not owned; owns the text
    QSSPTextData mTextData;
    QSCharacterHighlightList mCharacterHighlights;
    // The friends above run their edits through it.
    QSSPTextCommandRunner mCommands{*this};
    QSSPTextHookState mHookState;
    QSSPTextElements mElements{*this};
    QSSPTextBreakSettings mBreakSettings{*this};
    QSSPTextScrap mScrap;
    QSSPTextTyping mTyping;
    QSSPTextPageNumbers mPageNumbers;
    QSSPTextPageBands mPageBands;
    QSSPTextRevisionMarks mRevisionMarks;
    QSSPTextRevisionMode mRevisionMode;
    // While the highlighted selection is deleted.
    bool mDeletingSelection = false;
    QSSPTextDualDialogues mDualDialogues;
    QSSPTextNotices mNotices{*this};
    QSSPTextRedrawTimer mRedrawTimer{*this};
    QSSPTextScriptNotes mScriptNotes{*this};
    std::shared_ptr<void> mNestedTextReader;
    // It keeps the undo managers given to alternates that had none; declared last, so that they
    // go before the texts that point at them.
    QSSPTextTrackedChanges mTrackedChanges;
};
