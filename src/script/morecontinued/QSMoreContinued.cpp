/*
 * Keeps the texts and switches of the script's break markers with a font and two further flags,
 * and moves them to and from a stream. A break's text and switch sit in two arrays under one
 * index, which the accessors check before use. The stream calls carry no field names, so Read and
 * Write must handle the same members in the same order.
 */
#include "script/morecontinued/QSMoreContinued.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringUtils.h"
#include "script/morecontinued/QSScriptFontNames.h"
#include "text/formats/QSFontMappingMgr.h"

#include <utility>

const std::string QSMoreContinued::kMoreText = "(MORE)";
const std::string QSMoreContinued::kContinuedText = "(CONT'D)";
const std::string QSMoreContinued::kSceneContinuedText = "(CONTINUED)";
const std::string QSMoreContinued::kSceneTopContinuedText = "CONTINUED:";

namespace {
// The index is tested while still signed; once cast to size_t, -1 would turn into a huge
// subscript.
void CheckIndex(int index) {
    QS_ASSERT(index >= 0 && index < QSMoreContinued::kBreakCount);
}
} // namespace

QSMoreContinued::QSMoreContinued() {
    mFontSpec.SetSize(12);
}

QSMoreContinued QSMoreContinued::MakeDocumentDefaults() {
    QSMoreContinued settings;
    settings.ResetBreaks();
    settings.mAutomaticCharacterContinueds = true;
    settings.mContinuedNumber = false;
    settings.mFontSpec.SetName(QSScriptFontNames::kDefaultScriptFont);
    settings.mFontSpec.SetSize(12);
    return settings;
}

void QSMoreContinued::ResetBreaks() {
    // Position pairs the two lists: index 0 is "(MORE)", on; 1 is "(CONT'D)", on; 2 is
    // "(CONTINUED)", off; 3 is "CONTINUED:", off. Reordering one list alone would switch the wrong
    // text.
    mBreakTexts = {kMoreText, kContinuedText, kSceneContinuedText, kSceneTopContinuedText};
    mBreakEnabled = {true, true, false, false};
}

void QSMoreContinued::Read(QSIStream& stream) {
    // Read into a copy, so that damaged data leaves the settings as they were.
    QSMoreContinued read(*this);
    stream.ReadObject(read.mFontSpec);
    for (bool& enabled : read.mBreakEnabled)
        stream.ReadBool(enabled);
    for (std::string& text : read.mBreakTexts)
        stream.ReadString(text);
    stream.ReadBool(read.mContinuedNumber);
    stream.ReadBool(read.mAutomaticCharacterContinueds);
    // The stored font name goes through the mapping before the copy replaces the settings, so the
    // name held after reading may differ from the one in the stream.
    read.mFontSpec.SetName(
        QSAbstractSingleton<QSFontMappingMgr>::The().GetMappedFontName(read.mFontSpec.GetName()));
    *this = std::move(read);
}

void QSMoreContinued::Write(QSOStream& stream) const {
    stream.WriteObject(mFontSpec);
    for (bool enabled : mBreakEnabled)
        stream.WriteBool(enabled);
    for (const std::string& text : mBreakTexts)
        stream.WriteString(text);
    stream.WriteBool(mContinuedNumber);
    stream.WriteBool(mAutomaticCharacterContinueds);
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
    // GetBreakText returns a copy, so converting the quotes leaves the stored text as it was set.
    std::string text = GetBreakText(index);
    if (curly)
        QSStringUtils::SmartenQuotes(text);
    else
        QSStringUtils::StraightenQuotes(text);
    return text;
}

bool QSMoreContinued::operator==(const QSMoreContinued& other) const {
    // Compares the five members that Write stores; a setting added to the stream belongs here too.
    return mFontSpec == other.mFontSpec && mBreakEnabled == other.mBreakEnabled &&
           mBreakTexts == other.mBreakTexts && mContinuedNumber == other.mContinuedNumber &&
           mAutomaticCharacterContinueds == other.mAutomaticCharacterContinueds;
}
