// The complete paragraph format of one paragraph: its style sheet, indents, spacing, leading,
// alignment, page break, and its outline level and hiding flag.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "text/formats/QSStyleSheetID.h"

#include <cstdint>

class QSParagraphSpec : public QSStreamObject {
public:
    // Line spacing in 16.16 fixed point.
    static constexpr int32_t kSingleSpacing = 0;
    static constexpr int32_t kOneAndAHalfSpacing = 0x18000;
    static constexpr int32_t kDoubleSpacing = 0x20000;
    static constexpr int32_t kTripleSpacing = 0x30000;

    enum Alignment {
        kAlignLeft = 0,
        kAlignCenter = 1,
        kAlignRight = 2,
        kAlignFull = 3,
        kAlignForceLeft = 4,
        kAlignForceRight = 5
    };

    QSParagraphSpec() = default;
    // Outline level 1, cannot hide.
    QSParagraphSpec(const QSStyleSheetID& styleSheetID, int firstIndent, int leftIndent,
                    int rightIndent, int spaceBefore, int spacing, int leading, bool newPage,
                    int alignment);

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    virtual void SetStyleSheetID(const QSStyleSheetID& id) { mStyleSheetID = id; }
    virtual void SetFirstIndent(int32_t indent) { mFirstIndent = indent; }
    virtual void SetLeftIndent(int32_t indent) { mLeftIndent = indent; }
    virtual void SetRightIndent(int32_t indent) { mRightIndent = indent; }
    virtual void SetSpaceBefore(int32_t space) { mSpaceBefore = space; }
    virtual void SetSpacing(int32_t spacing) { mSpacing = spacing; }
    virtual void SetLeading(int32_t leading) { mLeading = leading; }
    virtual void SetNewPage(bool newPage) { mNewPage = newPage; }
    virtual void SetAlignment(int32_t alignment) { mAlignment = alignment; }
    virtual void SetOutlineLevel(int32_t level) { mOutlineLevel = level; }
    virtual void SetCanHide(bool canHide) { mCanHide = canHide; }

    QSStyleSheetID GetStyleSheetID() const { return mStyleSheetID; }
    int32_t GetFirstIndent() const { return mFirstIndent; }
    int32_t GetLeftIndent() const { return mLeftIndent; }
    int32_t GetRightIndent() const { return mRightIndent; }
    int32_t GetSpaceBefore() const { return mSpaceBefore; }
    int32_t GetSpacing() const { return mSpacing; }
    int32_t GetLeading() const { return mLeading; }
    bool GetNewPage() const { return mNewPage; }
    int32_t GetAlignment() const { return mAlignment; }
    int32_t GetOutlineLevel() const { return mOutlineLevel; }
    bool GetCanHide() const { return mCanHide; }

    // The outline level and the hiding flag are not compared.
    bool operator==(const QSParagraphSpec& other) const;
    bool operator!=(const QSParagraphSpec& other) const { return !(*this == other); }

private:
    // The stored fields in stream order, for reading and for writing (Self is const to write).
    template <typename Coder, typename Self> static void CodeFields(const Coder& coder, Self& self);

    QSStyleSheetID mStyleSheetID;
    int32_t mFirstIndent = 0;
    int32_t mLeftIndent = 0;
    // Measured from the same origin as the left indent: 612 points are 8.5 inches.
    int32_t mRightIndent = 612;
    int32_t mSpaceBefore = 0;
    int32_t mSpacing = kSingleSpacing;
    int32_t mLeading = 0;
    bool mNewPage = false;
    int32_t mAlignment = kAlignLeft;
    int32_t mOutlineLevel = 1;
    bool mCanHide = false;
};
