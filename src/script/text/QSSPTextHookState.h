// What a script text keeps for the engine hooks that lay it out and draw it, as the text's
// HookState(): the breaks of the block being laid out again, the paragraph style last set, the
// output being made, the comparison mark, and the scope of a linked card drawn over the pages.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <cstdint>
#include <functional>
#include <utility>

class QSGraphics;
struct QSPendingBreaks;

class QSSPTextHookState {
public:
    // --- While the hooks lay a block out again, where lines must end and pages begin; null
    // otherwise.
    QSPendingBreaks* GetHookPointer() const { return mHookBreaks; }
    void SetHookPointer(QSPendingBreaks* breaks) { mHookBreaks = breaks; }

    // --- Told by the script's paragraph procedure: the named paragraph style last set on a
    // paragraph; 0 before any.
    void NoteParagraphStyle(int64_t id) { mNoticedParagraphStyle = id; }
    int64_t GetNoticedParagraphStyle() const { return mNoticedParagraphStyle; }

    // --- Outputs: the print and PDF drivers set the flags while they lay the script out.
    void SetOutputFlags(bool pdf, bool print) {
        mPDFOutput = pdf;
        mPrintOutput = print;
    }
    bool IsPDFOutput() const { return mPDFOutput; }
    bool IsPrintOutput() const { return mPrintOutput; }

    // Set on the texts the script comparison builds; the drawing hooks read it.
    bool IsComparisonText() const { return mComparisonText; }
    void MarkAsComparisonText() { mComparisonText = true; }
    // The drawing hooks draw scene numbers while it is on; nothing turns it off.
    bool ShouldDrawSceneNumbers() const { return mDrawSceneNumbers; }

    // --- The scope of a linked card, drawn over every page on screen (never into a print or a
    // PDF) from the page's rectangle: a linked paragraph's adornment installs it, replacing
    // the one before, and the next edit of the characters clears it.
    using LinkScopeOverlay = std::function<void(QSGraphics&, const QSGenericRect<int>&)>;
    void SetLinkScopeOverlay(LinkScopeOverlay overlay) { mLinkScopeOverlay = std::move(overlay); }
    bool HasLinkScopeOverlay() const { return static_cast<bool>(mLinkScopeOverlay); }
    void ClearLinkScopeOverlay() { mLinkScopeOverlay = nullptr; }
    const LinkScopeOverlay& GetLinkScopeOverlay() const { return mLinkScopeOverlay; }

private:
    QSPendingBreaks* mHookBreaks = nullptr; // not owned
    int64_t mNoticedParagraphStyle = 0;
    bool mPDFOutput = false;
    bool mPrintOutput = false;
    bool mComparisonText = false;
    bool mDrawSceneNumbers = true;
    LinkScopeOverlay mLinkScopeOverlay;
};
