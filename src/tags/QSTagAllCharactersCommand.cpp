/*
 * Tags cues in two steps: it first walks the script and records which cues to tag, then adds all
 * the tags. CueTagger carries the work between the steps; each pass, the text before the first
 * scene or one scene, starts with no names seen, while the recorded tags pile up until Apply().
 * The changes share one undo scope and happen while drawing is suspended. The tag displays are
 * refreshed last, after that scope has closed.
 */
#include "tags/QSTagAllCharactersCommand.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/scenes/QSSPDualDialogueParagraph.h"
#include "script/scenes/QSSPParagraph.h"
#include "script/tags/QSTagChangeCodes.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "tags/QSTagDisplayMgr.h"

#include <list>
#include <set>
#include <string>

namespace {

// One cue to tag once the passes are done.
struct PendingTag {
    // The script offset of the dual dialogue that holds the cue; -1 for the script's own text.
    int mDualDialogue = -1;
    // Read only when mDualDialogue is 0 or more.
    bool mLeft = false;
    QSUUID mDefinition{};
    QSGenericRange<int> mRange;
};

// Remembers names for one pass but pending tags for all of them. The manager is only referenced
// and must outlive the tagger.
class CueTagger {
public:
    CueTagger(QSTagManager& manager, const QSUUID& category)
        : mManager(manager), mCategory(category) {}

    // Forgets the names alone, so a character is recorded again in the next scene while earlier
    // records stay.
    void StartPass() { mSeen.clear(); }
    // The first cue of each name in the pass is recorded.
    void Visit(const QSSPParagraph& paragraph) {
        if (paragraph.GetElementType() != QSElement::kCharacter)
            return;
        std::string name = QSCharacterElement::GetNameWithoutExtension(
            QSStringUtils::FromU16String(paragraph.GetText16()), true);
        // Upper case makes "Anna" and "ANNA" one name, both for the check below and for the
        // definition.
        QSStringUtils::ToUpper(name);
        if (name.empty() || mSeen.count(name) != 0)
            return;
        QSUUID id;
        // An existing definition of the category is reused, so a second run or a later scene does
        // not create the name again.
        if (const QSTagDefinition* existing = mManager.FindDefinitionByName(name, mCategory, true))
            id = existing->GetID();
        else
            id = mManager.CreateDefinition(name, mCategory);
        // Without an id the name is not marked as seen either, so the next cue of that name in the
        // pass tries again.
        if (id.is_nil())
            return;
        PendingTag tag;
        tag.mDefinition = id;
        const int start = paragraph.GetRange().start;
        // Covers the name alone, from the paragraph's start: a name of length 4 at offset 100
        // gives 100 to 104.
        tag.mRange = QSGenericRange<int>(start, start + QSStringUtils::GetLength(name), false);
        if (const auto* dual = dynamic_cast<const QSSPDualDialogueParagraph*>(&paragraph)) {
            const std::shared_ptr<QSEmbeddedDualDialogue>& object = dual->GetDualDialogue();
            tag.mDualDialogue = dual->GetOffset();
            // Any text other than the right one counts as left; without a dual dialogue object the
            // cue goes to the right column.
            tag.mLeft = object != nullptr && dual->GetTextObject() != object->GetRightText();
        }
        mPending.push_back(tag);
        mSeen.insert(name);
    }
    // Runs after the walks, so no tag is added while a paragraph iterator is still in use.
    void Apply() {
        for (const PendingTag& tag : mPending) {
            if (tag.mDualDialogue < 0)
                mManager.AddTag(tag.mDefinition, tag.mRange, true);
            else
                mManager.AddTagInColumn(tag.mDualDialogue, tag.mLeft ? 0 : 1, tag.mDefinition,
                                        tag.mRange, true);
        }
    }

private:
    QSTagManager& mManager;
    QSUUID mCategory;
    std::set<std::string> mSeen;
    std::list<PendingTag> mPending;
};

// A default-constructed iterator marks the end.
void Walk(QSSPParagraphIterator paragraph, CueTagger& tagger) {
    for (; paragraph != QSSPParagraphIterator(); ++paragraph)
        tagger.Visit(*paragraph);
}

} // namespace

bool QSTagAllCharactersCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(QSTagManager::IsTagModeOn());
    return QSTagManager::IsTagModeOn();
}

bool QSTagAllCharactersCommand::Execute() {
    QSSPText* text = mDocument != nullptr ? mDocument->GetSPText() : nullptr;
    if (text == nullptr)
        return false;
    QSScript& script = mDocument->GetScript();
    {
        QSUndoRecordingScope scope(script.GetUndoable(), QSTagChangeCodes::kTagCharacters);
        QSTagManager& manager = script.GetTagManager();
        const QSTagCategory* category = manager.GetCastMembersCategory(true);
        if (category == nullptr)
            return true;
        CueTagger tagger(manager, category->GetID());
        // Must be paired with ResumeDrawing() below, so no return may come between the two.
        text->SuspendDrawing();
        // Each walk ends with its scene, so a cue is recorded by one pass only.
        const int scenes = script.GetSceneCount();
        // True when text stands before the first scene, as with a first scene starting at 40, or
        // when there are no scenes and the whole script is one pass.
        if (scenes == 0 || script.GetScene(0).GetRange().start > 0) {
            tagger.StartPass();
            Walk(QSSPParagraphIterator(std::make_shared<QSSPParagraph>(0, text), &script), tagger);
        }
        for (int index = 0; index < scenes; ++index) {
            tagger.StartPass();
            Walk(script.GetScene(index).begin(), tagger);
        }
        tagger.Apply();
        text->ResumeDrawing(true);
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocModified,
                                                     text->AsSubject());
        TrackAnalyticsEvent(QSUsageEvents::kEventTagAllCharacters, QSUsageEvents::kCategoryTags,
                            "");
    }
    // The run may have created definitions, so the lists on display are rebuilt.
    QSTagDisplayMgr::RefreshActive();
    return true;
}
