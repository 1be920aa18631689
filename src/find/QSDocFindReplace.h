// The find and replace engine of the find window for the text of the active document: in a
// script it skips the paragraphs of elements whose find flag is off, opens the dual dialogues
// on its way to look inside their columns (and closes them again as it leaves), and asks at
// either end of the script whether to go on from the other end. Other texts it searches as
// plain text.
#pragma once

#include "find/QSRozavFindReplace.h"

#include <string>
#include <vector>

class QSSet;
class QSSPText;

class QSDocFindReplace : public QSRozavFindReplace {
public:
    // A null set means the find-element set the script keeps; a given one is not owned. The
    // display searched is the display manager's active one unless a source is given.
    explicit QSDocFindReplace(QSSet* elementSet);
    QSDocFindReplace(QSSet* elementSet, DisplaySource display);

    int FindIncludingEmbeddedRefs(std::string text, bool matchCase, int direction) override;
    // A match in a paragraph of an excluded element is no match.
    bool IsWholeWordMatch(bool wholeWords, const QSGenericRange<int>& range) override;
    void ReachedDocumentEnd() override;
    void ReachedDocumentStart() override;

    // The elements whose find flag is off become the excluded ones; elements the set does not
    // know yet join it switched on.
    virtual void BuildExcludedElements();
    const std::vector<std::string>& GetExcludedElements() const { return mExcludedElements; }

    // The display manager's active text display; null without one.
    static QSTextDisplay* ActiveTextDisplay();

protected:
    // Asks the question of the string resource with Yes and No; Yes requests the wrap.
    void AskToContinue(int resource);

private:
    QSSPText* GetScriptText();

    std::vector<std::string> mExcludedElements;
    QSSet* mElementSet;
};
