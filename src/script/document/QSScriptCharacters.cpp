// The script's characters: their traits, filter sets and highlights, and its cast lists: their
// order, the one in which a cast list sorts itself, and building them again after edits.
#include "script/document/QSScript.h"

#include "core/filters/QSFilterSetManager.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "script/characters/QSActiveScriptSource.h"
#include "script/characters/QSCharacterHighlightList.h"
#include "script/document/QSCastListUtils.h"
#include "script/elements/QSElement.h"
#include "script/runs/QSCastList.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <algorithm>

namespace {

// Rebuilds cast lists on request for as long as it exists: the constructor registers it and the
// destructor takes it out again. It holds the script by reference, so the script must outlive it.
class CastListRebuilder : public QSObserver {
public:
    explicit CastListRebuilder(QSScript& script) : mScript(script) {
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kRebuildSceneCastList,
                                                &mScript);
    }
    ~CastListRebuilder() override {
        // Instance() is tested for null so that a rebuilder destroyed after the center skips the
        // removal.
        if (QSNotificationCenter* center = QSNotificationCenter::Instance())
            center->RemoveObserver(this, "");
    }
    // The registration belongs to this object's address; a copy would never have been registered,
    // yet would try to unregister itself.
    CastListRebuilder(const CastListRebuilder&) = delete;
    CastListRebuilder& operator=(const CastListRebuilder&) = delete;

    void Notify(const QSNotification& notification) override {
        const std::string& offset = notification.GetParam();
        // The parameter must be a plain text offset. Empty text, "-5" and "12a" are ignored, and
        // nine digits at most keep the value at 999999999 or below, which std::stoi can return
        // without throwing.
        if (offset.empty() || offset.find_first_not_of("0123456789") != std::string::npos ||
            offset.size() > 9)
            return;
        // The pending edits are dealt with first; the scene at the offset is then rebuilt only if
        // its cast list is still not built.
        mScript.RebuildDirtyCastLists();
        const QSScene scene(std::stoi(offset), mScript.GetSPText().get());
        const QSSPParagraphRun* run = scene.FindParagraphRun();
        if (run != nullptr && !run->IsCastListBuilt())
            scene.RebuildCastList();
    }

private:
    QSScript& mScript;
};

// Whether the scene's range meets the range of the edits.
bool Touches(const QSGenericRange<int>& range, const QSGenericRange<int>& edits) {
    // Both ends count: a scene at 10 to 20 meets edits at 20 to 25, since 10 <= 25 and 20 <= 20.
    return range.IsValid() && range.start <= edits.end && edits.start <= range.end;
}

} // namespace

std::unique_ptr<QSObserver> QSScript::MakeCastListRebuilder() {
    return std::make_unique<CastListRebuilder>(*this);
}

// The names are kept only while the script sorts by user order, so a list sorted in another way
// cannot overwrite the writer's own order.
void QSScript::SetCastListOrder(const QSCastList& castList) {
    if (mCastListSortType != QSCastList::kSortByUserOrder)
        return;
    mCastListOrder.clear();
    for (auto member = castList.Begin(); member != castList.End(); ++member)
        mCastListOrder.push_back(member->GetName());
}

void QSCastList::SortAutomatically() {
    // The sort type comes from the active script; with none active the list sorts by name.
    const QSScript* script = QSActiveScriptSource::Find();
    Sort(script != nullptr ? script->GetCastListSortType() : kSortByName);
}

void QSScript::UpdateSceneCastLists() {
    const int count = GetSceneCount();
    for (int i = 0; i < count; ++i)
        GetScene(i).RebuildCastList();
    // Every scene has just been rebuilt, so no edit is left pending.
    mCastListEdits = QSGenericRange<int>();
}

void QSScript::RebuildDirtyCastLists() {
    // The range is taken and cleared before the rebuilding, so an edit noted while it runs is kept
    // for the next pass.
    const QSGenericRange<int> edits = mCastListEdits;
    mCastListEdits = QSGenericRange<int>();
    const int count = GetSceneCount();
    for (int i = 0; i < count; ++i) {
        const QSScene scene = GetScene(i);
        const QSSPParagraphRun* run = scene.FindParagraphRun();
        if (run == nullptr)
            continue;
        // A list never built is rebuilt wherever it lies; a built one only if its scene meets the
        // edits.
        if (!run->IsCastListBuilt() || (edits.IsValid() && Touches(scene.GetRange(), edits)))
            scene.RebuildCastList();
    }
}

// Widens the one pending range to cover this edit, in offsets of the text after it. With 10 to 20
// pending, 3 characters inserted at 5 give 5 to 23; 15 characters deleted at 12 give 10 to 12, as
// the end never falls below the edit's position.
void QSScript::NoteCastListEdit(int position, int delta) {
    const int reach = position + std::max(delta, 0);
    if (!mCastListEdits.IsValid()) {
        mCastListEdits = QSGenericRange<int>(position, reach);
        return;
    }
    // What stood after the edit moved with it.
    int end = mCastListEdits.end;
    if (end > position)
        end = std::max(end + delta, position);
    // The start needs no shift: an edit before it pulls it down to the edit's position, and a
    // later one leaves it alone.
    mCastListEdits.start = std::min(mCastListEdits.start, position);
    mCastListEdits.end = std::max(end, reach);
}

int QSScript::FindParagraphOfElement(const QSElement& element, int position) {
    const QSStyleSheetID style = element.GetParagraphSpec().GetStyleSheetID();
    return mText->Formats().FindParagraphOfStyle(style, false, style, nullptr,
                                                 QSPositionSpec(position));
}

void QSScript::ConvertElementParagraphs(const std::string& from, const std::string& to) {
    if (from == to)
        return;
    const QSElement* source = mElementList.FindElementByName(from);
    const QSElement* target = mElementList.FindElementByName(to);
    if (source == nullptr || target == nullptr)
        return;
    // Copied: applying an element may make the list look its elements up again.
    const QSElement sourceElement = *source;
    const QSElement targetElement = *target;
    // Two elements that share a paragraph style cannot be told apart by the search, which goes by
    // style alone, so there is nothing to convert.
    if (sourceElement.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID() ==
        targetElement.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID())
        return;
    for (int at = FindParagraphOfElement(sourceElement, 0); at >= 0;) {
        ApplyElement(targetElement, QSRangeSpec(at, at), false);
        // The search resumes at the same offset, relying on the converted paragraph no longer
        // having the source's style.
        const int next = FindParagraphOfElement(sourceElement, at);
        // A paragraph that kept its element would be found for ever.
        if (next == at)
            break;
        at = next;
    }
}

// Builds a new list in cast order, with speaking members only, from what the text has stored under
// their names. Changing the result does not change the text until it is handed to
// SetCharacterHighlights.
QSCharacterHighlightList QSScript::GetCharacterHighlights() {
    QSCharacterHighlightList highlights;
    QSCharacterHighlightList& stored = mText->GetCharacterHighlightList();
    const QSCastList cast = QSCastListUtils(this).GetScriptCastList();
    for (auto member = cast.Begin(); member != cast.End(); ++member) {
        if (!member->IsSpeaking())
            continue;
        const CharacterHighlightInfo entry = stored.Lookup(member->GetName());
        highlights.Add(entry.mCharacterName, entry.mHighlighted, entry.mHighlightColor);
    }
    return highlights;
}

void QSScript::SetCharacterHighlights(const QSCharacterHighlightList& highlights) {
    mText->GetCharacterHighlightList() = highlights;
}

QSFilterSetManagerBase* QSScript::FindFilterSetManager(const std::string& name) const {
    const auto found = mFilterSetManagers.find(name);
    return found != mFilterSetManagers.end() ? found->second.get() : nullptr;
}

// The manager is taken from the caller only on success. When it is empty or the name is already in
// use, the result is null and the caller's pointer is left as it was.
QSFilterSetManagerBase*
QSScript::AddFilterSetManager(const std::string& name,
                              std::unique_ptr<QSFilterSetManagerBase>& manager) {
    if (!manager || mFilterSetManagers.find(name) != mFilterSetManagers.end())
        return nullptr;
    // Read before the move, which leaves the caller's pointer empty.
    QSFilterSetManagerBase* stored = manager.get();
    mFilterSetManagers.emplace(name, std::move(manager));
    return stored;
}

// Retitles the character columns of the scenes table. The old name must match exactly, case
// included, while the new one is stored in capitals: "Maria" becomes "MARIA". Columns of other
// types keep their title even if it equals the old name.
void QSScript::RenameCharacterColumn(const std::string& oldName, const std::string& newName) {
    static constexpr const char* kScenesTable = "NavDynScenes";
    std::vector<QSTableColumnSetting> columns = GetTableColumns(kScenesTable);
    std::string renamed = newName;
    QSStringUtils::ToUpper(renamed);
    bool changed = false;
    for (QSTableColumnSetting& column : columns) {
        const bool character = column.mUserType == "CharacterColumnType" ||
                               column.mUserType == "CharacterArcColumnType";
        if (character && column.mTitle == oldName && column.mTitle != renamed) {
            column.mTitle = renamed;
            changed = true;
        }
    }
    // The columns were edited in a local copy, so they must be stored again to take effect.
    if (changed)
        SetTableColumns(kScenesTable, columns);
}
