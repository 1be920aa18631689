/*
 * Works out who is in a scene or script and edits the silent members kept with the scenes. A
 * scene's list is built from names in its dual dialogue and character cues, with its non-speaking
 * members merged in; the script's list merges those of its scenes, or falls back to the cues when
 * there are none. Edits check first, open an undo scope, hand over the affected scenes, change
 * them and then post a notification. The remaining methods sort lists, check and make up names,
 * and convert cast-list paragraphs.
 */
#include "script/document/QSCastListUtils.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "core/ui/QSDialogFactory.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/embedded/QSEmbeddedOmittedScene.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSEmbeddedRef.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_set>

namespace {

constexpr const char* kCastListElement = "Cast List";
constexpr const char* kGeneralElement = "General";
constexpr const char* kCharacterElement = "Character";
constexpr std::int32_t kCastListAction = QSScenePropertyUndoObject::kCastListAction;
constexpr std::int32_t kRemoveNonSpeakingAction =
    QSScenePropertyUndoObject::kRemoveNonSpeakingAction;

std::string Upper(const std::string& name) {
    std::string upper = name;
    QSStringUtils::ToUpper(upper);
    return upper;
}

// The paragraph at the offset without its return.
QSGenericRange<int> ParagraphText(QSRozavText& text, int offset) {
    return text.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset, offset)));
}

// The number a "%d" scan reads at the start of the text, blanks skipped; nothing when none is
// there or it is too large to be one more than.
bool ParseCount(const std::string& text, long long& value) {
    const char* start = text.c_str();
    while (*start != '\0' && std::isspace(static_cast<unsigned char>(*start)) != 0)
        ++start;
    char* end = nullptr;
    // Cleared beforehand because strtoll sets errno on overflow but does not reset it on success.
    errno = 0;
    const long long parsed = std::strtoll(start, &end, 10);
    // An end equal to the start means no digits were read. The upper limit leaves room for the
    // caller to add one and still stay within an int.
    if (end == start || errno == ERANGE || parsed > INT_MAX - 1)
        return false;
    value = parsed;
    return true;
}

} // namespace

QSCastList QSCastListUtils::BuildSceneCastList(const QSScene& scene) const {
    QSCastList list;
    QSScript* script = scene.GetScript();
    if (script != nullptr) {
        QSSPText& text = *script->GetSPText();
        bool fromHiddenText = false;
        const QSGenericRange<int> range = scene.GetRange();
        // The speakers of an omitted scene are read from the text hidden in its embedded object,
        // not from what stands in the script. If no such object is found, the visible range is
        // read as usual.
        if (scene.HoldsOmittedScene(range)) {
            int at = scene.GetParagraphIndex();
            const QSRozavEmbeddedRef found = text.Embedded().FindEmbeddedRef(
                QSDirection::kForward, at, QSEmbeddedRef::kOmittedScene);
            if (at >= 0 && !found.IsEmpty()) {
                const QSEmbeddedOmittedScene omitted(found.GetEmbedRecord());
                QSRozavText& hidden = omitted.GetText();
                // Offsets in the hidden text count from its own start, so it is read from 0 to its
                // length and not by the scene's range.
                AddSpeakersInRange(list, scene, QSGenericRange<int>(0, hidden.GetTextLength()),
                                   &hidden);
                fromHiddenText = true;
            }
        }
        if (!fromHiddenText)
            AddSpeakersInRange(list, scene, range, &text);
    }
    // Merged after the speakers, so a silent member who also has a cue adds nothing and stays
    // listed as speaking.
    MergeCastList(list, scene.GetNonSpeakingMembers());
    return list;
}

void QSCastListUtils::AddSpeakersInRange(QSCastList& list, const QSScene& scene,
                                         const QSGenericRange<int>& range,
                                         QSRozavText* text) const {
    if (text == nullptr || !range.IsValid())
        return;
    // Holds the upper-case names already listed: John and JOHN become one member, at the place of
    // the first.
    std::unordered_set<std::string> seen;
    seen.max_load_factor(1.0F);
    // Names from dual dialogue come ahead of those from ordinary cues, even where the cue stands
    // earlier in the text.
    std::vector<std::string> names = GetNamesFromDualDialogueInRange(text, range);
    const std::vector<std::string> cues = GetNamesFromCharactersInRange(text, range);
    names.insert(names.end(), cues.begin(), cues.end());
    for (const std::string& name : names) {
        std::string upper = Upper(name);
        if (!seen.insert(upper).second)
            continue;
        // Must come before the next statement, which moves the name into the new member.
        QSAttributedString arcBeat = scene.GetArcBeat(upper);
        list.Append(QSCastMember(std::move(upper), std::move(arcBeat), true));
    }
}

std::vector<std::string>
QSCastListUtils::GetNamesFromCharactersInRange(QSRozavText* text,
                                               const QSGenericRange<int>& range) const {
    std::vector<std::string> names;
    if (text == nullptr || !range.IsValid() || mScript == nullptr)
        return names;
    const QSElement* character = mScript->GetElementList().GetCharacter();
    if (character == nullptr)
        return names;
    const QSStyleSheetID style = character->GetParagraphSpec().GetStyleSheetID();
    // The style comes from the script's own Character element even when the text searched is
    // another one, such as that of an omitted scene.
    int at = text->Formats().FindParagraphOfStyle(style, false, style, nullptr,
                                                  QSPositionSpec(range.start));
    while (at >= 0 && at < range.end) {
        const QSGenericRange<int> paragraph = ParagraphText(*text, at);
        // A cue that starts before the range's end is read to the end of its paragraph, even past
        // the range. The parenthetical goes, so that it does not make a second name of the same
        // character.
        const std::string name =
            QSStringUtils::RemoveParenthetical(QSCharacterElement::ReadCue(*text, paragraph));
        if (!name.empty())
            names.push_back(name);
        // Passing true, where the first search passes false, takes the search beyond the paragraph
        // just read; without that step forward the loop would not end.
        at = text->Formats().FindParagraphOfStyle(style, true, style, nullptr, QSPositionSpec(at));
    }
    return names;
}

std::vector<std::string>
QSCastListUtils::GetNamesFromDualDialogueInRange(QSRozavText* text,
                                                 const QSGenericRange<int>& range) const {
    std::vector<std::string> names;
    if (text == nullptr || !range.IsValid() || mScript == nullptr)
        return names;
    auto* scriptText = dynamic_cast<QSSPText*>(text);
    // Dual dialogue is looked for only in a QSSPText; another kind of text yields no names here,
    // and its speakers come from its cues alone.
    if (scriptText == nullptr)
        return names;
    text->Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, range, [&](const QSRozavEmbeddedRef& object, int at) {
            if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
                return;
            // Caught for each object by itself, so that a damaged one does not stop the visit to
            // those after it.
            try {
                const QSEmbeddedDualDialogue dualDialogue(
                    scriptText, scriptText->Embedded().GetEmbedRecordAt(at));
                // The name is the cue at offset 0 of each column, left before right; a null column
                // is passed over.
                for (QSRozavText* column :
                     {dualDialogue.GetLeftText(), dualDialogue.GetRightText()})
                    if (column != nullptr)
                        names.push_back(QSStringUtils::RemoveParenthetical(
                            QSCharacterElement::ReadCueAt(*column, 0)));
            } catch (const QSException&) {
                // A damaged object names nobody.
            }
        });
    return names;
}

QSCastList QSCastListUtils::GetScriptCastList() const {
    QSCastList result;
    if (mScript == nullptr)
        return result;
    // The loop below merges the cast lists the scenes hold, so those marked dirty have to be made
    // again first.
    mScript->RebuildDirtyCastLists();
    const int count = mScript->GetSceneCount();
    if (count > 0) {
        for (int i = 0; i < count; ++i)
            MergeCastList(result, mScript->GetScene(i).GetCastList());
        return result;
    }
    // A script without scenes has no scene lists to merge, so its Character paragraphs are walked
    // directly.
    const QSElement* character = mScript->GetElementList().FindElementByName(kCharacterElement);
    if (character == nullptr)
        return result;
    QSSPText& text = *mScript->GetSPText();
    QSCastList cues;
    for (int at = 0; at < text.GetTextLength();) {
        const int found = mScript->FindParagraphOfElement(*character, at);
        if (found < 0)
            break;
        const QSGenericRange<int> paragraph = ParagraphText(text, found);
        if (paragraph.start < 0)
            break;
        cues.AddMember(QSCharacterElement::ReadCue(text, paragraph), QSAttributedString(), false);
        // The paragraph range leaves out the return, so one more steps over it. An empty paragraph
        // from 4 to 4 thus moves the search to 5 and cannot hold it in place.
        at = paragraph.end + 1;
    }
    MergeCastList(result, cues);
    return result;
}

// Members new to the target are appended in the source's order, after those already there.
void QSCastListUtils::MergeCastList(QSCastList& target, const QSCastList& source) {
    for (auto member = source.Begin(); member != source.End(); ++member)
        MergeMember(target, *member);
}

void QSCastListUtils::MergeMember(QSCastList& target, const QSCastMember& member) {
    // Most merges add a new name or meet one that needs no change: the list is copied only
    // to make a silent member speak.
    const auto same = std::find(target.Begin(), target.End(), member);
    if (same == target.End()) {
        target.Append(member);
        return;
    }
    // Merging can turn a silent member into a speaking one but not the reverse: someone silent in
    // one scene who speaks in the next ends up speaking, in whichever order the lists come.
    if (!member.IsSpeaking() || same->IsSpeaking())
        return;
    // The rebuilt list keeps the target's order and its own copy of the member, with only the
    // speaking mark changed. The target is replaced last, because the iterators used in the loop
    // point into it.
    QSCastList merged;
    for (auto existing = target.Begin(); existing != target.End(); ++existing) {
        QSCastMember copy = *existing;
        if (existing == same)
            copy.SetSpeaking(true);
        merged.Append(std::move(copy));
    }
    target = std::move(merged);
}

void QSCastListUtils::SortByUserOrder(QSCastList& list) const {
    // The event is sent on each call, even without a script, when the list keeps its order.
    TrackAnalyticsEvent(QSUsageEvents::kEventCastListOptions, "", "");
    if (mScript != nullptr)
        list.SortByOrder(mScript->GetCastListOrder());
}

bool QSCastListUtils::IsSpeakingInScene(const std::string& name, const QSScene& scene) {
    // Kept in a local so that the iterators below belong to one list that lives as long as they
    // do.
    const QSCastList cast = scene.GetCastList();
    const auto member = std::find(cast.Begin(), cast.End(), name);
    return member != cast.End() && member->IsSpeaking();
}

// Not the opposite of IsSpeakingInScene: for a name that is not in the scene both answer false.
bool QSCastListUtils::IsNonSpeakingInScene(const std::string& name, const QSScene& scene) {
    const QSCastList cast = scene.GetCastList();
    const auto member = std::find(cast.Begin(), cast.End(), name);
    return member != cast.End() && !member->IsSpeaking();
}

bool QSCastListUtils::IsInScene(const std::string& name, const QSScene& scene) {
    return scene.GetCastList().Contains(name);
}

bool QSCastListUtils::IsCharacterInScene(const std::string& name, const QSScene& scene) {
    const QSCastList cast = scene.GetCastList();
    // The name is put in upper case first, as the names built from cues are; the three checks
    // above pass it on as given.
    return std::find(cast.Begin(), cast.End(), Upper(name)) != cast.End();
}

void QSCastListUtils::HandScenes(std::int32_t code, const std::vector<QSScene>& scenes) const {
    // The undo value carries the vector's address as an integer. Some callers pass a temporary
    // that dies when the call ends, so the address must not be used after that. The script is not
    // checked here, so callers do that first.
    mScript->GetSPText()->SetUndoValue(code, reinterpret_cast<std::intptr_t>(&scenes));
}

void QSCastListUtils::PostSceneChanged(const QSScene& scene) const {
    // Posted with the script as subject, which QSAutoCastListProcessor observes; it answers by
    // queueing the scene at the selection.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScenePropertiesChanged,
                                                 std::to_string(scene.GetParagraphIndex()),
                                                 mScript);
}

bool QSCastListUtils::AddCharacterToScene(const std::string& name, QSScene& scene) {
    if (mScript == nullptr || !scene.IsValid())
        return false;
    // The scope opens first and the scene is handed over before the member is added, so the undo
    // step receives it ahead of the change.
    const QSUndoRecordingScope recording(*mScript->GetSPText(), kCastListAction);
    HandScenes(kCastListAction, {scene});
    scene.AddCastMember(name, QSAttributedString(), false);
    PostSceneChanged(scene);
    return true;
}

bool QSCastListUtils::RemoveCharacterFromScene(const std::string& name, QSScene& scene,
                                               bool recordUndo) {
    // Only silent members can be taken out here. A speaker is read from the cues in the text and
    // would return when the list is built again.
    if (mScript == nullptr || !scene.GetNonSpeakingMembers().Contains(name))
        return false;
    // Declared outside the condition so that the scope, when there is one, stays open until the
    // method returns and covers the change.
    std::optional<QSUndoRecordingScope> recording;
    if (recordUndo) {
        recording.emplace(*mScript->GetSPText(), kCastListAction);
        HandScenes(kCastListAction, {scene});
    }
    scene.RemoveCastMember(name);
    PostSceneChanged(scene);
    return true;
}

bool QSCastListUtils::RemoveCharacterFromAllScenes(const std::string& name) {
    if (mScript == nullptr)
        return false;
    // The affected scenes are gathered before anything changes, so that one undo step can take
    // them all and nothing is recorded when there are none.
    std::vector<QSScene> kept;
    for (const QSScene& scene : mScript->GetScenesFromRange(QSDocumentRangeSpec()))
        if (scene.GetNonSpeakingMembers().Contains(name))
            kept.push_back(scene);
    if (kept.empty())
        return false;
    const QSUndoRecordingScope recording(*mScript->GetSPText(), kRemoveNonSpeakingAction);
    HandScenes(kRemoveNonSpeakingAction, kept);
    // Passing false stops each removal from opening a scope of its own; the one above covers them
    // all. Each scene still posts its own change, and the cast-list change follows once at the
    // end.
    for (QSScene& scene : kept)
        RemoveCharacterFromScene(name, scene, false);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kCastListChanged, mScript);
    return true;
}

bool QSCastListUtils::ReplaceCharacterInScene(const std::string& oldName,
                                              const std::string& newName, QSScene& scene,
                                              bool recordUndo) {
    if (mScript == nullptr)
        return false;
    const std::string oldUpper = Upper(oldName);
    const std::string newUpper = Upper(newName);
    // Refused when the new name is already in the scene, which would leave two members with one
    // name. Changing john to JOHN is refused too, as both are the same in upper case.
    if (IsCharacterInScene(newUpper, scene) || !scene.GetCastList().Contains(oldUpper))
        return false;
    std::optional<QSUndoRecordingScope> recording;
    if (recordUndo) {
        recording.emplace(*mScript->GetSPText(), kCastListAction);
        HandScenes(kCastListAction, {scene});
    }
    scene.ReplaceCastMember(oldUpper, newUpper);
    PostSceneChanged(scene);
    return true;
}

bool QSCastListUtils::ValidateCharacterInScene(const std::string& name, const QSScene& scene,
                                               std::function<void()> completion) const {
    std::string message;
    if (!name.empty()) {
        if (!IsCharacterInScene(name, scene))
            return true;
        message = Upper(name) + kAlreadyInScene;
    } else {
        message = kBlankName;
    }
    // The alert does not block: the answer is false at once, and the completion, moved into the
    // callback, runs when the alert calls back. Without a dialog factory, or when the name is
    // accepted, the completion is not called.
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance())
        dialogs->AlertAsync(message, "", QSAlertType::OK, QSDialogTypeNote, nullptr, "", "",
                            [completion = std::move(completion)](int) {
                                if (completion)
                                    completion();
                            });
    return false;
}

std::string QSCastListUtils::GetNewCharacterName(const QSScene& scene) {
    std::vector<std::string> names;
    const QSCastList cast = scene.GetCastList();
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        names.push_back(member->GetName());
    return MakeUniqueName(names, kNewCharacterName, [](const std::string& name) { return name; });
}

std::string
QSCastListUtils::MakeUniqueName(const std::vector<std::string>& names, const std::string& base,
                                const std::function<std::string(const std::string&)>& transform) {
    // Highest number in use after the base, where the bare base counts as 1. With base X, the
    // names X and X 3 give X 4, X alone gives X 2, and no match gives X. Gaps are not filled.
    long long highest = 0;
    for (const std::string& name : names) {
        const std::string transformed = transform(name);
        // Only the beginning has to match, so a longer word that starts with the base counts as
        // well.
        if (transformed.compare(0, base.size(), base) != 0)
            continue;
        long long value = 1;
        // Anything after the base that is not a usable number counts as 1, including one too large
        // to add one to.
        if (!ParseCount(transformed.substr(base.size()), value))
            value = 1;
        highest = std::max(highest, value);
    }
    if (highest > 0)
        return base + " " + std::to_string(highest + 1);
    return base;
}

void QSCastListUtils::ApplyCastListElement(bool enabled, const std::string& elementName) {
    if (mScript == nullptr)
        return;
    // The order matters: old cast lists become General before the chosen element becomes Cast
    // List, or the paragraphs just converted would be turned into General too. When enabled with
    // Cast List itself, neither step runs; when disabled, only this one does.
    if (!enabled || elementName != kCastListElement)
        mScript->ConvertElementParagraphs(kCastListElement, kGeneralElement);
    if (enabled && elementName != kCastListElement)
        mScript->ConvertElementParagraphs(elementName, kCastListElement);
}
