// The command delegate of a script text: the local or collaboration delegate decides whether an
// edit may run now, and hears of the text's changes, mouse gestures, note locks and activation.
#pragma once

#include "core/commands/QSCommandDelegate.h"
#include "core/geometry/QSGenericRange.h"

#include <string>

class QSSPText;

class QSSPTextCommandDelegate : public QSCommandDelegate<QSSPText> {
public:
    // The names of the commands the script text asks its delegate to grant.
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
    static constexpr const char* kHideOutlineCommand = "Hide Outline in Script";

    // How IsSelectionInRange counts a caret on an edge of the range: inside, or outside at its
    // start, or outside at its end.
    static constexpr char kCaretEdgesInside = 0;
    static constexpr char kCaretAtStartOutside = 1;
    static constexpr char kCaretAtEndOutside = 2;

    // A range moved by an edit at the offset (delta > 0 inserted, < 0 removed). An unset range
    // stays unset: a writer who has selected nothing gains no caret.
    static QSGenericRange<int> AdjustRange(const QSGenericRange<int>& range, int offset,
                                           int delta);

    // What the text tells its delegate: its selection moved, its characters changed at the
    // offset (delta > 0 inserted, < 0 removed), or it goes away. The base keeps the saved
    // selection and visible range in step with the characters.
    virtual void DidChangeSelection(QSSPText*) {}
    virtual void DidInsertDelete(QSSPText*, int offset, int delta);
    virtual void WillDestroyText(QSSPText*) {}
    // Text in the range was deleted under change tracking by the writer (its identifier), the
    // caret at the offset.
    virtual void DidTrackDelete(QSSPText*, const QSGenericRange<int>& /*range*/, int /*caret*/,
                                const std::string& /*writer*/) {}
    // A mouse press in the text begins and its release ends a gesture.
    virtual void WillTrackMouse() {}
    virtual void DidTrackMouse() {}
    // The text was made the active one.
    virtual void DidActivate(QSSPText*) {}
    // Once for every line of the text drawn on screen (a line may be drawn more than once),
    // after the line itself: [start, end] are its offsets. Outside a session nothing is added.
    virtual void DrawLineGlitterHook(const QSSPText*, const QSGenericRange<int>& /*line*/) {}

    // The writer (identifier) opens or closes the note for editing; a delegate that shares the
    // text may refuse the lock.
    virtual bool LockScriptNote(QSSPText*, int /*noteID*/, const std::string& /*writer*/) {
        return true;
    }
    virtual void UnlockScriptNote(QSSPText*, int /*noteID*/, const std::string& /*writer*/) {}
    // The writer holding the note's lock; empty when nobody does.
    virtual std::string GetScriptNoteLockOwner(QSSPText*, int /*noteID*/) { return {}; }

    // Whether the dual dialogue open for editing over the range holds the selection (the
    // text's own when none is given), so that closing leaves it open. A delegate that keeps no
    // open range answers false.
    virtual bool IsSelectionInRange(QSSPText*, const QSGenericRange<int>& /*range*/,
                                    const QSGenericRange<int>* /*selection*/) {
        return false;
    }
    // Whether a search may open a dual dialogue of the text for editing to look inside it; a
    // delegate that shares the text with other writers refuses.
    virtual bool MayOpenDualDialogueForSearch(QSSPText*) { return true; }
    // Whether the text's idle-time work (spelling marks) may run now.
    virtual bool MayRunAutomaticWork(QSSPText*) { return true; }
    // Answers the mode it replaces.
    char SetCaretEdgeMode(char mode) {
        const char previous = mCaretEdgeMode;
        mCaretEdgeMode = mode;
        return previous;
    }
    char GetCaretEdgeMode() const { return mCaretEdgeMode; }

    // The local writer's selection and visible range kept while other writers' commands change
    // the text, and the selection last told to them. Unset until set.
    void SetSavedSelection(const QSGenericRange<int>& range) { mSavedSelection = range; }
    const QSGenericRange<int>& GetSavedSelection() const { return mSavedSelection; }
    void SetAnnouncedSelection(const QSGenericRange<int>& range) { mAnnouncedSelection = range; }
    const QSGenericRange<int>& GetAnnouncedSelection() const { return mAnnouncedSelection; }
    void SetSavedVisibleRange(const QSGenericRange<int>& range) { mSavedVisibleRange = range; }
    const QSGenericRange<int>& GetSavedVisibleRange() const { return mSavedVisibleRange; }

private:
    char mCaretEdgeMode = kCaretEdgesInside;
    QSGenericRange<int> mSavedSelection;
    QSGenericRange<int> mAnnouncedSelection;
    QSGenericRange<int> mSavedVisibleRange;
};
