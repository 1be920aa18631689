#include "text/formats/QSFontSpec.h"

#include "core/base/QSApp.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamValue.h"
#include "text/formats/QSFormatImpl.h"

const QSFontSpec QSFontSpec::DefaultGuiFont("DefaultGuiFont", -1, 0, QSColor::Black(),
                                            QSColor::White(), 0, 0, 0, 0, 0, 0, 0);

QSFontSpec::QSFontSpec()
    : mName(GetDefaultFontName()), mTextColor(QSColor::Black()),
      mBackgroundColor(QSColor::White()) {}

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

void QSFontSpec::Read(QSIStream& stream) {
    QSStreamValue<std::string>::Read(stream, "Name", mName);
    stream.ReadKeyedInt("Size", mSize);
    QSReadKeyedUInt64(stream, "Style", mStyle);
    QSReadKeyedColor(stream, "TextColor", mTextColor);
    QSReadKeyedColor(stream, "BackgroundColor", mBackgroundColor);
    stream.ReadKeyedInt("CustomStyle", mCustomStyle);
    stream.ReadKeyedInt("AdornmentStyle", mAdornmentStyle);
    stream.ReadKeyedInt("TagNumber", mTagNumber);
    stream.ReadKeyedInt("TrackedAdditionNumber", mTrackedAdditionNumber);
    stream.ReadKeyedInt("TrackedDeletionNumber", mTrackedDeletionNumber);
    stream.ReadKeyedInt("TrackedAdditionTimestamp", mTrackedAdditionTimestamp);
    stream.ReadKeyedInt("TrackedDeletionTimestamp", mTrackedDeletionTimestamp);
}

void QSFontSpec::Write(QSOStream& stream) const {
    QSStreamValue<std::string>::Write(stream, "Name", mName);
    stream.WriteKeyedInt("Size", mSize);
    QSWriteKeyedUInt64(stream, "Style", mStyle);
    QSWriteKeyedColor(stream, "TextColor", mTextColor);
    QSWriteKeyedColor(stream, "BackgroundColor", mBackgroundColor);
    stream.WriteKeyedInt("CustomStyle", mCustomStyle);
    stream.WriteKeyedInt("AdornmentStyle", mAdornmentStyle);
    stream.WriteKeyedInt("TagNumber", mTagNumber);
    stream.WriteKeyedInt("TrackedAdditionNumber", mTrackedAdditionNumber);
    stream.WriteKeyedInt("TrackedDeletionNumber", mTrackedDeletionNumber);
    stream.WriteKeyedInt("TrackedAdditionTimestamp", mTrackedAdditionTimestamp);
    stream.WriteKeyedInt("TrackedDeletionTimestamp", mTrackedDeletionTimestamp);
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
