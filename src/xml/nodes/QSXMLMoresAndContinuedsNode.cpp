/*
 * Carries the settings for page-break marks between the script and two child elements, one for
 * dialogue and one for scenes, with the font beside them. Reading starts from a full set of
 * defaults and lays over it only the values it can use, so each helper must leave its target alone
 * when an attribute is unusable. Writing uses a named getter for each mark while reading uses an
 * index, so an attribute must mean the same mark on both sides.
 */
#include "xml/nodes/QSXMLMoresAndContinuedsNode.h"

#include "core/strings/QSStringUtils.h"
#include "script/continueds/QSMoreContinued.h"
#include "text/formats/QSFontDesc.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/paragraphs/QSXMLFontAttributes.h"

#include <string>

namespace {
constexpr const char* kElement = "MoresAndContinueds";
constexpr const char* kDialogueBreaks = "DialogueBreaks";
constexpr const char* kSceneBreaks = "SceneBreaks";

// An empty text would leave a break without its mark, so it keeps the default.
void ReadText(const QSXMLReadNode& node, const char* name, QSMoreContinued& settings, int index) {
    const std::string text = node.GetAttribute(name);
    if (!text.empty())
        settings.SetBreakText(index, text);
}

// The value passed in is also the fallback: "YES" sets it to true and "no" to false, while "true"
// or an empty text leaves it as it was.
void ReadYesNo(const QSXMLReadNode& node, const char* name, bool& value) {
    const std::string text = node.GetAttribute(name);
    if (QSXMLMoresAndContinuedsNode::IsYesNoText(text))
        value = QSStringUtils::EqualsNoCase(text, "Yes");
}

void ReadBreakFlag(const QSXMLReadNode& node, const char* name, QSMoreContinued& settings,
                   int index) {
    // The current state is loaded first, so an unusable attribute writes the same state back.
    bool enabled = settings.GetBreakEnabled(index);
    ReadYesNo(node, name, enabled);
    settings.SetBreakEnabled(index, enabled);
}

void ReadDialogueBreaks(QSXML& xml, QSMoreContinued& settings) {
    const QSXMLReadNode breaks(xml, kDialogueBreaks);
    if (!breaks.IsValid())
        return;
    // A mark's text and its switch have different attribute names but share an index:
    // "DialogueBottom" and "BottomOfPage" both belong to kDialogueMore, "DialogueTop" and
    // "TopOfNext" to kDialogueContinued.
    ReadText(breaks, "DialogueBottom", settings, QSMoreContinued::kDialogueMore);
    ReadText(breaks, "DialogueTop", settings, QSMoreContinued::kDialogueContinued);
    ReadBreakFlag(breaks, "BottomOfPage", settings, QSMoreContinued::kDialogueMore);
    ReadBreakFlag(breaks, "TopOfNext", settings, QSMoreContinued::kDialogueContinued);
    // This setting is a public member and can be filled directly; the others go through a getter
    // and a setter.
    ReadYesNo(breaks, "AutomaticCharacterContinueds", settings.mAutomaticCharacterContinueds);
}

void ReadSceneBreaks(QSXML& xml, QSMoreContinued& settings) {
    const QSXMLReadNode breaks(xml, kSceneBreaks);
    // A missing child affects only its own group, so the dialogue settings already read stay in
    // place.
    if (!breaks.IsValid())
        return;
    ReadBreakFlag(breaks, "SceneBottomOfPage", settings, QSMoreContinued::kSceneBottom);
    ReadBreakFlag(breaks, "SceneTopOfNext", settings, QSMoreContinued::kSceneTop);
    // Starts from the current setting for the same reason as in ReadBreakFlag: without a usable
    // text the default is put back unchanged.
    bool numbered = settings.GetContinuedNumber();
    ReadYesNo(breaks, "ContinuedNumber", numbered);
    settings.SetContinuedNumber(numbered);
    ReadText(breaks, "SceneBottom", settings, QSMoreContinued::kSceneBottom);
    ReadText(breaks, "SceneTop", settings, QSMoreContinued::kSceneTop);
}
} // namespace

void QSXMLMoresAndContinuedsNode::Write(const QSMoreContinued& settings) {
    const QSXMLNewNode element(mXML, kElement);
    // The font is written straight below the main element, where Read looks for it before it
    // enters either group.
    QSXMLFontAttributes::WriteFontSpec(mXML, QSFontDesc(settings.GetFontSpec()));
    {
        // The inner block closes this element before "SceneBreaks" is opened. Without it the
        // second group would end up inside the first, and ReadSceneBreaks, which looks below the
        // main element, would not find it.
        QSXMLNewNode breaks(mXML, kDialogueBreaks);
        breaks.SetAttribute("DialogueBottom", settings.GetDialogueMoreText());
        breaks.SetAttribute("DialogueTop", settings.GetDialogueContinuedText());
        breaks.SetAttribute("BottomOfPage",
                            QSXMLUtils::BoolToText(settings.GetDialogueMoreEnabled()));
        breaks.SetAttribute("TopOfNext",
                            QSXMLUtils::BoolToText(settings.GetDialogueContinuedEnabled()));
        breaks.SetAttribute("AutomaticCharacterContinueds",
                            QSXMLUtils::BoolToText(settings.mAutomaticCharacterContinueds));
    }
    QSXMLNewNode breaks(mXML, kSceneBreaks);
    breaks.SetAttribute("SceneBottomOfPage",
                        QSXMLUtils::BoolToText(settings.GetSceneBottomEnabled()));
    breaks.SetAttribute("SceneTopOfNext", QSXMLUtils::BoolToText(settings.GetSceneTopEnabled()));
    breaks.SetAttribute("ContinuedNumber", QSXMLUtils::BoolToText(settings.GetContinuedNumber()));
    // A mark text is written even when it is empty, but ReadText does not take an empty text over,
    // so the default text returns on the next read.
    breaks.SetAttribute("SceneBottom", settings.GetSceneBottomText());
    breaks.SetAttribute("SceneTop", settings.GetSceneTopText());
}

QSMoreContinued QSXMLMoresAndContinuedsNode::Read() {
    // The defaults have to come first, because the helpers below change only what the file states
    // in a usable form.
    QSMoreContinued settings = MakeDefaults();
    const QSXMLReadNode element(mXML, kElement);
    // Leaving here also keeps the font of the defaults, which differs from an element that is
    // present but has no "FontSpec": there the font description below replaces it.
    if (!element.IsValid())
        return settings;
    // The description's font as it stands, so a missing "FontSpec" gives the default font.
    QSFontDesc font;
    QSXMLFontAttributes::ReadFontSpec(mXML, font);
    settings.SetFontSpec(font);
    ReadDialogueBreaks(mXML, settings);
    ReadSceneBreaks(mXML, settings);
    return settings;
}

QSMoreContinued QSXMLMoresAndContinuedsNode::MakeDefaults() {
    return QSMoreContinued::MakeDocumentDefaults();
}

// ReadYesNo relies on this check to tell a real "No" from an unknown word, since its own
// comparison with "Yes" would make both false.
bool QSXMLMoresAndContinuedsNode::IsYesNoText(std::string_view text) {
    return QSStringUtils::EqualsNoCase(std::string(text), "Yes") ||
           QSStringUtils::EqualsNoCase(std::string(text), "No");
}
