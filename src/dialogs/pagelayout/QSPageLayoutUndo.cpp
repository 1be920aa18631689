/*
 * Captures a paged text's layout as values and puts it back through the same functions that apply
 * margins, colours and options. The handler reads the present state before it applies the saved
 * one, and gives that to redo, so each run prepares its opposite.
 */
#include "dialogs/pagelayout/QSPageLayoutUndo.h"

#include "dialogs/pagelayout/QSDocOptionsDataTransfer.h"
#include "dialogs/pagelayout/QSDocumentMarginsPage.h"
#include "dialogs/pagelayout/QSPageViewSwitcher.h"
#include "enginetext/pages/QSMultiPageText.h"

void QSSetPageColors(QSMultiPageText& text, const QSColor& background, const QSColor& foreground,
                     const QSColor& invisibles) {
    text.SetBackgroundColor(background);
    text.SetForegroundColor(foreground);
    text.SetInvisiblesColor(invisibles);
    // The header and footer take their colours from the text, so the text must be set first.
    text.GetHeaderMgr().SetForegroundColor(text.GetForegroundColor());
    text.GetHeaderMgr().SetBackgroundColor(text.GetBackgroundColor());
}

QSPageLayoutState::QSPageLayoutState(QSMultiPageText& text)
    : mTopMargin(text.GetTopMargin()), mBottomMargin(text.GetBottomMargin()),
      mHeaderMargin(text.GetHeaderMargin()), mFooterMargin(text.GetFooterMargin()),
      mPaperName(text.GetPaperName()), mBackground(text.GetBackgroundColor()),
      mForeground(text.GetForegroundColor()), mInvisibles(text.Appearance().GetInvisiblesColor()) {
    // Read through the transfer object so that the line spacing is held in the dialog's form, the
    // adjustment plus one, which Apply below hands back unchanged.
    const QSDocOptionsDataTransfer options(text);
    mSmartQuotes = options.mSmartQuotes;
    mLineSpacing = options.mLineSpacing;
    mBreakDialogue = options.mBreakDialogue;
}

void QSPageLayoutState::Apply(QSMultiPageText& text) const {
    QSDocumentMarginsPage::ApplyMargins(
        text, {mTopMargin, mBottomMargin, mHeaderMargin, mFooterMargin}, mPaperName);
    QSSetPageColors(text, mBackground, mForeground, mInvisibles);
    // The fresh object reads the text, then all three values are replaced. Its Apply compares the
    // spacing with the text's own, so dual dialogues are rebuilt only when it differs.
    QSDocOptionsDataTransfer options(text);
    options.mSmartQuotes = mSmartQuotes;
    options.mLineSpacing = mLineSpacing;
    options.mBreakDialogue = mBreakDialogue;
    options.Apply();
    text.InvalidatePaintSurface();
}

QSUndoObject::Handler QSPageLayoutUndoHandler(std::weak_ptr<QSRozavText> text,
                                              QSPageLayoutState state) {
    return [text = std::move(text), state = std::move(state)](QSUndoObject&, QSUndoObject& redo) {
        const std::shared_ptr<QSRozavText> held = text.lock();
        // Casting a null pointer gives null, so this one test covers a text that is gone and one
        // that is not paged.
        auto* paged = dynamic_cast<QSMultiPageText*>(held.get());
        if (paged == nullptr)
            return;
        // A text in speed view has no margins to read or write.
        const QSPageViewSwitcher pageView(*paged);
        // Has to be read before Apply overwrites it, and while the switcher above keeps the text
        // in page view; speed view returns when the lambda ends.
        QSPageLayoutState replaced(*paged);
        state.Apply(*paged);
        redo.SetUndoHandler(QSPageLayoutUndoHandler(text, std::move(replaced)));
    };
}
