// A script text as the "Text" run reader and writers see it: runs start from the font of their
// paragraph's element, and the runs of a script document keep their tracked changes.
#pragma once

#include "xml/paragraphs/QSXMLRozavRunText.h"
#include "xml/paragraphs/QSXMLScriptRunText.h"

#include "engine/record/PgEngineStyles.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"

#include <map>
#include <optional>
#include <vector>

class QSElement;
class QSSPParagraphRun;
class QSSPText;

class QSXMLSPRunText : public QSXMLScriptRunText {
public:
    // The text and the change tracking (which may be null) must outlive this object.
    QSXMLSPRunText(QSSPText& text, QSXMLChangeTracking* tracking);

    int GetTextLength() override { return mRunText.GetTextLength(); }
    void InsertText(const std::string& characters, int offset) override {
        mRunText.InsertText(characters, offset);
    }
    std::string GetText(const QSGenericRange<int>& range) override {
        return mRunText.GetText(range);
    }
    QSFontDesc GetFontSpec(const QSGenericRange<int>& range) override {
        return mRunText.GetFontSpec(range);
    }
    void ApplyFontSpec(const QSFontDesc& desc, const QSGenericRange<int>& range) override {
        mRunText.ApplyFontSpec(desc, range);
    }
    // The whole font of the element of the paragraph being read, or else of the element whose
    // paragraph holds the range's start. Until a run of the paragraph brings a format of its
    // own, its runs are left as they come: the paragraph takes its element's style whole once
    // it is complete.
    void ApplyElementFont(const QSGenericRange<int>& range, const QSFontDesc& runFormat) override;
    // A run that names no font is in its element's: once a run of the pending paragraph has
    // brought a format of its own, such runs are kept until the paragraph is styled, for the
    // text gives new characters the font of those before them.
    void AppendRun(const std::string& characters, const QSFontDesc& desc) override;
    QSXMLChangeTracking* GetChangeTracking() override { return mTracking; }
    QSFontSpec GetElementFont(int offset) override;

    QSSPText& GetSPText() const { return mText; }
    // The same text as a plain run text, for the readers and writers that plain texts share.
    QSXMLRozavRunText& GetRozavRunText() { return mRunText; }

    // The element of the paragraph that the readers are filling; null between paragraphs.
    void SetParagraphElement(const QSElement* element) { mParagraphElement = element; }

    // A paragraph read takes the style of its element once the next paragraph has begun, so
    // that its break is styled with it: the text cannot style the empty paragraph at its end,
    // and a break styled apart from its paragraph would be a run of its own. Its format, read
    // with its space before in lines, is applied over the element's style.
    struct PendingParagraph {
        int mStart;
        const QSElement* mElement;
        QSParagraphDesc mFormat;
    };
    void SetPendingParagraph(PendingParagraph pending) {
        mPending = std::move(pending);
        mPendingRunsFormatted = false;
        mPendingUnnamedRuns.clear();
        mPendingUnnamedBreak.reset();
    }
    // Styles the pending paragraph up to the end of the text.
    void StylePendingParagraph();
    // The start of the paragraph being read: the end of the text before it began.
    int GetPendingParagraphStart() { return mPending ? mPending->mStart : GetTextLength(); }

    // The run of the paragraph that starts at the offset; a new one over that paragraph when it
    // has none.
    QSSPParagraphRun* GetOrCreateRunAt(int start);

private:
    QSSPText& mText;
    QSXMLRozavRunText mRunText;
    // The element's style sheet over the range; the runs, which already started from the
    // element's font, keep their own formats.
    void ApplyElementStyle(const QSGenericRange<int>& range, const QSElement& element);

    QSXMLChangeTracking* mTracking;
    const QSElement* mParagraphElement = nullptr;
    std::optional<PendingParagraph> mPending;
    // Whether a run of the pending paragraph brought a format of its own, after which each run
    // starts from the element's font.
    bool mPendingRunsFormatted = false;
    // The runs of the pending paragraph that named no font after one brought a format of its
    // own, those that follow one another joined.
    std::vector<QSGenericRange<int>> mPendingUnnamedRuns;
    // Where the pending paragraph's last run was empty and named no font, after one brought a
    // format of its own.
    std::optional<int> mPendingUnnamedBreak;
    // The format each element's font left in the text the last time it was applied whole, by
    // element. A paragraph that already has it needs no font written: the text may keep a
    // font otherwise than it was given (under another name, say), so the element's font itself
    // would never compare equal. An element whose paragraphs never had it, the first few times,
    // keeps none: its style leaves another font, and keeping the format would only cost a query
    // of each paragraph.
    struct ElementFont {
        std::optional<QSFontDesc> mFont;
        int mMisses = 0;
        bool mMatched = false;
    };
    std::map<const QSElement*, ElementFont> mElementFontsInText;
    // What the element's font made of the one style run its style sheet left over the last
    // paragraph it styled whole, by element. The font change depends on nothing but that run's
    // format, the element's font and the text's fonts, which only grow: a paragraph left in the
    // same format takes the same result without the change being worked out again. And what the
    // sheet works on, the one style run a paragraph took over from the text before it, decides
    // what it leaves: a paragraph that took over one of the formats known to have led there
    // takes the whole style at once, and the sheet's paragraph format alone.
    struct ElementRestyle {
        style_info mSheeted;
        QSFontDesc mElementFont;
        style_info mStyled;
        bool mApplied = false;
        bool mFollowsTaken = false;
        std::vector<style_info> mTaken;
    };
    std::map<const QSElement*, ElementRestyle> mElementRestyles;
    // The element's style sheet and font over a paragraph whose runs came as they were; the one
    // run it took over from the text before, if it did.
    void StyleWithElementSheet(const QSGenericRange<int>& paragraph, const QSElement& element,
                               const QSFontDesc& elementFont, const style_info* taken);
    // Styles a paragraph that took over one style run as the last one that took over the same
    // was styled; false when there is none to follow.
    bool StyleAsKnown(const QSGenericRange<int>& paragraph, const QSElement& element,
                      const style_info& taken, const QSFontDesc& elementFont);
    // Styles a paragraph the element's style sheet left in one style run as the last one in the
    // same format was styled; false when there is none to follow.
    bool RestyleAsBefore(const QSGenericRange<int>& paragraph, const QSElement& element,
                         const style_info& sheeted, const QSFontDesc& elementFont,
                         const style_info* taken);
    void KeepRestyle(const QSGenericRange<int>& paragraph, const QSElement& element,
                     const style_info& sheeted, const QSFontDesc& elementFont, bool applied,
                     const style_info* taken);
};
