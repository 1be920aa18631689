// The undo step of the page layout window: what the window writes into a paged text (margins,
// paper, colours and the document options), taken whole before OK and put back whole, so that
// one Undo takes back the whole sheet and Redo brings it again.
#pragma once

#include "core/commands/QSUndoObject.h"
#include "core/prefs/QSColor.h"

#include <cstdint>
#include <memory>
#include <string>

class QSMultiPageText;
class QSRozavText;

// The page colours and those of the header and footer, which follow them.
void QSSetPageColors(QSMultiPageText& text, const QSColor& background, const QSColor& foreground,
                     const QSColor& invisibles);

class QSPageLayoutState {
public:
    // Reads the text's layout; the text is not kept.
    explicit QSPageLayoutState(QSMultiPageText& text);

    // Writes the whole layout into the text, which lays itself out again.
    void Apply(QSMultiPageText& text) const;

private:
    int mTopMargin;
    int mBottomMargin;
    int mHeaderMargin;
    int mFooterMargin;
    std::string mPaperName;
    QSColor mBackground;
    QSColor mForeground;
    QSColor mInvisibles;
    bool mSmartQuotes = false;
    int32_t mLineSpacing = 0;
    bool mBreakDialogue = false;
};

// The action name of the step.
inline constexpr const char* kPageLayoutUndoName = "Page Layout";

// Puts the state back into the text and arms the redo with the state it replaced; nothing once
// the text is gone.
QSUndoObject::Handler QSPageLayoutUndoHandler(std::weak_ptr<QSRozavText> text,
                                              QSPageLayoutState state);
