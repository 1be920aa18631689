#include "text/formats/QSFontSpec.h"

#include "core/app/QSApp.h"
#include "core/streams/QSStreamFields.h"
#include "text/formats/QSFormatInternals.h"

const QSFontSpec QSFontSpec::DefaultGuiFont("DefaultGuiFont", -1, 0, QSColor::Black(),
                                            QSColor::White(), 0, 0, 0, 0, 0, 0, 0);

namespace {

// The colours of the scene fonts.
constexpr QSColor kHeadingBlue(0, 0, 40000);
constexpr QSColor kNumberRed(40000, 0, 0);
constexpr QSColor kDimmedGrey(49344, 49344, 49344);

QSFontSpec Restyled(const QSFontSpec& base, uint64_t style, const QSColor& color) {
    QSFontSpec font(base);
    font.SetStyle(style);
    font.SetTextColor(color);
    return font;
}

} // namespace

QSFontSpec::QSFontSpec()
    : mName("Arial"), mTextColor(QSColor::Black()), mBackgroundColor(QSColor::White()) {}

QSFontSpec::QSFontSpec(const std::string& name, int size, int style, const QSColor& textColor,
                       const QSColor& backgroundColor, int customStyle, int adornmentStyle,
                       int tagNumber, int trackedAdditionNumber, int trackedDeletionNumber,
                       int trackedAdditionTimestamp, int trackedDeletionTimestamp)
    : mName(name), mSize(size), mStyle(QSWidenStyle(style)), mTextColor(textColor),
      mBackgroundColor(backgroundColor), mCustomStyle(customStyle), mAdornmentStyle(adornmentStyle),
      mTagNumber(tagNumber), mTrackedAdditionNumber(trackedAdditionNumber),
      mTrackedDeletionNumber(trackedDeletionNumber),
      mTrackedAdditionTimestamp(trackedAdditionTimestamp),
      mTrackedDeletionTimestamp(trackedDeletionTimestamp) {}

template <typename Coder, typename Self>
void QSFontSpec::CodeFields(const Coder& coder, Self& self) {
    coder.KeyedString("Name", self.mName);
    coder.KeyedInt("Size", self.mSize);
    QSCodeKeyedUInt64(coder, "Style", self.mStyle);
    QSCodeKeyedColor(coder, "TextColor", self.mTextColor);
    QSCodeKeyedColor(coder, "BackgroundColor", self.mBackgroundColor);
    coder.KeyedInt("CustomStyle", self.mCustomStyle);
    coder.KeyedInt("AdornmentStyle", self.mAdornmentStyle);
    coder.KeyedInt("TagNumber", self.mTagNumber);
    coder.KeyedInt("TrackedAdditionNumber", self.mTrackedAdditionNumber);
    coder.KeyedInt("TrackedDeletionNumber", self.mTrackedDeletionNumber);
    coder.KeyedInt("TrackedAdditionTimestamp", self.mTrackedAdditionTimestamp);
    coder.KeyedInt("TrackedDeletionTimestamp", self.mTrackedDeletionTimestamp);
}

void QSFontSpec::Read(QSIStream& stream) {
    CodeFields(QSStreamFieldReader(stream), *this);
}

void QSFontSpec::Write(QSOStream& stream) const {
    CodeFields(QSStreamFieldWriter(stream), *this);
}

bool QSFontSpec::HasStyle(int32_t bits) const {
    const uint64_t wanted = QSWidenStyle(bits);
    return (mStyle & wanted) == wanted;
}

bool QSFontSpec::operator==(const QSFontSpec& other) const {
    return mSize == other.mSize && mName == other.mName && mStyle == other.mStyle &&
           mTextColor == other.mTextColor && mBackgroundColor == other.mBackgroundColor &&
           mCustomStyle == other.mCustomStyle && mAdornmentStyle == other.mAdornmentStyle &&
           mTagNumber == other.mTagNumber &&
           mTrackedAdditionNumber == other.mTrackedAdditionNumber &&
           mTrackedDeletionNumber == other.mTrackedDeletionNumber &&
           mTrackedAdditionTimestamp == other.mTrackedAdditionTimestamp &&
           mTrackedDeletionTimestamp == other.mTrackedDeletionTimestamp;
}

std::string QSFontSpec::GetDefaultFontName() {
    QSApp* app = QSApp::Instance();
    return app != nullptr ? app->GetDefaultFontName() : std::string();
}

void QSFontSpec::ReplaceCommonFontWithScriptFont() {
    static const char* const kCommonFonts[] = {"Courier",         "Arial",       "Helvetica",
                                               "Times New Roman", "Times-Roman", "Rivuzizu Vuvo"};
    for (const char* common : kCommonFonts) {
        if (mName.find(common) != std::string::npos) {
            // Through the virtual setter, so that a description marks the name valid.
            SetName("Courier Quillstone");
            return;
        }
    }
}

QSFontSpec QSFontSpec::MakeApplicationFont() {
    return QSFontSpec(GetDefaultFontName(), 12, 0, QSColor::Black(), QSColor::White(), 0, 0, 0, 0,
                      0, 0, 0);
}

QSFontSpec QSFontSpec::MakeSceneHeadingFont(const QSFontSpec& base, bool dimmed) {
    return dimmed ? Restyled(base, kBold | kItalic, kDimmedGrey)
                  : Restyled(base, kAllCaps | kBold, kHeadingBlue);
}

QSFontSpec QSFontSpec::MakeTitleFont(const QSFontSpec& base, bool dimmed) {
    return dimmed ? Restyled(base, kBold | kItalic, kDimmedGrey)
                  : Restyled(base, kBold, base.GetTextColor());
}

QSFontSpec QSFontSpec::MakeSummaryFont(const QSFontSpec& base, bool dimmed) {
    return dimmed ? Restyled(base, kItalic, kDimmedGrey) : base;
}

QSFontSpec QSFontSpec::MakeSceneNumberFont(const QSFontSpec& base) {
    return Restyled(base, kBold, kNumberRed);
}

QSFontSpec QSFontSpec::MakePageNumberFont(const QSFontSpec& base) {
    return Restyled(base, kBold, kHeadingBlue);
}
