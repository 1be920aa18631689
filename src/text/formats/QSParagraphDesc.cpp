#include "text/formats/QSParagraphDesc.h"

#include "core/streams/QSStreamFields.h"
#include "text/formats/QSFormatInternals.h"

QSParagraphDesc::QSParagraphDesc(const QSParagraphSpec& spec) : QSParagraphSpec(spec) {
    SetAllValid(true);
}

template <typename Coder, typename Self>
void QSParagraphDesc::CodeFields(const Coder& coder, Self& self) {
    coder.KeyedBool("StyleSheetIDValid", self.mStyleSheetIDValid);
    coder.KeyedBool("LeftIndentValid", self.mLeftIndentValid);
    coder.KeyedBool("RightIndentValid", self.mRightIndentValid);
    coder.KeyedBool("FirstIndentValid", self.mFirstIndentValid);
    coder.KeyedBool("SpaceBeforeValid", self.mSpaceBeforeValid);
    coder.KeyedBool("SpacingValid", self.mSpacingValid);
    coder.KeyedBool("PageBreakValid", self.mPageBreakValid);
    coder.KeyedBool("AlignmentValid", self.mAlignmentValid);
    coder.KeyedBool("LeadingValid", self.mLeadingValid);
}

void QSParagraphDesc::Read(QSIStream& stream) {
    QSParagraphSpec::Read(stream);
    CodeFields(QSStreamFieldReader(stream), *this);
}

void QSParagraphDesc::Write(QSOStream& stream) const {
    QSParagraphSpec::Write(stream);
    CodeFields(QSStreamFieldWriter(stream), *this);
}

void QSParagraphDesc::SetStyleSheetID(const QSStyleSheetID& id) {
    QSParagraphSpec::SetStyleSheetID(id);
    mStyleSheetIDValid = true;
}

void QSParagraphDesc::SetFirstIndent(int32_t indent) {
    QSParagraphSpec::SetFirstIndent(indent);
    mFirstIndentValid = true;
}

void QSParagraphDesc::SetLeftIndent(int32_t indent) {
    QSParagraphSpec::SetLeftIndent(indent);
    mLeftIndentValid = true;
}

void QSParagraphDesc::SetRightIndent(int32_t indent) {
    QSParagraphSpec::SetRightIndent(indent);
    mRightIndentValid = true;
}

void QSParagraphDesc::SetSpaceBefore(int32_t space) {
    QSParagraphSpec::SetSpaceBefore(space);
    mSpaceBeforeValid = true;
}

void QSParagraphDesc::SetSpacing(int32_t spacing) {
    QSParagraphSpec::SetSpacing(spacing);
    mSpacingValid = true;
}

void QSParagraphDesc::SetLeading(int32_t leading) {
    QSParagraphSpec::SetLeading(leading);
    mLeadingValid = true;
}

void QSParagraphDesc::SetNewPage(bool newPage) {
    QSParagraphSpec::SetNewPage(newPage);
    mPageBreakValid = true;
}

void QSParagraphDesc::SetAlignment(int32_t alignment) {
    QSParagraphSpec::SetAlignment(alignment);
    mAlignmentValid = true;
}

void QSParagraphDesc::SetOutlineLevel(int32_t level) {
    QSParagraphSpec::SetOutlineLevel(level);
}

void QSParagraphDesc::SetCanHide(bool canHide) {
    QSParagraphSpec::SetCanHide(canHide);
}

void QSParagraphDesc::SetAllValid(bool valid) {
    mStyleSheetIDValid = mLeftIndentValid = mRightIndentValid = mFirstIndentValid = valid;
    mSpaceBeforeValid = mSpacingValid = mLeadingValid = mPageBreakValid = valid;
    mAlignmentValid = mOutlineLevelValid = mCanHideValid = valid;
}

bool QSParagraphDesc::HasSameStyleSheetID(const QSParagraphDesc& other) const {
    return mStyleSheetIDValid && other.mStyleSheetIDValid &&
           GetStyleSheetID().HasSameParagraphStyle(other.GetStyleSheetID());
}

bool QSParagraphDesc::HasSameFirstIndent(const QSParagraphDesc& other) const {
    return mFirstIndentValid && other.mFirstIndentValid &&
           GetFirstIndent() == other.GetFirstIndent();
}

bool QSParagraphDesc::HasSameLeftIndent(const QSParagraphDesc& other) const {
    return mLeftIndentValid && other.mLeftIndentValid && GetLeftIndent() == other.GetLeftIndent();
}

bool QSParagraphDesc::HasSameRightIndent(const QSParagraphDesc& other) const {
    return mRightIndentValid && other.mRightIndentValid &&
           GetRightIndent() == other.GetRightIndent();
}

bool QSParagraphDesc::HasSameSpaceBefore(const QSParagraphDesc& other) const {
    return mSpaceBeforeValid && other.mSpaceBeforeValid &&
           GetSpaceBefore() == other.GetSpaceBefore();
}

bool QSParagraphDesc::HasSameSpacing(const QSParagraphDesc& other) const {
    return mSpacingValid && other.mSpacingValid && GetSpacing() == other.GetSpacing();
}

bool QSParagraphDesc::HasSameLeading(const QSParagraphDesc& other) const {
    return mLeadingValid && other.mLeadingValid && GetLeading() == other.GetLeading();
}

bool QSParagraphDesc::HasSameNewPage(const QSParagraphDesc& other) const {
    return mPageBreakValid && other.mPageBreakValid && GetNewPage() == other.GetNewPage();
}

bool QSParagraphDesc::HasSameAlignment(const QSParagraphDesc& other) const {
    return mAlignmentValid && other.mAlignmentValid && GetAlignment() == other.GetAlignment();
}

bool QSParagraphDesc::HasSameOutlineLevel(const QSParagraphDesc& other) const {
    return mOutlineLevelValid && other.mOutlineLevelValid &&
           GetOutlineLevel() == other.GetOutlineLevel();
}

bool QSParagraphDesc::HasSameCanHide(const QSParagraphDesc& other) const {
    return mCanHideValid && other.mCanHideValid && GetCanHide() == other.GetCanHide();
}

bool QSParagraphDesc::operator==(const QSParagraphDesc& other) const {
    return QSSameWhereValid(mStyleSheetIDValid, other.mStyleSheetIDValid,
                            GetStyleSheetID().HasSameParagraphStyle(other.GetStyleSheetID())) &&
           QSSameWhereValid(mFirstIndentValid, other.mFirstIndentValid,
                            GetFirstIndent() == other.GetFirstIndent()) &&
           QSSameWhereValid(mLeftIndentValid, other.mLeftIndentValid,
                            GetLeftIndent() == other.GetLeftIndent()) &&
           QSSameWhereValid(mRightIndentValid, other.mRightIndentValid,
                            GetRightIndent() == other.GetRightIndent()) &&
           QSSameWhereValid(mSpaceBeforeValid, other.mSpaceBeforeValid,
                            GetSpaceBefore() == other.GetSpaceBefore()) &&
           QSSameWhereValid(mSpacingValid, other.mSpacingValid,
                            GetSpacing() == other.GetSpacing()) &&
           QSSameWhereValid(mLeadingValid, other.mLeadingValid,
                            GetLeading() == other.GetLeading()) &&
           QSSameWhereValid(mPageBreakValid, other.mPageBreakValid,
                            GetNewPage() == other.GetNewPage()) &&
           QSSameWhereValid(mAlignmentValid, other.mAlignmentValid,
                            GetAlignment() == other.GetAlignment());
}

QSParagraphDesc QSParagraphDesc::MakeStyleSheetID(const QSStyleSheetID& id) {
    QSParagraphDesc desc;
    desc.SetStyleSheetID(id);
    return desc;
}

QSParagraphDesc QSParagraphDesc::MakeFirstIndent(int32_t indent) {
    QSParagraphDesc desc;
    desc.SetFirstIndent(indent);
    return desc;
}

QSParagraphDesc QSParagraphDesc::MakeLeftIndent(int32_t indent) {
    QSParagraphDesc desc;
    desc.SetLeftIndent(indent);
    return desc;
}

QSParagraphDesc QSParagraphDesc::MakeRightIndent(int32_t indent) {
    QSParagraphDesc desc;
    desc.SetRightIndent(indent);
    return desc;
}

QSParagraphDesc QSParagraphDesc::MakeIndents(int32_t first, int32_t left, int32_t right) {
    QSParagraphDesc desc;
    desc.SetFirstIndent(first);
    desc.SetLeftIndent(left);
    desc.SetRightIndent(right);
    return desc;
}

QSParagraphDesc QSParagraphDesc::MakeSpaceBefore(int32_t space) {
    QSParagraphDesc desc;
    desc.SetSpaceBefore(space);
    return desc;
}

QSParagraphDesc QSParagraphDesc::MakeSpacing(int32_t spacing) {
    QSParagraphDesc desc;
    desc.SetSpacing(spacing);
    return desc;
}

QSParagraphDesc QSParagraphDesc::MakeLeading(int32_t leading) {
    QSParagraphDesc desc;
    desc.SetLeading(leading);
    return desc;
}

QSParagraphDesc QSParagraphDesc::MakeNewPage(bool newPage) {
    QSParagraphDesc desc;
    desc.SetNewPage(newPage);
    return desc;
}

QSParagraphDesc QSParagraphDesc::MakeAlignment(int32_t alignment) {
    QSParagraphDesc desc;
    desc.SetAlignment(alignment);
    return desc;
}
