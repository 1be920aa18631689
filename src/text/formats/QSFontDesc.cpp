#include "text/formats/QSFontDesc.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "text/formats/QSFormatImpl.h"

QSFontDesc::QSFontDesc(const QSFontSpec& spec) : QSFontSpec(spec) {
    SetAllValid(true);
}

// "AdornmentStyleValid" follows "CustomStyleValid" in stored data, though the flag is the last
// member.
void QSFontDesc::Read(QSIStream& stream) {
    QSFontSpec::Read(stream);
    stream.ReadKeyedBool("FontValid", mFontValid);
    stream.ReadKeyedBool("SizeValid", mSizeValid);
    QSReadKeyedUInt64(stream, "ValidStyles", mValidStyles);
    stream.ReadKeyedBool("TextColorValid", mTextColorValid);
    stream.ReadKeyedBool("BackgroundColorValid", mBackgroundColorValid);
    stream.ReadKeyedBool("CustomStyleValid", mCustomStyleValid);
    stream.ReadKeyedBool("AdornmentStyleValid", mAdornmentStyleValid);
    stream.ReadKeyedBool("TagNumberValid", mTagNumberValid);
    stream.ReadKeyedBool("TrackedAdditionNumberValid", mTrackedAdditionNumberValid);
    stream.ReadKeyedBool("TrackedDeletionNumberValid", mTrackedDeletionNumberValid);
    stream.ReadKeyedBool("TrackedAdditionTimestampValid", mTrackedAdditionTimestampValid);
    stream.ReadKeyedBool("TrackedDeletionTimestampValid", mTrackedDeletionTimestampValid);
}

void QSFontDesc::Write(QSOStream& stream) const {
    QSFontSpec::Write(stream);
    stream.WriteKeyedBool("FontValid", mFontValid);
    stream.WriteKeyedBool("SizeValid", mSizeValid);
    QSWriteKeyedUInt64(stream, "ValidStyles", mValidStyles);
    stream.WriteKeyedBool("TextColorValid", mTextColorValid);
    stream.WriteKeyedBool("BackgroundColorValid", mBackgroundColorValid);
    stream.WriteKeyedBool("CustomStyleValid", mCustomStyleValid);
    stream.WriteKeyedBool("AdornmentStyleValid", mAdornmentStyleValid);
    stream.WriteKeyedBool("TagNumberValid", mTagNumberValid);
    stream.WriteKeyedBool("TrackedAdditionNumberValid", mTrackedAdditionNumberValid);
    stream.WriteKeyedBool("TrackedDeletionNumberValid", mTrackedDeletionNumberValid);
    stream.WriteKeyedBool("TrackedAdditionTimestampValid", mTrackedAdditionTimestampValid);
    stream.WriteKeyedBool("TrackedDeletionTimestampValid", mTrackedDeletionTimestampValid);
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
