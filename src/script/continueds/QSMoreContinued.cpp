/*
 * Keeps the marks as two arrays, flags and texts, sharing one break index, and passes them with
 * the font and switches through a single template for reading and writing. A document's settings
 * start from MakeDocumentDefaults; a later Read replaces them all together.
 */
#include "script/continueds/QSMoreContinued.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/streams/QSStreamFields.h"
#include "core/strings/QSDefaultFontNames.h"
#include "core/strings/QSStringUtils.h"
#include "text/formats/QSFontMappingMgr.h"

#include <utility>

const std::string QSMoreContinued::kMoreText = "(MORE)";
const std::string QSMoreContinued::kContinuedText = "(CONT'D)";
const std::string QSMoreContinued::kSceneContinuedText = "(CONTINUED)";
const std::string QSMoreContinued::kSceneTopContinuedText = "CONTINUED:";

namespace {
void CheckIndex(int index) {
    // Runs before the cast to size_t, which would turn -1 into a huge index.
    QS_ASSERT(index >= 0 && index < QSMoreContinued::kBreakCount);
}
} // namespace

QSMoreContinued::QSMoreContinued() {
    mFontSpec.SetSize(12);
}

QSMoreContinued QSMoreContinued::MakeDocumentDefaults() {
    QSMoreContinued settings;
    // The constructor leaves the four marks on with empty texts, so they are set here.
    settings.ResetBreaks();
    settings.mAutomaticCharacterContinueds = true;
    settings.mContinuedNumber = false;
    settings.mFontSpec.SetName(QSDefaultFontNames::kScriptFont);
    settings.mFontSpec.SetSize(12);
    return settings;
}

void QSMoreContinued::ResetBreaks() {
    // Both lists follow the break indexes: 0 is "(MORE)", on, and 2 is "(CONTINUED)", off.
    mBreakTexts = {kMoreText, kContinuedText, kSceneContinuedText, kSceneTopContinuedText};
    mBreakEnabled = {true, true, false, false};
}

template <typename Coder, typename Self>
void QSMoreContinued::CodeFields(const Coder& coder, Self& self) {
    // The order of these calls is the stored layout. Moving, adding or dropping one makes data
    // already written read into the wrong fields.
    coder.Object(self.mFontSpec);
    for (auto& enabled : self.mBreakEnabled)
        coder.Bool(enabled);
    for (auto& text : self.mBreakTexts)
        coder.String(text);
    coder.Bool(self.mContinuedNumber);
    coder.Bool(self.mAutomaticCharacterContinueds);
}

void QSMoreContinued::Read(QSIStream& stream) {
    // Read into a copy, so that damaged data leaves the settings as they were.
    QSMoreContinued read(*this);
    CodeFields(QSStreamFieldReader(stream), read);
    // Still works on the copy, so a failure in the mapping also leaves the settings alone.
    read.mFontSpec.SetName(
        QSAbstractSingleton<QSFontMappingMgr>::The().GetMappedFontName(read.mFontSpec.GetName()));
    *this = std::move(read);
}

void QSMoreContinued::Write(QSOStream& stream) const {
    CodeFields(QSStreamFieldWriter(stream), *this);
}

bool QSMoreContinued::GetBreakEnabled(int index) const {
    CheckIndex(index);
    return mBreakEnabled[static_cast<size_t>(index)];
}

void QSMoreContinued::SetBreakEnabled(int index, bool enabled) {
    CheckIndex(index);
    mBreakEnabled[static_cast<size_t>(index)] = enabled;
}

std::string QSMoreContinued::GetBreakText(int index) const {
    CheckIndex(index);
    return mBreakTexts[static_cast<size_t>(index)];
}

void QSMoreContinued::SetBreakText(int index, const std::string& text) {
    CheckIndex(index);
    mBreakTexts[static_cast<size_t>(index)] = text;
}

std::string QSMoreContinued::GetBreakTextWithQuotes(int index, bool curly) const {
    // A copy, so the stored text keeps the quotes it was given.
    std::string text = GetBreakText(index);
    if (curly)
        QSStringUtils::SmartenQuotes(text);
    else
        QSStringUtils::StraightenQuotes(text);
    return text;
}

bool QSMoreContinued::operator==(const QSMoreContinued& other) const {
    // A new field needs a term here as well as a line in CodeFields, or settings that differ only
    // in it compare equal.
    return mFontSpec == other.mFontSpec && mBreakEnabled == other.mBreakEnabled &&
           mBreakTexts == other.mBreakTexts && mContinuedNumber == other.mContinuedNumber &&
           mAutomaticCharacterContinueds == other.mAutomaticCharacterContinueds;
}
