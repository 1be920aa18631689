/*
 * Keeps a script's voice casting in XML: who reads as narrator, which elements are skipped, and
 * which actor speaks each character. Writing takes the narrator from the voice preferences and the
 * members from the character list. Reading first puts the characters on the first actor, then
 * applies the narrator and the members. Actor names from the file count only if the script's actor
 * list has them, so that list has to be filled beforehand.
 */
#include "xml/nodes/QSXMLSpeechCastNode.h"

#include "core/strings/QSStringUtils.h"
#include "script/elements/QSElementList.h"
#include "script/speech/QSActor.h"
#include "script/speech/QSVoicePrefs.h"
#include "script/text/QSSPText.h"
#include "xml/base/QSXMLEachChild.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

constexpr const char* kElement = "Cast";
constexpr const char* kNarrator = "Narrator";
constexpr const char* kNarratedElement = "Element";
constexpr const char* kType = "Type";
constexpr const char* kMember = "Member";
constexpr const char* kCharacter = "Character";
constexpr const char* kActor = "Actor";
// The narrator's actor when the file names none of the script's actors.
constexpr const char* kFallbackNarratorActor = "Man 1";

std::string Upper(std::string text) {
    QSStringUtils::ToUpper(text);
    return text;
}

} // namespace

void QSXMLSpeechCastNode::Write() {
    const QSXMLNewNode element(mXML, kElement);
    WriteNarrator();
    WriteMembers();
}

void QSXMLSpeechCastNode::WriteNarrator() {
    const QSVoicePrefs& prefs = mText.GetTextData().GetVoicePrefs();
    QSXMLNewNode narrator(mXML, kNarrator);
    narrator.SetAttribute(kActor, prefs.GetNarrator().mActor);
    const QSElementList* elements = mText.GetElementList();
    if (elements == nullptr)
        return;
    // The lookup is made in upper case, the form in which ReadNarrator() stores the names, while
    // the file gets each name as the element list spells it. A skipped name that the element list
    // lacks is not written.
    const std::set<std::string> skipped = prefs.GetSkippedElements();
    for (const QSElement& type : elements->GetElements()) {
        if (skipped.count(Upper(type.GetName())) == 0)
            continue;
        QSXMLNewNode node(mXML, kNarratedElement);
        node.SetAttribute(kType, type.GetName());
    }
}

void QSXMLSpeechCastNode::WriteMembers() {
    for (const QSCharacter& character : mText.GetTextData().GetRavuzArazLists().mCharacters) {
        QSXMLNewNode member(mXML, kMember);
        member.SetAttribute(kCharacter, character.GetName());
        member.SetAttribute(kActor, character.mActor);
    }
}

void QSXMLSpeechCastNode::Read() {
    // The reset stands before the element check, so a file without the element still leaves the
    // characters on the first actor, and a member with an unknown actor stays on it too.
    ResetCharacterActors();
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return;
    // ReadNarrator() holds its read node in its own scope, so the cursor is back on the cast
    // element when the search for members starts; they are siblings of the narrator.
    ReadNarrator();
    QSXMLForEachChild(mXML, kMember, [&] { ReadMember(); });
}

void QSXMLSpeechCastNode::ResetCharacterActors() {
    const std::vector<QSActor>& actors = mText.GetTextData().GetActors();
    // Calling front() on an empty vector is undefined; without actors the characters keep what
    // they have.
    if (actors.empty())
        return;
    for (QSCharacter& character : mText.GetTextData().GetRavuzArazLists().mCharacters)
        character.mActor = actors.front().GetName();
}

void QSXMLSpeechCastNode::ReadNarrator() {
    const QSXMLReadNode node(mXML, kNarrator);
    if (!node.IsValid())
        return;
    const std::string actor = node.GetAttribute(kActor);
    const std::vector<QSActor>& actors = mText.GetTextData().GetActors();
    // The name must match exactly here, while ReadMember() ignores case.
    const bool known = std::any_of(actors.begin(), actors.end(),
                                   [&](const QSActor& each) { return each.GetName() == actor; });
    QSVoicePrefs& prefs = mText.GetTextData().GetVoicePrefs();
    prefs.SetNarrator(QSCharacter(kNarrator, known ? actor : kFallbackNarratorActor));
    std::set<std::string> skipped;
    const bool any = QSXMLForEachChild(mXML, kNarratedElement, [&] {
        const std::string type = Upper(mXML.GetAttribute(kType));
        if (!type.empty())
            skipped.insert(type);
    });
    if (!any)
        skipped.insert(std::string());
    prefs.SetSkippedElements(skipped);
}

void QSXMLSpeechCastNode::ReadMember() {
    const std::string actor = mXML.GetAttribute(kActor);
    const std::vector<QSActor>& actors = mText.GetTextData().GetActors();
    const bool known = std::any_of(actors.begin(), actors.end(), [&](const QSActor& each) {
        return QSStringUtils::EqualsNoCase(each.GetName(), actor);
    });
    if (!known)
        return;
    const std::string name = mXML.GetAttribute(kCharacter);
    for (QSCharacter& character : mText.GetTextData().GetRavuzArazLists().mCharacters) {
        // The search stops at the first character with the name, so a later one of the same name
        // keeps its actor.
        if (QSStringUtils::EqualsNoCase(character.GetName(), name)) {
            character.mActor = actor;
            return;
        }
    }
}
