// The complete character format of a stretch of text: font family, size, style bits, text and
// background colour, and the revision, adornment, tag and tracked-change numbers.
#pragma once

#include "core/prefs/QSColor.h"
#include "core/streams/QSStreamObject.h"

#include <cstdint>
#include <string>

class QSFontSpec : public QSStreamObject {
public:
    // Style bits; the text object hands bit k to the text engine as its style item k + 1.
    static constexpr uint64_t kBold = 0x1;
    static constexpr uint64_t kItalic = 0x2;
    static constexpr uint64_t kUnderline = 0x4;
    static constexpr uint64_t kDoubleUnderline = 0x80;
    static constexpr uint64_t kWordUnderline = 0x100;
    static constexpr uint64_t kDottedUnderline = 0x200;
    static constexpr uint64_t kHiddenText = 0x400;
    static constexpr uint64_t kStrikeout = 0x800;
    static constexpr uint64_t kSuperScript = 0x1000;
    static constexpr uint64_t kSubScript = 0x2000;
    static constexpr uint64_t kAllCaps = 0x8000;
    static constexpr uint64_t kAllLower = 0x10000;
    static constexpr uint64_t kSmallCaps = 0x20000;
    // A font that interface code builds for its own drawing.
    static constexpr uint64_t kInterfaceFont = 0x80000000;
    // Every style bit.
    static constexpr uint64_t kAllStyles = 0x0FFFFFFF;

    // "Arial" at 11 points, plain, black on white, every number 0.
    QSFontSpec();
    // The style is widened with its sign: -1 sets all 64 bits.
    QSFontSpec(const std::string& name, int size, int style, const QSColor& textColor,
               const QSColor& backgroundColor, int customStyle, int adornmentStyle, int tagNumber,
               int trackedAdditionNumber, int trackedDeletionNumber, int trackedAdditionTimestamp,
               int trackedDeletionTimestamp);

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    virtual void SetName(const std::string& name) { mName = name; }
    virtual void SetSize(int32_t size) { mSize = size; }
    virtual void SetStyle(uint64_t style) { mStyle = style; }
    virtual void SetTextColor(const QSColor& color) { mTextColor = color; }
    virtual void SetBackgroundColor(const QSColor& color) { mBackgroundColor = color; }
    virtual void SetCustomStyle(int32_t customStyle) { mCustomStyle = customStyle; }
    virtual void SetAdornmentStyle(int32_t adornmentStyle) { mAdornmentStyle = adornmentStyle; }
    virtual void SetTagNumber(int32_t tagNumber) { mTagNumber = tagNumber; }
    virtual void SetTrackedAdditionNumber(int32_t number) { mTrackedAdditionNumber = number; }
    virtual void SetTrackedDeletionNumber(int32_t number) { mTrackedDeletionNumber = number; }
    virtual void SetTrackedAdditionTimestamp(int32_t time) { mTrackedAdditionTimestamp = time; }
    virtual void SetTrackedDeletionTimestamp(int32_t time) { mTrackedDeletionTimestamp = time; }

    std::string GetName() const { return mName; }
    // The interface font uses -1; the text object applies the absolute value.
    int32_t GetSize() const { return mSize; }
    uint64_t GetStyle() const { return mStyle; }
    QSColor GetTextColor() const { return mTextColor; }
    QSColor GetBackgroundColor() const { return mBackgroundColor; }
    // The revision number of the text.
    int32_t GetCustomStyle() const { return mCustomStyle; }
    int32_t GetAdornmentStyle() const { return mAdornmentStyle; }
    int32_t GetTagNumber() const { return mTagNumber; }
    int32_t GetTrackedAdditionNumber() const { return mTrackedAdditionNumber; }
    int32_t GetTrackedDeletionNumber() const { return mTrackedDeletionNumber; }
    int32_t GetTrackedAdditionTimestamp() const { return mTrackedAdditionTimestamp; }
    int32_t GetTrackedDeletionTimestamp() const { return mTrackedDeletionTimestamp; }

    // True when every bit of `bits` (widened with its sign) is on; true for 0.
    bool HasStyle(int32_t bits) const;

    bool operator==(const QSFontSpec& other) const;
    bool operator!=(const QSFontSpec& other) const { return !(*this == other); }

    // The application's font for new text; empty when there is no application object.
    static std::string GetDefaultFontName();
    // That font at 12 points, plain, black on white, every number 0: what new text, and
    // settings stored without a font of their own, start from.
    static QSFontSpec MakeApplicationFont();

    // The fonts in which the outline and the index cards draw a scene, each a copy of the
    // element's font with its style replaced, never combined, and its colour set; a dimmed
    // scene is drawn in grey.
    static QSFontSpec MakeSceneHeadingFont(const QSFontSpec& base, bool dimmed);
    static QSFontSpec MakeTitleFont(const QSFontSpec& base, bool dimmed);
    static QSFontSpec MakeSummaryFont(const QSFontSpec& base, bool dimmed);
    static QSFontSpec MakeSceneNumberFont(const QSFontSpec& base);
    static QSFontSpec MakePageNumberFont(const QSFontSpec& base);
    // Text taken from the platform's formatted text in a common font becomes script text.
    void ReplaceCommonFontWithScriptFont();

    // Drawing code meets this name and uses the platform's system font at the font spec's size.
    static const QSFontSpec DefaultGuiFont;

private:
    // The stored fields in stream order, for reading and for writing (Self is const to write).
    template <typename Coder, typename Self> static void CodeFields(const Coder& coder, Self& self);

    std::string mName;
    int32_t mSize = 11;
    uint64_t mStyle = 0;
    QSColor mTextColor;
    QSColor mBackgroundColor;
    int32_t mCustomStyle = 0;
    int32_t mAdornmentStyle = 0;
    int32_t mTagNumber = 0;
    int32_t mTrackedAdditionNumber = 0;
    int32_t mTrackedDeletionNumber = 0;
    int32_t mTrackedAdditionTimestamp = 0;
    int32_t mTrackedDeletionTimestamp = 0;
};
