// The data a script paragraph carries beside its characters: its label, bookmark and alternates,
// and for a scene heading the scene's number, title, summary, colour and cast. Runs are sparse:
// a paragraph has one only once data was stored or read for it.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "core/lists/QSListItem.h"
#include "core/prefs/QSColor.h"
#include "core/streams/QSStructuredStream.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/links/QSSPLink.h"
#include "script/runs/QSCastList.h"
#include "text/formats/QSAttributedString.h"
#include "xmltree/QSAbstractParagraphRun.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QSGraphics;
class QSSPText;

class QSSPParagraphRun : public QSAbstractParagraphRun, public QSStructuredStream {
public:
    // The object version of the keyed stored form, the code of "pCPY".
    static constexpr int32_t kStreamVersion = 0x70435059;

    // A run not placed yet, with no data and no colour.
    QSSPParagraphRun();
    // The run of an older file; the title stays empty and the colour unchosen.
    QSSPParagraphRun(const QSGenericRange<int>& range, std::string number, std::string label,
                     std::string bookmark, int32_t legacyValue, std::string summaryText,
                     QSAttributedString summary);
    // A copy has its own identifier and shares the user data and the fields of the original
    // until one of the two changes them.
    QSSPParagraphRun(const QSSPParagraphRun& other);
    QSSPParagraphRun& operator=(const QSSPParagraphRun& other);
    // As the copy, but takes the fields and links over instead of copying them: the runs'
    // vector moves every run after the place of an inserted one.
    QSSPParagraphRun& operator=(QSSPParagraphRun&& other);
    // Throws std::bad_cast for a run of another kind.
    QSAbstractParagraphRun& operator=(const QSAbstractParagraphRun& other) override;
    ~QSSPParagraphRun() override;

    // A new identifier for this run, the other's range, user data (shared), stream versions and
    // data; the cast list counts as not built since.
    void CopyFrom(const QSSPParagraphRun& other);

    std::string GetNumber() const { return mFields->mNumber; }
    void SetNumber(const std::string& number) { OwnFields().mNumber = number; }
    std::string GetLabel() const { return mFields->mLabel; }
    void SetLabel(const std::string& label) { OwnFields().mLabel = label; }
    std::string GetBookmark() const { return mFields->mBookmark; }
    void SetBookmark(const std::string& bookmark) { OwnFields().mBookmark = bookmark; }
    // Carried from and to the older binary files; nothing here reads it.
    int32_t GetLegacyValue() const { return mFields->mLegacyValue; }
    void SetLegacyValue(int32_t value) { OwnFields().mLegacyValue = value; }
    std::string GetTitle() const { return mFields->mTitle; }
    void SetTitle(const std::string& title) { OwnFields().mTitle = title; }
    // QSColor::kNone when no colour was chosen.
    const QSColor& GetColor() const { return mFields->mColor; }
    void SetColor(const QSColor& color) { OwnFields().mColor = color; }

    const QSAttributedString& GetSummary() const { return mFields->mSummary; }
    // Also keeps the stored plain text equal to the summary's text.
    void SetSummary(const QSAttributedString& summary);
    // The summary's own text.
    std::string GetSummaryText() const { return mFields->mSummary.GetText(); }
    // A summary of the plain text.
    void SetSummaryText(const std::string& text);

    QSCastList GetCastList() const { return mFields->mCastList; }
    void SetCastList(const QSCastList& castList) { OwnFields().mCastList = castList; }
    // False until the scene's cast list is built again after the run was made or assigned.
    bool IsCastListBuilt() const { return mCastListBuilt; }
    void SetCastListBuilt(bool built) { mCastListBuilt = built; }
    // The arc beat of the first member named so, upper-cased and trimmed of tabs, returns and
    // spaces; an empty text when there is none.
    QSAttributedString GetArcBeat(const std::string& name) const;
    // The members that do not speak, in order.
    QSCastList GetNonSpeakingMembers() const;

    // Set and read through the scene; not part of the stored form.
    QSSubordinateTo GetSubordinateTo() const { return mFields->mSubordinateTo; }
    QSSubordinateTo SetSubordinateTo(const QSSubordinateTo& relation);

    // The identifiers of the paragraph's alternate texts.
    std::vector<int32_t> GetAlts() const { return mFields->mAlts; }
    // Exchanges the run's identifiers with the given ones.
    void SetAlts(std::vector<int32_t>& alts) { OwnFields().mAlts.swap(alts); }
    // Which alternate is shown: the number of identifiers stands for the paragraph's own text.
    int32_t GetCurrentAlt() const { return static_cast<int32_t>(mFields->mCurrentAlt); }
    // With identifiers, a value beyond their number, or a negative one, shows the last.
    void SetCurrentAlt(int32_t alt);
    // Appends the identifier unless the run holds it already.
    void AddAltId(int32_t id);

    // --- The alternates commands. Think of the cycle of texts formed by the identifiers in
    // order with the paragraph's own text at the current index. Each command is one undo step
    // and builds its command token on the text first; a refused token, or an argument that is
    // not positive, does nothing. The text's edits move its runs, so a command finds its run
    // again by its start after each of them: the run it was called on is not used afterwards.
    // The shown text becomes a new alternate at the current index and the paragraph empties.
    void AddAlt(QSSPText& text, int& argument);
    // The shown text joins the cycle and the following (or preceding) one comes in.
    void NextAlt(QSSPText& text, int& argument);
    void PrevAlt(QSSPText& text, int& argument);
    // The shown text goes, not kept, and the current alternate comes in; a deletion that the
    // text keeps as a tracked change turns it into NextAlt.
    void RemoveAlt(QSSPText& text, int& argument);
    // The text at the position of the list ShowAltList shows (0 to the number of identifiers).
    void ChooseAlt(QSSPText& text, int& index);
    // The cycle's texts listed in the completion window to pick from, the shown one selected,
    // with the caret at the paragraph's start; nothing without a window to list them in.
    void ShowAltList(QSSPText& text, int& argument);
    // The entries of that list: each alternate's plain text in order (empty for one whose text
    // is missing), the paragraph's own text at the current index.
    std::vector<QSRavuzArazListItem> GetAltListEntries(QSSPText& text) const;
    // The run's paragraph's text when it is dialogue; the empty range otherwise.
    QSGenericRange<int> GetDialogueRange(QSSPText& text) const;

    // --- The controls the run draws in the margins of its first line on screen: the
    // alternates controls, the close control of the dual dialogue open for editing and the
    // link adornment. Kinds 2 to 7 are the alternates', 8 the link's and 9 the close control.
    enum ControlKind : signed char {
        kNoteControl = 1,
        kAddAltControl = 2,
        kAltCountControl = 3,
        kRemoveAltControl = 4,
        kNextAltControl = 5,
        kPreviousAltControl = 6,
        kAltCounterControl = 7,
        kLinkControl = 8,
        kCloseDualDialogueControl = 9
    };
    using ControlRects = std::vector<std::pair<QSGenericRect<int>, signed char>>;
    // Draws the controls of the paragraph for one drawn line: nothing unless the line starts
    // at the run's start.
    void DrawControls(QSGraphics& graphics, QSSPText& text, const QSGenericRect<int>& line,
                      const QSGenericRange<int>& lineRange);
    // Where a control lies beside the line, in the text's unscaled coordinates.
    QSGenericRect<int> GetControlRect(signed char kind, QSSPText& text,
                                      const QSGenericRect<int>& line);
    // One rectangle per control drawn the last time, in ascending kind order; the line
    // defaults to the one at the run's start, and scaled rectangles are in the view's scale.
    ControlRects GetControlRects(QSSPText& text,
                                 const std::optional<QSGenericRect<int>>& line = std::nullopt,
                                 bool scaled = false);
    // The band of the first line from the paragraph's left indent to its right indent, in the
    // view's scale.
    QSGenericRect<int> GetFirstLineBand(QSSPText& text);
    // Performs the first drawn control that holds the point (in the view's scale); false when
    // none does. A click count of 0 only tests the point.
    bool HandleControlClick(QSSPText& text, const QSGenericPoint<int>& point, int clickCount);
    // Records or clears the pressed control and has its rectangle drawn again.
    void SetPressedControl(QSSPText& text, signed char kind,
                           const std::optional<QSGenericRect<int>>& line, bool pressed);
    signed char GetPressedControl() const { return mPressedControl; }
    bool IsControlDrawn(signed char kind) const;
    static std::string GetControlHelpText(signed char kind);
    // The current alternate plus 1 and the number of identifiers plus 1: "2/3".
    std::string GetAltCounterText() const;
    // The selection is a caret inside this run's dialogue paragraph.
    bool IsCaretInDialogue(QSSPText& text) const;
    // The caret is in the dialogue and there is an alternate to go to, whether or not the
    // controls are shown.
    bool CanCycleAlts(QSSPText& text) const;
    bool ShowsAltControls(QSSPText& text) const;
    bool ShowsAltCycleControls(QSSPText& text) const;
    bool ShowsAltCount(QSSPText& text) const;
    bool ShowsDualDialogueClose(QSSPText& text) const;
    // The paragraph has a link, and the text shows its hidden text.
    bool ShowsLinkAdornments(QSSPText& text) const;
    // Whether drawing the first line has anything to draw or to clear.
    bool HasControlsToDraw(QSSPText& text) const;

    bool IsAutoContinued() const { return mFields->mAutoContinued; }
    void SetAutoContinued(bool continued) { OwnFields().mAutoContinued = continued; }

    // --- The paragraph's links to cards of the script's boards, kept with the run and copied
    // with it; the cards themselves belong to the script.
    const qs::link::SPLinkMap& GetLinks() const { return mLinks; }
    // Calls the function on each link in the map's order; an empty function throws
    // std::bad_function_call once there is a link to call it on.
    void VisitLinks(const std::function<void(qs::link::SPLink<QSListItem>&)>& visit);
    void VisitLinks(const std::function<void(const qs::link::SPLink<QSListItem>&)>& visit) const;
    // Adds a link to the card unless the run has one, leaving the card as it is: a link read
    // from a file while linking is switched off, kept so that saving writes it back.
    void KeepLink(std::weak_ptr<QSSPText> text, const QSUUID& card);
    // The adornment beside the line (by default the run's first) that shows the paragraph has
    // a card: a square of the line's font size less 4, in the margin before the line's foot.
    QSGenericRect<int>
    GetLinkRect(QSSPText& text, const std::optional<QSGenericRect<int>>& line = std::nullopt,
                const std::optional<QSGenericRange<int>>& lineRange = std::nullopt);
    // Draws each linked card's adornment in its colour: a square for a structure point, a
    // circle for any other card, edged in selection blue while a structure point is selected.
    // A selected card also has its scope drawn over the pages.
    void DrawLinkAdornments(QSGraphics& graphics, QSSPText& text, const QSGenericRect<int>& line,
                            const QSGenericRange<int>& lineRange);
    // Has the text frame the paragraph's stretch on each page it draws, in the colour and at
    // the outline level of the linked card, while the text shows its hidden text.
    void UpdateLinkScopeDrawing(QSSPText& text);
    // A click on the adornment: 1 selects the linked cards on the Ruru Rired, 2 asks the boards
    // to show them, any other count (0 for the pointer passing over) asks to show the link.
    void LinkAction(QSSPText& text, int clickCount);

    // Whether a copy of this run equals a copy of the other with its range moved by the distance:
    // the same fields, user data and stored-form versions, and the range that far on. A run
    // with links never counts as equal, so that no link needs comparing.
    bool CopiesAsMoved(const QSSPParagraphRun& other, int distance) const;

    // Whether the run is worth keeping: no text, summary, colour, cast member, alternate, link
    // or user data. The range, the legacy value, the current alternate, the relation and the
    // automatic CONT'D do not count.
    bool IsEmpty() const;

    // The keyed members, as QSStructuredStream writes and reads them.
    std::vector<ReadFunctor> GetReadFunctors() override;
    std::vector<WriteFunctor> GetWriteFunctors() const override;
    // The keyed form, or the positional form of older binary files (stream version 9 and
    // below); a damaged stream throws and leaves the run as it was.
    void Read(QSIStream& stream) override;

private:
    // The last stream version of the older binary files, which store runs by position.
    static constexpr int32_t kLastPositionalVersion = 9;

    // Range, texts, legacy value, the colour as an index into the built-in list (white when it
    // names none), then cast members up to the end of the run's object. The summary is made of
    // its stored text.
    void ReadPositional(QSIStream& stream);
    // The run's own data. Copies of a run share it until one of them changes it: an undo step
    // keeps a copy of every run, and almost none of them changes before the next step.
    struct Fields {
        std::string mNumber;
        std::string mLabel;
        // The stored copy of the summary's text.
        std::string mSummaryText;
        std::string mTitle;
        std::string mBookmark;
        int32_t mLegacyValue = 0;
        QSColor mColor = QSColor::kNone;
        QSCastList mCastList;
        QSSubordinateTo mSubordinateTo;
        QSAttributedString mSummary;
        std::vector<int32_t> mAlts;
        int64_t mCurrentAlt = 0;
        bool mAutoContinued = false;
    };
    // The fields of a run that holds no data yet, shared by all such runs and never changed.
    static const std::shared_ptr<Fields>& EmptyFields();
    // The fields to change, copied first while another run shares them.
    Fields& OwnFields();

    std::shared_ptr<Fields> mFields = EmptyFields();
    qs::link::SPLinkMap mLinks;
    bool mCastListBuilt = false;
    // What the paragraph's first line showed when it was last drawn; not copied with the run.
    std::map<signed char, bool> mDrawnControls;
    signed char mPressedControl = 0;
};
