// A paragraph format in which each attribute carries a validity flag: a partial change, or the
// format of a range of paragraphs in which some attributes differ. Only valid attributes count.
#pragma once

#include "text/formats/QSParagraphSpec.h"

class QSParagraphDesc : public QSParagraphSpec {
public:
    // The paragraph spec defaults, every flag off.
    QSParagraphDesc() = default;
    // Every attribute of the paragraph spec, every flag on.
    explicit QSParagraphDesc(const QSParagraphSpec& spec);

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // These mark what they set as valid.
    void SetStyleSheetID(const QSStyleSheetID& id) override;
    void SetFirstIndent(int32_t indent) override;
    void SetLeftIndent(int32_t indent) override;
    void SetRightIndent(int32_t indent) override;
    void SetSpaceBefore(int32_t space) override;
    void SetSpacing(int32_t spacing) override;
    void SetLeading(int32_t leading) override;
    void SetNewPage(bool newPage) override;
    void SetAlignment(int32_t alignment) override;
    // These two store the value only; their flags are set on their own.
    void SetOutlineLevel(int32_t level) override;
    void SetCanHide(bool canHide) override;

    void SetAllValid(bool valid);

    bool IsStyleSheetIDValid() const { return mStyleSheetIDValid; }
    bool IsFirstIndentValid() const { return mFirstIndentValid; }
    bool IsLeftIndentValid() const { return mLeftIndentValid; }
    bool IsRightIndentValid() const { return mRightIndentValid; }
    bool IsSpaceBeforeValid() const { return mSpaceBeforeValid; }
    bool IsSpacingValid() const { return mSpacingValid; }
    bool IsLeadingValid() const { return mLeadingValid; }
    bool IsPageBreakValid() const { return mPageBreakValid; }
    bool IsAlignmentValid() const { return mAlignmentValid; }
    bool IsOutlineLevelValid() const { return mOutlineLevelValid; }
    bool IsCanHideValid() const { return mCanHideValid; }
    void SetStyleSheetIDValid(bool valid) { mStyleSheetIDValid = valid; }
    void SetFirstIndentValid(bool valid) { mFirstIndentValid = valid; }
    void SetLeftIndentValid(bool valid) { mLeftIndentValid = valid; }
    void SetRightIndentValid(bool valid) { mRightIndentValid = valid; }
    void SetSpaceBeforeValid(bool valid) { mSpaceBeforeValid = valid; }
    void SetSpacingValid(bool valid) { mSpacingValid = valid; }
    void SetLeadingValid(bool valid) { mLeadingValid = valid; }
    void SetPageBreakValid(bool valid) { mPageBreakValid = valid; }
    void SetAlignmentValid(bool valid) { mAlignmentValid = valid; }
    void SetOutlineLevelValid(bool valid) { mOutlineLevelValid = valid; }
    void SetCanHideValid(bool valid) { mCanHideValid = valid; }

    // True only when the attribute is valid in both and the values are equal.
    bool HasSameStyleSheetID(const QSParagraphDesc& other) const;
    bool HasSameFirstIndent(const QSParagraphDesc& other) const;
    bool HasSameLeftIndent(const QSParagraphDesc& other) const;
    bool HasSameRightIndent(const QSParagraphDesc& other) const;
    bool HasSameSpaceBefore(const QSParagraphDesc& other) const;
    bool HasSameSpacing(const QSParagraphDesc& other) const;
    bool HasSameLeading(const QSParagraphDesc& other) const;
    bool HasSameNewPage(const QSParagraphDesc& other) const;
    bool HasSameAlignment(const QSParagraphDesc& other) const;
    bool HasSameOutlineLevel(const QSParagraphDesc& other) const;
    bool HasSameCanHide(const QSParagraphDesc& other) const;

    // The nine stored flags are equal, and so are the values they mark valid.
    bool operator==(const QSParagraphDesc& other) const;
    bool operator!=(const QSParagraphDesc& other) const { return !(*this == other); }

    // Descriptions with only what they set valid.
    static QSParagraphDesc MakeStyleSheetID(const QSStyleSheetID& id);
    static QSParagraphDesc MakeFirstIndent(int32_t indent);
    static QSParagraphDesc MakeLeftIndent(int32_t indent);
    static QSParagraphDesc MakeRightIndent(int32_t indent);
    static QSParagraphDesc MakeIndents(int32_t first, int32_t left, int32_t right);
    static QSParagraphDesc MakeSpaceBefore(int32_t space);
    static QSParagraphDesc MakeSpacing(int32_t spacing);
    static QSParagraphDesc MakeLeading(int32_t leading);
    static QSParagraphDesc MakeNewPage(bool newPage);
    static QSParagraphDesc MakeAlignment(int32_t alignment);

private:
    // The stored fields in stream order, for reading and for writing (Self is const to write).
    template <typename Coder, typename Self> static void CodeFields(const Coder& coder, Self& self);

    bool mStyleSheetIDValid = false;
    bool mLeftIndentValid = false;
    bool mRightIndentValid = false;
    bool mFirstIndentValid = false;
    bool mSpaceBeforeValid = false;
    bool mSpacingValid = false;
    bool mLeadingValid = false;
    bool mPageBreakValid = false;
    bool mAlignmentValid = false;
    bool mOutlineLevelValid = false;
    bool mCanHideValid = false;
};
