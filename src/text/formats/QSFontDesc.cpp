#include "text/formats/QSFontDesc.h"

#include "core/streams/QSStreamFields.h"
#include "text/formats/QSFormatInternals.h"

QSFontDesc::QSFontDesc() : QSFontSpec(MakeApplicationFont()) {}

QSFontDesc::QSFontDesc(const QSFontSpec& spec) : QSFontSpec(spec) {
    SetAllValid(true);
}

// "AdornmentStyleValid" follows "CustomStyleValid" in stored data, though the flag is the last
// member.
template <typename Coder, typename Self>
void QSFontDesc::CodeFields(const Coder& coder, Self& self) {
    coder.KeyedBool("FontValid", self.mFontValid);
    coder.KeyedBool("SizeValid", self.mSizeValid);
    QSCodeKeyedUInt64(coder, "ValidStyles", self.mValidStyles);
    coder.KeyedBool("TextColorValid", self.mTextColorValid);
    coder.KeyedBool("BackgroundColorValid", self.mBackgroundColorValid);
    coder.KeyedBool("CustomStyleValid", self.mCustomStyleValid);
    coder.KeyedBool("AdornmentStyleValid", self.mAdornmentStyleValid);
    coder.KeyedBool("TagNumberValid", self.mTagNumberValid);
    coder.KeyedBool("TrackedAdditionNumberValid", self.mTrackedAdditionNumberValid);
    coder.KeyedBool("TrackedDeletionNumberValid", self.mTrackedDeletionNumberValid);
    coder.KeyedBool("TrackedAdditionTimestampValid", self.mTrackedAdditionTimestampValid);
    coder.KeyedBool("TrackedDeletionTimestampValid", self.mTrackedDeletionTimestampValid);
}

void QSFontDesc::Read(QSIStream& stream) {
    QSFontSpec::Read(stream);
    CodeFields(QSStreamFieldReader(stream), *this);
}

void QSFontDesc::Write(QSOStream& stream) const {
    QSFontSpec::Write(stream);
    CodeFields(QSStreamFieldWriter(stream), *this);
}

void QSFontDesc::SetName(const std::string& name) {
    QSFontSpec::SetName(name);
    mFontValid = true;
}

void QSFontDesc::SetSize(int32_t size) {
    QSFontSpec::SetSize(size);
    mSizeValid = true;
}

void QSFontDesc::SetStyle(uint64_t style) {
    QSFontSpec::SetStyle(style);
    mValidStyles = style;
}

void QSFontDesc::SetTextColor(const QSColor& color) {
    QSFontSpec::SetTextColor(color);
    mTextColorValid = true;
}

void QSFontDesc::SetBackgroundColor(const QSColor& color) {
    QSFontSpec::SetBackgroundColor(color);
    mBackgroundColorValid = true;
}

void QSFontDesc::SetCustomStyle(int32_t customStyle) {
    QSFontSpec::SetCustomStyle(customStyle);
    mCustomStyleValid = true;
}

void QSFontDesc::SetAdornmentStyle(int32_t adornmentStyle) {
    QSFontSpec::SetAdornmentStyle(adornmentStyle);
    mAdornmentStyleValid = true;
}

void QSFontDesc::SetTagNumber(int32_t tagNumber) {
    QSFontSpec::SetTagNumber(tagNumber);
    mTagNumberValid = true;
}

void QSFontDesc::SetTrackedAdditionNumber(int32_t number) {
    QSFontSpec::SetTrackedAdditionNumber(number);
    mTrackedAdditionNumberValid = true;
}

void QSFontDesc::SetTrackedDeletionNumber(int32_t number) {
    QSFontSpec::SetTrackedDeletionNumber(number);
    mTrackedDeletionNumberValid = true;
}

void QSFontDesc::SetTrackedAdditionTimestamp(int32_t time) {
    QSFontSpec::SetTrackedAdditionTimestamp(time);
    mTrackedAdditionTimestampValid = true;
}

void QSFontDesc::SetTrackedDeletionTimestamp(int32_t time) {
    QSFontSpec::SetTrackedDeletionTimestamp(time);
    mTrackedDeletionTimestampValid = true;
}

void QSFontDesc::SetAllValid(bool valid) {
    mFontValid = mSizeValid = mTextColorValid = mBackgroundColorValid = valid;
    mCustomStyleValid = mTagNumberValid = mAdornmentStyleValid = valid;
    mTrackedAdditionNumberValid = mTrackedDeletionNumberValid = valid;
    mTrackedAdditionTimestampValid = mTrackedDeletionTimestampValid = valid;
    mValidStyles = valid ? kAllStyles : 0;
}

void QSFontDesc::ClearTrackedChangeValidity() {
    mTrackedAdditionNumberValid = mTrackedDeletionNumberValid = false;
    mTrackedAdditionTimestampValid = mTrackedDeletionTimestampValid = false;
}

bool QSFontDesc::IsAnyValid() const {
    return mFontValid || mSizeValid || mValidStyles != 0 || mTextColorValid ||
           mBackgroundColorValid || mCustomStyleValid || mAdornmentStyleValid || mTagNumberValid ||
           mTrackedAdditionNumberValid || mTrackedDeletionNumberValid ||
           mTrackedAdditionTimestampValid || mTrackedDeletionTimestampValid;
}

bool QSFontDesc::operator==(const QSFontDesc& other) const {
    const bool sameStyle =
        mValidStyles == other.mValidStyles && (mValidStyles == 0 || GetStyle() == other.GetStyle());
    return sameStyle &&
           QSSameWhereValid(mFontValid, other.mFontValid, GetName() == other.GetName()) &&
           QSSameWhereValid(mSizeValid, other.mSizeValid, GetSize() == other.GetSize()) &&
           QSSameWhereValid(mTextColorValid, other.mTextColorValid,
                            GetTextColor() == other.GetTextColor()) &&
           QSSameWhereValid(mBackgroundColorValid, other.mBackgroundColorValid,
                            GetBackgroundColor() == other.GetBackgroundColor()) &&
           QSSameWhereValid(mCustomStyleValid, other.mCustomStyleValid,
                            GetCustomStyle() == other.GetCustomStyle()) &&
           QSSameWhereValid(mAdornmentStyleValid, other.mAdornmentStyleValid,
                            GetAdornmentStyle() == other.GetAdornmentStyle()) &&
           QSSameWhereValid(mTagNumberValid, other.mTagNumberValid,
                            GetTagNumber() == other.GetTagNumber()) &&
           QSSameWhereValid(mTrackedAdditionNumberValid, other.mTrackedAdditionNumberValid,
                            GetTrackedAdditionNumber() == other.GetTrackedAdditionNumber()) &&
           QSSameWhereValid(mTrackedDeletionNumberValid, other.mTrackedDeletionNumberValid,
                            GetTrackedDeletionNumber() == other.GetTrackedDeletionNumber()) &&
           QSSameWhereValid(mTrackedAdditionTimestampValid, other.mTrackedAdditionTimestampValid,
                            GetTrackedAdditionTimestamp() == other.GetTrackedAdditionTimestamp()) &&
           QSSameWhereValid(mTrackedDeletionTimestampValid, other.mTrackedDeletionTimestampValid,
                            GetTrackedDeletionTimestamp() == other.GetTrackedDeletionTimestamp());
}

QSFontDesc QSFontDesc::MakeFontName(const std::string& name) {
    QSFontDesc desc;
    desc.SetName(name);
    return desc;
}

QSFontDesc QSFontDesc::MakeSize(int32_t size) {
    QSFontDesc desc;
    desc.SetSize(size);
    return desc;
}

QSFontDesc QSFontDesc::MakeExactStyle(int32_t bits) {
    QSFontDesc desc;
    desc.QSFontSpec::SetStyle(QSWidenStyle(bits));
    desc.mValidStyles = kAllStyles;
    return desc;
}

QSFontDesc QSFontDesc::MakeAddStyle(int32_t bits) {
    QSFontDesc desc;
    desc.QSFontSpec::SetStyle(QSWidenStyle(bits));
    desc.mValidStyles = QSWidenStyle(bits);
    return desc;
}

QSFontDesc QSFontDesc::MakeRemoveStyle(int32_t bits) {
    QSFontDesc desc;
    desc.QSFontSpec::SetStyle(0);
    desc.mValidStyles = QSWidenStyle(bits);
    return desc;
}

QSFontDesc QSFontDesc::MakeTextColor(const QSColor& color) {
    QSFontDesc desc;
    desc.SetTextColor(color);
    return desc;
}

QSFontDesc QSFontDesc::MakeBackgroundColor(const QSColor& color) {
    QSFontDesc desc;
    desc.SetBackgroundColor(color);
    return desc;
}

QSFontDesc QSFontDesc::MakeCustomStyle(int32_t customStyle) {
    QSFontDesc desc;
    desc.SetCustomStyle(customStyle);
    return desc;
}

QSFontDesc QSFontDesc::MakeAdornmentStyle(int32_t adornmentStyle) {
    QSFontDesc desc;
    desc.SetAdornmentStyle(adornmentStyle);
    return desc;
}

QSFontDesc QSFontDesc::MakeTagNumber(int32_t tagNumber) {
    QSFontDesc desc;
    desc.SetTagNumber(tagNumber);
    return desc;
}

QSFontDesc QSFontDesc::MakeTrackedAdditionNumber(int32_t number) {
    QSFontDesc desc;
    desc.SetTrackedAdditionNumber(number);
    return desc;
}

QSFontDesc QSFontDesc::MakeTrackedAddition(int32_t writer, int32_t time) {
    QSFontDesc desc;
    desc.SetTrackedAdditionNumber(writer);
    desc.SetTrackedAdditionTimestamp(time);
    desc.SetTrackedDeletionNumber(0);
    desc.SetTrackedDeletionTimestamp(0);
    return desc;
}

QSFontDesc QSFontDesc::MakeTrackedDeletionNumber(int32_t number) {
    QSFontDesc desc;
    desc.SetTrackedDeletionNumber(number);
    return desc;
}

QSFontDesc QSFontDesc::MakeTrackedAdditionTimestamp(int32_t time) {
    QSFontDesc desc;
    desc.SetTrackedAdditionTimestamp(time);
    return desc;
}

QSFontDesc QSFontDesc::MakeTrackedDeletionTimestamp(int32_t time) {
    QSFontDesc desc;
    desc.SetTrackedDeletionTimestamp(time);
    return desc;
}
