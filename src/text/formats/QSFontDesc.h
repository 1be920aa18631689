// A character format in which every attribute carries a validity flag and the style a mask of
// valid bits: a partial change (make the selection bold), or the format of a range whose
// attributes differ. Only valid attributes and style bits count.
#pragma once

#include "text/formats/QSFontSpec.h"

class QSFontDesc : public QSFontSpec {
public:
    // The application's font at 12 points, nothing valid.
    QSFontDesc();
    // Every attribute of the font spec, all valid.
    explicit QSFontDesc(const QSFontSpec& spec);

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // Each setter marks what it sets as valid; SetStyle makes exactly the bits that are on valid.
    void SetName(const std::string& name) override;
    void SetSize(int32_t size) override;
    void SetStyle(uint64_t style) override;
    void SetTextColor(const QSColor& color) override;
    void SetBackgroundColor(const QSColor& color) override;
    void SetCustomStyle(int32_t customStyle) override;
    void SetAdornmentStyle(int32_t adornmentStyle) override;
    void SetTagNumber(int32_t tagNumber) override;
    void SetTrackedAdditionNumber(int32_t number) override;
    void SetTrackedDeletionNumber(int32_t number) override;
    void SetTrackedAdditionTimestamp(int32_t time) override;
    void SetTrackedDeletionTimestamp(int32_t time) override;

    // Every flag; the mask covers every style bit when on and none when off.
    void SetAllValid(bool valid);

    bool IsFontValid() const { return mFontValid; }
    bool IsSizeValid() const { return mSizeValid; }
    uint64_t GetValidStyleMask() const { return mValidStyles; }
    bool IsTextColorValid() const { return mTextColorValid; }
    bool IsBackgroundColorValid() const { return mBackgroundColorValid; }
    bool IsCustomStyleValid() const { return mCustomStyleValid; }
    bool IsAdornmentStyleValid() const { return mAdornmentStyleValid; }
    bool IsTagNumberValid() const { return mTagNumberValid; }
    bool IsTrackedAdditionNumberValid() const { return mTrackedAdditionNumberValid; }
    bool IsTrackedDeletionNumberValid() const { return mTrackedDeletionNumberValid; }
    bool IsTrackedAdditionTimestampValid() const { return mTrackedAdditionTimestampValid; }
    bool IsTrackedDeletionTimestampValid() const { return mTrackedDeletionTimestampValid; }
    void SetFontValid(bool valid) { mFontValid = valid; }
    void SetSizeValid(bool valid) { mSizeValid = valid; }
    void SetValidStyleMask(uint64_t mask) { mValidStyles = mask; }
    void SetTextColorValid(bool valid) { mTextColorValid = valid; }
    void SetBackgroundColorValid(bool valid) { mBackgroundColorValid = valid; }
    void SetCustomStyleValid(bool valid) { mCustomStyleValid = valid; }
    void SetAdornmentStyleValid(bool valid) { mAdornmentStyleValid = valid; }
    void SetTagNumberValid(bool valid) { mTagNumberValid = valid; }
    void SetTrackedAdditionNumberValid(bool valid) { mTrackedAdditionNumberValid = valid; }
    void SetTrackedDeletionNumberValid(bool valid) { mTrackedDeletionNumberValid = valid; }
    void SetTrackedAdditionTimestampValid(bool valid) { mTrackedAdditionTimestampValid = valid; }
    void SetTrackedDeletionTimestampValid(bool valid) { mTrackedDeletionTimestampValid = valid; }

    // Valid and not 0.
    bool HasTagNumber() const { return mTagNumberValid && GetTagNumber() != 0; }
    bool HasTrackedAdditionNumber() const {
        return mTrackedAdditionNumberValid && GetTrackedAdditionNumber() != 0;
    }
    bool HasTrackedDeletionNumber() const {
        return mTrackedDeletionNumberValid && GetTrackedDeletionNumber() != 0;
    }
    bool HasTrackedAdditionTimestamp() const {
        return mTrackedAdditionTimestampValid && GetTrackedAdditionTimestamp() != 0;
    }
    bool HasTrackedDeletionTimestamp() const {
        return mTrackedDeletionTimestampValid && GetTrackedDeletionTimestamp() != 0;
    }

    // Text that takes this format does not take over its change marks; the values stay.
    void ClearTrackedChangeValidity();
    // False for a description that would change nothing.
    bool IsAnyValid() const;

    bool operator==(const QSFontDesc& other) const;
    bool operator!=(const QSFontDesc& other) const { return !(*this == other); }

    static QSFontDesc MakeFontName(const std::string& name);
    static QSFontDesc MakeSize(int32_t size);
    // The style becomes exactly these bits.
    static QSFontDesc MakeExactStyle(int32_t bits);
    // Turns these bits on and leaves the others.
    static QSFontDesc MakeAddStyle(int32_t bits);
    // Turns these bits off and leaves the others.
    static QSFontDesc MakeRemoveStyle(int32_t bits);
    static QSFontDesc MakeTextColor(const QSColor& color);
    static QSFontDesc MakeBackgroundColor(const QSColor& color);
    static QSFontDesc MakeCustomStyle(int32_t customStyle);
    static QSFontDesc MakeAdornmentStyle(int32_t adornmentStyle);
    static QSFontDesc MakeTagNumber(int32_t tagNumber);
    static QSFontDesc MakeTrackedAdditionNumber(int32_t number);
    static QSFontDesc MakeTrackedDeletionNumber(int32_t number);
    static QSFontDesc MakeTrackedAdditionTimestamp(int32_t time);
    static QSFontDesc MakeTrackedDeletionTimestamp(int32_t time);
    // The writer's addition at the time, clear of any deletion mark.
    static QSFontDesc MakeTrackedAddition(int32_t writer, int32_t time);

private:
    // The stored fields in stream order, for reading and for writing (Self is const to write).
    template <typename Coder, typename Self> static void CodeFields(const Coder& coder, Self& self);

    bool mFontValid = false;
    bool mSizeValid = false;
    uint64_t mValidStyles = 0;
    bool mTextColorValid = false;
    bool mBackgroundColorValid = false;
    bool mCustomStyleValid = false;
    bool mTagNumberValid = false;
    bool mTrackedAdditionNumberValid = false;
    bool mTrackedDeletionNumberValid = false;
    bool mTrackedAdditionTimestampValid = false;
    bool mTrackedDeletionTimestampValid = false;
    bool mAdornmentStyleValid = false;
};
