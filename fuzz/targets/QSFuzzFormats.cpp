// The font and paragraph values, each read from its frame as the clipboard, the preferences and
// the older files store them: keyed members in a fixed order, the descriptions with their validity
// flags after the members of the spec. Members missing at the end keep their defaults.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "text/formats/QSFontDesc.h"
#include "text/formats/QSFontSpec.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSParagraphSpec.h"

#include <memory>

namespace {

// Sets up the environment before the framework gets the factory, so a Value is not constructed
// without it. The lambda default-constructs each object, and those defaults are what a field keeps
// when a short input ends before it.
template <typename Value> int FuzzValue(const char* target, const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzFramedObject(target, data, size, [] { return std::make_unique<Value>(); });
}

// Shared base of three seeds: "scene-heading", "every-style-red" and the description seed
// "all-valid". A change here changes the bytes of all three.
QSFontSpec SceneHeadingFont() {
    return QSFontSpec("FreeMono", 12, static_cast<int>(QSFontSpec::kBold | QSFontSpec::kUnderline),
                      QSColor::kBlack, QSColor::kWhite, 0, 0, 3, 1, 0, 1700000000, 0);
}

// Shared base of the seeds "dialogue" and "centred-new-page", and of the description seed
// "all-valid".
QSParagraphSpec DialogueParagraph() {
    return QSParagraphSpec(QSStyleSheetID(9, 9, true), 0, 180, 432, 0,
                           QSParagraphSpec::kSingleSpacing, 0, false, QSParagraphSpec::kAlignLeft);
}

} // namespace

int QSFuzzFontSpec(const uint8_t* data, size_t size) {
    return FuzzValue<QSFontSpec>("FontSpec", data, size);
}

int QSFuzzFontDesc(const uint8_t* data, size_t size) {
    return FuzzValue<QSFontDesc>("FontDesc", data, size);
}

int QSFuzzParagraphSpec(const uint8_t* data, size_t size) {
    return FuzzValue<QSParagraphSpec>("ParagraphSpec", data, size);
}

int QSFuzzParagraphDesc(const uint8_t* data, size_t size) {
    return FuzzValue<QSParagraphDesc>("ParagraphDesc", data, size);
}

std::vector<QSFuzzSeed> QSFuzzFontSpecSeeds() {
    QSFuzzEnvironment::Ensure();
    QSFontSpec night = SceneHeadingFont();
    night.SetTextColor(QSColor::kRed);
    // Sets all 64 bits, not just those with a style constant, so the seed holds the widest style
    // value the setter can be given. Only the local copy is changed.
    night.SetStyle(~uint64_t{0});
    return {
        {"default", QSFuzzWriteFramed(QSFontSpec())},
        {"scene-heading", QSFuzzWriteFramed(SceneHeadingFont())},
        {"every-style-red", QSFuzzWriteFramed(night)},
    };
}

std::vector<QSFuzzSeed> QSFuzzFontDescSeeds() {
    QSFuzzEnvironment::Ensure();
    return {
        {"nothing-valid", QSFuzzWriteFramed(QSFontDesc())},
        {"all-valid", QSFuzzWriteFramed(QSFontDesc(SceneHeadingFont()))},
        {"remove-bold", QSFuzzWriteFramed(QSFontDesc::MakeRemoveStyle(QSFontSpec::kBold))},
        {"tag-number", QSFuzzWriteFramed(QSFontDesc::MakeTagNumber(17))},
    };
}

// Built without setting up the environment. A value added here that needs it has to call
// QSFuzzEnvironment::Ensure first, as the font seeds do.
std::vector<QSFuzzSeed> QSFuzzParagraphSpecSeeds() {
    QSParagraphSpec heading = DialogueParagraph();
    heading.SetNewPage(true);
    heading.SetAlignment(QSParagraphSpec::kAlignCenter);
    heading.SetSpacing(QSParagraphSpec::kDoubleSpacing);
    return {
        {"default", QSFuzzWriteFramed(QSParagraphSpec())},
        {"dialogue", QSFuzzWriteFramed(DialogueParagraph())},
        {"centred-new-page", QSFuzzWriteFramed(heading)},
    };
}

std::vector<QSFuzzSeed> QSFuzzParagraphDescSeeds() {
    // The indents seed begins with -36, so the corpus also holds a negative number among the valid
    // fields.
    return {
        {"nothing-valid", QSFuzzWriteFramed(QSParagraphDesc())},
        {"all-valid", QSFuzzWriteFramed(QSParagraphDesc(DialogueParagraph()))},
        {"indents", QSFuzzWriteFramed(QSParagraphDesc::MakeIndents(-36, 72, 540))},
    };
}
