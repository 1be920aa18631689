// The base of the benchmarks' texts, which are only read: every edit, format and drawing call
// of the text interface does nothing, and the text answers that it may not be edited.
#pragma once

#include "text/formats/QSStyleSheetID.h"
#include "text/textinterface/QSTextInterface.h"

#include <string>
#include <vector>

namespace qs::bench {

// Supplies inert answers for a text that benchmarks only read, so a derived text need override
// just the calls whose results its benchmark uses. It keeps no fields, so no call affects a later
// one and the calls may come in any order. Getters return fixed or default-constructed values
// whatever range they are given.
class ReadOnlyText : public QSTextInterface {
public:
    bool IsReadOnly() override { return true; }
    // Separate from the read-only answer: a caller that checks only this goes on to the edit
    // calls, which then change nothing.
    bool IsKeyInputBlocked() override { return false; }
    // Every position resolves to 0, so a derived text whose benchmark depends on positions must
    // override this.
    int ResolvePosition(const QSPositionSpec&) override { return 0; }

    void InsertText(const std::string&, const QSRangeSpec&, bool, bool) override {}
    int DeleteText(const QSRangeSpec&, int) override { return 0; }
    QSGenericRange<int> ReplaceRangeWithText(const std::string&, const QSRangeSpec&) override {
        return {};
    }
    void SetSelectionRange(const QSRangeSpec&, bool) override {}

    QSFontDesc GetFontSpec(const QSRangeSpec&) override { return {}; }
    bool ApplyFontSpec(const QSFontDesc&, const QSRangeSpec&, bool) override { return false; }
    void SetParagraphSpec(const QSParagraphDesc&, const QSRangeSpec&) override {}
    QSStyleSheetID GetStyleSheetId(const QSRangeSpec&) override { return {}; }
    void GetStyleSheetForFontSpec(const QSFontSpec&, QSParagraphSpec&, bool) override {}
    void ApplyStyleSheetToParagraphs(const QSStyleSheetID&, const QSRangeSpec&, bool) override {}

    QSGraphics MakeGraphics() override { return QSGraphics(); }
    QSPaintSurface GetPaintSurface() override { return QSPaintSurface(); }
    void SuspendDrawing() override {}
    void ResumeDrawing(bool) override {}
    // Stays false even between SuspendDrawing and ResumeDrawing, since neither records anything.
    bool IsDrawingSuspended() override { return false; }
    // Null even after SetDrawPrepMgr, which drops its pointer without keeping or owning it.
    QSDrawPrepMgr* GetDrawPrepMgr() override { return nullptr; }
    void SetDrawPrepMgr(QSDrawPrepMgr*) override {}
    void SetMouseListener(QSRozavMouseListener*) override {}
    void SetScaling(int) override {}

    bool AreSmartQuotesOn() override { return false; }
    void SetSmartQuotes(bool) override {}
    int ClearExtraList() override { return 0; }
    void CopyAcceptedDropTypesFrom(const std::vector<std::string>&) override {}
    void SetLineBreakVisible(bool) override {}
    bool IsImageEmbedVisible() override { return false; }
};

} // namespace qs::bench
