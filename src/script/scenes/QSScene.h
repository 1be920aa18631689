// A scene of a script text, named by the offset of its heading paragraph: its range, heading,
// number, page labels and length, all read from the text when asked. A plain value, copied
// freely; a scene without a text answers the empty value of each query.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "script/scenes/QSSPParagraph.h"

#include <set>
#include <string>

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

    // --- Edits of the whole scene; each does nothing for a scene without a text.
    // Replaces the heading's characters by the UTF-8 text, keeping the heading's embedded
    // objects (at its start) and its summary.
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
    bool operator==(const QSScene& other) const {
        return mOffset == other.mOffset && mText == other.mText;
    }

private:
    // The scene range with the act-break flag as asked; empty past the text.
    QSGenericRange<int> ResolveRange(bool stopAtActBreak) const;
    // The label of the page that holds the offset.
    std::string GetPageLabelAt(int offset) const;
    bool HasHeading() const;

    int mOffset = 0;
    QSSPText* mText = nullptr; // not owned
};
