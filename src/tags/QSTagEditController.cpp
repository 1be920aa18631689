/*
 * Turns tagging requests into changes in the script's tag manager. TagSelection and TagAll follow
 * one path: trim the label, find the tag by name in the category or create it, attach it to the
 * ranges, then refresh through DidChangeTags. AddTag and AddSceneTag go through TagSelection and
 * report a usage event only when it succeeds. TagAll takes its ranges from FindInstances and asks
 * before changing anything, while RemoveTag only detaches a tag from a range. The script, its pane
 * and the tag lists are reached through the display manager held by reference, which must
 * therefore outlive the controller.
 */
#include "tags/QSTagEditController.h"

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
#include "find/QSRozavFindReplace.h"
#include "script/document/QSScript.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagChangeCodes.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "tags/QSTagDisplayMgr.h"
#include "tags/QSTagsNavigatorLink.h"
#include "views/panes/QSTextDisplay.h"
#include "views/script/QSScriptDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <memory>

using namespace QSNotificationNames;

namespace {

// Tab, return and space only; a line feed is not in the set.
constexpr const char* kLabelTrimSet = "\t\r ";
constexpr int kEllipsizedLength = 70;

// The instance search reads the text from a position of its own: the selection, which is the
// target itself, is one of the instances, not a match to step over.
class InstanceFinder : public QSRozavFindReplace {
public:
    explicit InstanceFinder(QSTextDisplay* display)
        : QSRozavFindReplace([display] { return display; }) {
        mPosition = 0;
    }
    // The first value is the largest 32-bit int and the second is 0, so no text position can lie
    // between them.
    QSGenericRange<int> GetSelectionRange() override { return {0x7FFFFFFF, 0, false}; }
    void SetPosition(int position) { mPosition = position; }
};

// Every one of the 65,535 tag numbers stands for other tags already: tagging more would reuse one.
void AlertNoTagNumberLeft() {
    // Without a dialog factory the message is skipped; TagSelection still returns false.
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
        const QSDialogType standard(std::make_unique<QSDialogTypeImp>(0));
        dialogs->Alert("The text could not be tagged.",
                       "Every tag number of this script is in use.", 0, standard, nullptr,
                       std::string(), std::string());
    }
}

void PostDocModified(QSScript& script) {
    if (const std::shared_ptr<QSSPText>& text = script.GetSPText())
        QSNotificationCenter::The().PostNotification(kDocModified, text->AsSubject());
}

} // namespace

QSTagEditController::QSTagEditController(QSTagDisplayMgr& displayMgr) : mDisplayMgr(displayMgr) {}

bool QSTagEditController::CanTag() {
    if (!QSTagManager::IsTagModeOn() || mDisplayMgr.IsTaggingBlocked())
        return false;
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    auto* pane = dynamic_cast<QSTextDisplay*>(mDisplayMgr.GetScriptDisplay());
    // The null test on the pane matters: without it, a cast that failed and a missing focused
    // display would compare equal and tagging would be allowed.
    if (displays == nullptr || pane == nullptr || displays->GetFocusedTextDisplay() != pane)
        return false;
    return !IsSpellingWindowVisible();
}

// The window's own lists are rebuilt first, then the navigator if one is installed, and the
// modified notification goes out last, when both have been refreshed.
void QSTagEditController::DidChangeTags() {
    mDisplayMgr.RebuildAll();
    if (QSTagsNavigatorLink* navigator = QSAbstractSingleton<QSTagsNavigatorLink>::Instance())
        navigator->RefreshAfterTagging();
    if (QSScript* script = mDisplayMgr.GetScript())
        PostDocModified(*script);
}

bool QSTagEditController::TagSelection(const QSResolvedRange& range, const std::string& text,
                                       const QSUUID& categoryID) {
    if (!QSTagManager::IsTagModeOn())
        return false;
    const std::string label = QSStringUtils::Trim(text, kLabelTrimSet);
    QSScript* script = mDisplayMgr.GetScript();
    if (label.empty() || categoryID.is_nil() || script == nullptr)
        return false;
    // Opened only after the input checks, so a refused request starts no undo step. It covers both
    // the creation of a missing tag and its use on the range, so that one undo takes back both.
    QSUndoRecordingScope scope(script->GetUndoable(), QSTagChangeCodes::kAddTag);
    QSTagManager& manager = script->GetTagManager();
    const QSTagDefinition* definition = manager.FindDefinitionByName(label, categoryID, true);
    if (definition == nullptr) {
        const QSUUID id = manager.CreateDefinition(label, categoryID);
        // A nil identifier means the manager made no tag, so there is nothing to attach.
        if (id.is_nil())
            return false;
        definition = manager.FindDefinition(id);
    }
    // AddTag answers 0 when it could not give the range a tag number; the writer is told, and no
    // usage event follows because the callers see false.
    if (manager.AddTag(definition->GetID(), range, true) == 0) {
        AlertNoTagNumberLeft();
        return false;
    }
    DidChangeTags();
    return true;
}

// Each text is shortened on its own, so a long label cannot crowd out the target. For "Prop",
// "knife" and 1 the lines read: Tag: "Prop", then: will be applied to 1 instance of, then:
// "knife". A count of 3, or of 0, takes the plural.
std::string QSTagEditController::MakeTagAllText(const std::string& text,
                                                const std::string& targetText, int count) {
    const std::string quote = "\"";
    return "Tag: " + quote + QSStringUtils::Ellipsize(text, kEllipsizedLength, true) + quote +
           "\r\n" + "will be applied to " + std::to_string(count) + " " +
           (count == 1 ? "instance" : "instances") + " of" + "\r\n" + quote +
           QSStringUtils::Ellipsize(targetText, kEllipsizedLength, true) + quote;
}

bool QSTagEditController::TagAll(const std::string& text, const QSUUID& categoryID,
                                 const std::string& targetText) {
    QSScript* script = mDisplayMgr.GetScript();
    if (script == nullptr || script->GetTagManager().FindCategory(categoryID) == nullptr)
        return false;
    // Blanks around the label would make a name the category refuses after the writer said
    // yes: the label is trimmed as a single tagging trims it.
    const std::string label = QSStringUtils::Trim(text, kLabelTrimSet);
    if (label.empty())
        return false;
    // The positions are collected before the question, so the count the writer confirms is the
    // number of ranges the loop goes through.
    std::vector<int> positions;
    const int count = FindInstances(targetText, positions);
    if (count == 0)
        return false;
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (dialogs == nullptr)
        return false;
    if (dialogs->Alert("Tag All", MakeTagAllText(label, targetText, count), QSAlertType::OKCancel,
                       QSDialogTypeCaution, nullptr, "OK", "Cancel") != QSAlertResult::OK)
        return false;
    // Opened after the writer's OK, so Cancel leaves no undo step. The one scope spans the whole
    // loop, which makes all the instances a single undo.
    QSUndoRecordingScope scope(script->GetUndoable(), QSTagChangeCodes::kTagAll);
    QSTagManager& manager = script->GetTagManager();
    const QSTagDefinition* definition = manager.FindDefinitionByName(label, categoryID, true);
    if (definition == nullptr) {
        const QSUUID id = manager.CreateDefinition(label, categoryID);
        if (id.is_nil())
            return false;
        definition = manager.FindDefinition(id);
    }
    const QSUUID id = definition->GetID();
    // The length turns each start into a range: "knife", 5 long, found at 10 gives 10 to 15.
    const int length = QSStringUtils::GetLength(targetText);
    bool tagged = true;
    // AddTag stands left of the &&, so it runs for every position even after one has failed;
    // swapping the operands would stop tagging at the first failure. One failure is enough to make
    // the result false.
    for (const int position : positions)
        tagged = manager.AddTag(id, QSResolvedRange(position, position + length, false), true) !=
                     0 &&
                 tagged;
    // Refreshed once after the loop, not per instance, and also when some instances failed, since
    // others may have been tagged.
    DidChangeTags();
    TrackAnalyticsEvent(QSUsageEvents::kEventTagAll, QSUsageEvents::kCategoryTags, "");
    return tagged;
}

int QSTagEditController::FindInstances(const std::string& targetText,
                                       std::vector<int>& positions) {
    positions.clear();
    const int length = QSStringUtils::GetLength(targetText);
    auto* display = dynamic_cast<QSTextDisplay*>(mDisplayMgr.GetScriptDisplay());
    // An empty target must stop here: with length 0 the loop below would not move past a match.
    if (length == 0 || display == nullptr)
        return 0;
    InstanceFinder finder(display);
    for (;;) {
        const int position = finder.Search(targetText, false, QSFindReplace::kForward);
        if (position < 0)
            break;
        positions.push_back(position);
        // The next search starts just after this match, which rules out overlaps and makes the
        // loop end. Looking for "aa" in "aaaa" gives 0 and 2, not 1.
        finder.SetPosition(position + length);
    }
    return static_cast<int>(positions.size());
}

void QSTagEditController::RemoveTag(const QSResolvedRange& range, const QSUUID& definitionID) {
    QSScript* script = mDisplayMgr.GetScript();
    if (script == nullptr)
        return;
    {
        // The inner block ends the undo scope before the refresh and the notifications below, so
        // their work is not part of the recorded step.
        QSUndoRecordingScope scope(script->GetUndoable(), QSTagChangeCodes::kDeleteTag);
        script->GetTagManager().RemoveTagFromRange(range, definitionID);
    }
    DidChangeTags();
    QSNotificationCenter::The().PostNotification(kTagItemWasDeleted, nullptr);
    TrackAnalyticsEvent(QSUsageEvents::kEventDeleteTag, QSUsageEvents::kCategoryTags, "");
}

bool QSTagEditController::AddTag(const QSResolvedRange& range, const std::string& text,
                                 const QSUUID& categoryID) {
    if (!TagSelection(range, text, categoryID))
        return false;
    TrackAnalyticsEvent(QSUsageEvents::kEventAddTag, QSUsageEvents::kCategoryTags, "");
    return true;
}

bool QSTagEditController::AddSceneTag(const QSScene& scene, const std::string& text,
                                      const QSUUID& categoryID) {
    // The heading range is tagged like any other selection; only the usage event differs from
    // AddTag, which is why this calls TagSelection directly and not AddTag.
    if (!TagSelection(scene.GetHeadingRange(), text, categoryID))
        return false;
    TrackAnalyticsEvent(QSUsageEvents::kEventAddSceneTag, QSUsageEvents::kCategoryTags, "");
    return true;
}
