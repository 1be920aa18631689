// A scene of a script text, named by the offset of its heading paragraph: its range, heading,
// number, page labels and length, all read from the text when asked, and its properties, kept in
// the heading's paragraph run. A plain value, copied freely; a scene without a text answers the
// empty value of each query.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/lists/QSListItem.h"
#include "core/prefs/QSNamedColor.h"
#include "script/runs/QSCastList.h"
#include "script/scenes/QSSPParagraph.h"
#include "text/formats/QSAttributedString.h"

#include <set>
#include <string>

class QSSceneHeading;
class QSScript;
class QSSPParagraphRun;
class QSSPText;
class QSTextInterface;

class QSScene {
public:
    QSScene() = default;
    // The text is kept only when it is a script text.
    QSScene(int offset, QSTextInterface* text);

    bool IsValid() const { return mText != nullptr; }
    QSScript* GetScript() const;
    // From the heading to the next heading; (kInvalidStart, 0) without a text or past its end.
    QSGenericRange<int> GetRange() const;
    // The heading paragraph without its return.
    QSGenericRange<int> GetHeadingRange() const;
    int GetParagraphIndex() const { return mOffset; }
    // Read under the text's lock, trying for about 60 ms; empty when the lock cannot be had.
    std::string GetSceneHeading() const;
    // "12  INT. KITCHEN - DAY", or just the heading without a number.
    std::string GetNumberedSceneHeading() const;
    // The number stored with the heading paragraph; empty when none.
    std::string GetSceneNumber() const;
    // Whether an omitted-scene object lies within the scene.
    bool IsOmitted() const;
    // The length in pages and eighths ("3/8", "1 4/8", "2"); "0" for an empty or omitted scene.
    std::string GetLengthText() const;
    // The label of the page where the scene starts: a locked page's own label (12A) when pages
    // are locked, else the plain page number.
    std::string GetPageNumberText() const;
    // The label of every page the scene touches, sorted, without repeats.
    std::set<std::string> GetPageNumberTexts() const;
    std::string GetText() const;
    // The heading paragraph's characters with their formats, into `out`; nothing without a text.
    void GetHeadingAttributedString(QSAttributedString& out) const;
    // The label of the page where the scene ends, before an End of Act that follows it.
    std::string GetEndPageNumberText() const;
    // How far the scene reaches over the printed pages, page breaks included, in usable page
    // heights; 0 without a text or for an omitted scene.
    float GetPageSpan() const;
    // The height of the scene's lines in usable page heights, which `usablePageHeight` is given;
    // 0 for an empty or omitted scene.
    float GetLengthInPages(int& usablePageHeight) const;

    // --- Scene properties, kept in the heading's paragraph run. Readers never make a run and
    // answer the empty value without one; writers make the run, with the heading's range, when
    // there is none. Both do nothing for a scene without a text.
    // The heading's run, or null; never makes one.
    QSSPParagraphRun* FindParagraphRun() const;
    // The heading's run, made when missing; null only without a text.
    QSSPParagraphRun* GetParagraphRun() const;
    QSAttributedString GetSummary() const;
    std::string GetSummaryText() const;
    void SetSummary(const QSAttributedString& summary);
    // A summary of the plain text.
    void SetSummaryText(const std::string& text);
    std::string GetTitle() const;
    void SetTitle(const std::string& title);
    // The script's named colour equal to the run's colour, else the colour named as QSColor
    // names it; the "None" colour without a run.
    QSNamedColor GetColor() const;
    void SetColor(const QSColor& color);
    // The run's cast list. One the run marks as not built, or that an edit touched since, is
    // first built again by the script, which hears "Rebuild Scene Cast List in Const function"
    // with the heading's offset. A heading without a run answers a list built for the question.
    QSCastList GetCastList() const;
    // Builds the list from the text and the stored silent members, sorts it in the script's
    // order and stores it in the run, marked built; nothing without a run.
    void RebuildCastList() const;
    // The stored members that do not speak, each added again by name.
    QSCastList GetNonSpeakingMembers() const;
    // Replaces the run's cast list and answers it.
    QSCastList SetCastList(const QSCastList& castList);
    // Adds the name, upper-cased, unless a member has it in any case; then sorts the list.
    void AddCastMember(const std::string& name, const QSAttributedString& arcBeat, bool speaking);
    // The stored list's first silent member of the name in any case goes.
    void RemoveCastMember(const std::string& name);
    // The stored member of exactly the old name is renamed as QSCastList::RenameMember does.
    void ReplaceCastMember(const std::string& oldName, const std::string& newName);
    QSAttributedString GetArcBeat(const std::string& name) const;
    // Every stored member of exactly the name takes the arc beat; without one the name is added
    // as a silent member with it.
    void SetArcBeat(const std::string& name, const QSAttributedString& arcBeat);
    // The relation to a board item; kind QSSubordinateTo::kNone without a run.
    QSSubordinateTo GetSubordinateTo() const;
    // Stores the relation unless its kind is kNone or kScene, and answers what was stored (the
    // unset relation when nothing was). Makes the run either way.
    QSSubordinateTo SetSubordinateTo(const QSSubordinateTo& relation);
    // A page goal's place as "[g.3 4/8]": its page and eighths; empty for any other relation or
    // a number that is negative or not finite.
    std::string GetSubordinateText() const;
    // The heading split into its intro, location and time of day.
    QSSceneHeading GetHeadingElement() const;

    // --- Edits of the whole scene; each does nothing for a scene without a text.
    // Replaces the heading's characters by the UTF-8 text, keeping the heading's embedded
    // objects (at its start) and its summary. Defined with the tags, whose marks the new text
    // keeps (script/tags/QSSceneHeadingTags.cpp).
    void SetSceneHeading(const std::string& heading);
    // Gives the heading a run, when it has none, and copies the run's data into it; the
    // heading's run keeps its own range.
    void SetParagraphRun(const QSSPParagraphRun& run);
    // Takes the scene out of the script, keeping its text: the heading becomes the omitted-scene
    // marker text with an object that holds a copy of the scene, and the rest of the scene goes,
    // up to its last return. The heading keeps its run (number, summary, title, colour).
    void Omit();
    // Puts the text of the omitted scene whose heading stands at the handle's offset back in
    // place of its placeholder; nothing when the scene holds no omitted scene.
    void Unomit();

    // The scene's paragraphs from its heading to its last one.
    QSSPParagraphIterator begin() const;
    QSSPParagraphIterator end() const { return QSSPParagraphIterator(); }

    bool operator<(const QSScene& other) const { return mOffset < other.mOffset; }
    // The same heading offset and the same heading text, each read under its text's lock.
    bool operator==(const QSScene& other) const {
        return mOffset == other.mOffset && GetSceneHeading() == other.GetSceneHeading();
    }

    // Whether an omitted-scene object lies within the range (the scene's own, resolved once
    // by a caller that needs it again); false for an empty range.
    bool HoldsOmittedScene(const QSGenericRange<int>& range) const;

private:
    // The scene range with the act-break flag as asked; empty past the text.
    QSGenericRange<int> ResolveRange(bool stopAtActBreak) const;
    // The range a scene's length measures: up to an act break that ends the scene; empty for
    // an omitted scene or without a heading.
    QSGenericRange<int> ResolveLengthRange() const;
    // The label of the page that holds the offset.
    std::string GetPageLabelAt(int offset) const;
    bool HasHeading() const;

    int mOffset = 0;
    QSSPText* mText = nullptr; // not owned
};

// A height in pages and eighths of the print settings' whole page height, as a scene's length
// is given.
std::string FormatHeightAsEighths(int height);
