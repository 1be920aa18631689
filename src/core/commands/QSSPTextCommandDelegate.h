// The command delegate of a script text: the local or collaboration delegate decides whether an
// edit may run now.
#pragma once

#include "core/commands/QSCommandDelegate.h"
#include "core/geometry/QSGenericRange.h"

#include <string>

class QSSPText;

class QSSPTextCommandDelegate : public QSCommandDelegate<QSSPText> {
public:
    // How IsSelectionInRange counts a caret on an edge of the range: inside, or outside at its
    // start, or outside at its end.
    static constexpr char kCaretEdgesInside = 0;
    static constexpr char kCaretAtStartOutside = 1;
    static constexpr char kCaretAtEndOutside = 2;

    // What the text tells its delegate: its selection moved, its characters changed at the
    // offset (delta > 0 inserted, < 0 removed), or it goes away.
    virtual void SelectionChanged(QSSPText*) {}
    virtual void TextChanged(QSSPText*, int /*offset*/, int /*delta*/) {}
    virtual void TextDestroyed(QSSPText*) {}
    // Text in the range was deleted under change tracking by the writer (its identifier), the
    // caret at the offset.
    virtual void DidTrackDelete(QSSPText*, const QSGenericRange<int>& /*range*/, int /*caret*/,
                                const std::string& /*writer*/) {}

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

private:
    char mCaretEdgeMode = kCaretEdgesInside;
};
