/*
 * Backs the window that edits a script's completion lists. Edits go straight into the text's own
 * lists, while mSaved keeps a copy from the time of opening that Cancel restores and ListsChanged
 * compares against. The current list id picks the list and the capitals rule for showing its
 * entries. Rebuild and ValidateCurrentList go through the completion manager, whereas the entry
 * edits and the sorting change the lists directly.
 */
#include "completion/QSRavuzArazDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSWaitCursor.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontSpec.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace {

// A missing element list or a missing element counts as not set in capitals.
bool IsAllCaps(const QSElementList* elements, int32_t type) {
    const QSElement* element = elements ? elements->FindElementByType(type) : nullptr;
    return element && (element->GetFontSpec().GetStyle() & QSFontSpec::kAllCaps) != 0;
}

template <class Entry> void SortByName(std::vector<Entry>& list) {
    // The sort is stable, so names that differ only in letter case keep their order.
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        return QSStringUtils::CompareNoCase(a.GetName(), b.GetName()) < 0;
    });
}

template <class Entry> std::vector<std::string> NamesOf(const std::vector<Entry>& list) {
    std::vector<std::string> names;
    names.reserve(list.size());
    for (const Entry& entry : list)
        names.push_back(entry.GetName());
    return names;
}

} // namespace

// The text is held by reference and has to outlive the dialog, while the lists are copied. The
// capitals flags are read once here, so a later change to an element's font does not reach them.
QSRavuzArazDialog::QSRavuzArazDialog(QSSPText& text)
    : mText(text), mSaved(text.GetTextData().GetRavuzArazLists()),
      mCurrentList(QSRavuzArazMgr::kCharacterList) {
    TrackAnalyticsEvent(QSUsageEvents::kEventRavuzAraz, "", "");
    const QSElementList* elements = text.GetElementList();
    mCharacterAllCaps = IsAllCaps(elements, QSElement::kCharacter);
    mSceneHeadingAllCaps = IsAllCaps(elements, QSElement::kSceneHeading);
    mTransitionAllCaps = IsAllCaps(elements, QSElement::kTransition);
}

void QSRavuzArazDialog::Cancel() {
    QSRavuzArazLists& lists = mText.GetTextData().GetRavuzArazLists();
    // The lists are assigned one by one because assigning the whole structure would also bring
    // back the separators. A separator changed since opening therefore still makes ListsChanged
    // true after Cancel.
    lists.mSceneIntros = mSaved.mSceneIntros;
    lists.mCharacters = mSaved.mCharacters;
    lists.mLocations = mSaved.mLocations;
    lists.mTransitions = mSaved.mTransitions;
    lists.mTimesOfDay = mSaved.mTimesOfDay;
    lists.mExtensions = mSaved.mExtensions;
}

// Names are compared in order and with their letter case, so sorting a list counts as a change
// when it moves an entry. An actor changed on its own does not count, since NamesOf takes just the
// names.
bool QSRavuzArazDialog::ListsChanged() const {
    const QSRavuzArazLists& lists = mText.GetTextData().GetRavuzArazLists();
    return NamesOf(lists.mCharacters) != NamesOf(mSaved.mCharacters) ||
           NamesOf(lists.mExtensions) != NamesOf(mSaved.mExtensions) ||
           NamesOf(lists.mSceneIntros) != NamesOf(mSaved.mSceneIntros) ||
           NamesOf(lists.mLocations) != NamesOf(mSaved.mLocations) ||
           NamesOf(lists.mTimesOfDay) != NamesOf(mSaved.mTimesOfDay) ||
           NamesOf(lists.mTransitions) != NamesOf(mSaved.mTransitions) ||
           lists.mSceneIntroSeparator != mSaved.mSceneIntroSeparator ||
           lists.mTimeOfDaySeparator != mSaved.mTimeOfDaySeparator;
}

bool QSRavuzArazDialog::IsCurrentListAllCaps() const {
    switch (mCurrentList) {
    case 0:
        return false;
    // Intros, locations and times of day are all parts of a scene heading and share its flag;
    // characters and extensions share the one for the character element.
    case QSRavuzArazMgr::kSceneIntroList:
    case QSRavuzArazMgr::kLocationList:
    case QSRavuzArazMgr::kTimeOfDayList:
        return mSceneHeadingAllCaps;
    case QSRavuzArazMgr::kTransitionList:
        return mTransitionAllCaps;
    default:
        return mCharacterAllCaps;
    }
}

int QSRavuzArazDialog::GetCurrentListId() const {
    return mCurrentList == 0 ? QSRavuzArazMgr::kCharacterList : mCurrentList;
}

// 0 is kept as "no list", 4 stays 4, and both 7 and -1 fall back to the characters.
void QSRavuzArazDialog::SetCurrentList(int id) {
    if (id == 0)
        mCurrentList = 0;
    else if (id >= QSRavuzArazMgr::kExtensionList && id <= QSRavuzArazMgr::kTransitionList)
        mCurrentList = id;
    else
        mCurrentList = QSRavuzArazMgr::kCharacterList;
}

std::vector<std::string> QSRavuzArazDialog::GetCurrentNames() const {
    const QSRavuzArazLists& lists = mText.GetTextData().GetRavuzArazLists();
    switch (mCurrentList) {
    // Without a current list there are no names to show, although the editing methods then work on
    // the characters.
    case 0:
        return {};
    case QSRavuzArazMgr::kExtensionList:
        return NamesOf(lists.mExtensions);
    case QSRavuzArazMgr::kSceneIntroList:
        return NamesOf(lists.mSceneIntros);
    case QSRavuzArazMgr::kLocationList:
        return NamesOf(lists.mLocations);
    case QSRavuzArazMgr::kTimeOfDayList:
        return NamesOf(lists.mTimesOfDay);
    case QSRavuzArazMgr::kTransitionList:
        return NamesOf(lists.mTransitions);
    default:
        return NamesOf(lists.mCharacters);
    }
}

void QSRavuzArazDialog::Rebuild() {
    // Without a manager the lists stay as they are.
    if (QSRavuzArazMgr* mgr = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        mgr->RebuildLists(&mText, GetCurrentListId());
}

void QSRavuzArazDialog::Alphabetize() {
    const QSWaitCursor waiting;
    QSRavuzArazLists& lists = mText.GetTextData().GetRavuzArazLists();
    switch (mCurrentList) {
    case QSRavuzArazMgr::kExtensionList:
        SortByName(lists.mExtensions);
        break;
    case QSRavuzArazMgr::kSceneIntroList:
        SortByName(lists.mSceneIntros);
        break;
    case QSRavuzArazMgr::kLocationList:
        SortByName(lists.mLocations);
        break;
    case QSRavuzArazMgr::kTimeOfDayList:
        SortByName(lists.mTimesOfDay);
        break;
    case QSRavuzArazMgr::kTransitionList:
        SortByName(lists.mTransitions);
        break;
    default:
        SortByName(lists.mCharacters);
        break;
    }
}

void QSRavuzArazDialog::ValidateCurrentList(const std::vector<std::string>& names) {
    // Going through the manager lets it keep the data it derives from the list in step, such as
    // the count of dialogues per character.
    if (QSRavuzArazMgr* mgr = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        mgr->SetList(&mText, names, GetCurrentListId());
}

// The lists hold different entry types, so the function is a generic callable that is compiled for
// each type. What it does to its argument happens in the script's own list, with no copy in
// between.
template <class Function> void QSRavuzArazDialog::EditCurrentList(Function&& edit) {
    QSRavuzArazLists& lists = mText.GetTextData().GetRavuzArazLists();
    switch (mCurrentList) {
    case QSRavuzArazMgr::kExtensionList:
        edit(lists.mExtensions);
        break;
    case QSRavuzArazMgr::kSceneIntroList:
        edit(lists.mSceneIntros);
        break;
    case QSRavuzArazMgr::kLocationList:
        edit(lists.mLocations);
        break;
    case QSRavuzArazMgr::kTimeOfDayList:
        edit(lists.mTimesOfDay);
        break;
    case QSRavuzArazMgr::kTransitionList:
        edit(lists.mTransitions);
        break;
    default:
        edit(lists.mCharacters);
        break;
    }
}

std::string QSRavuzArazDialog::GetDisplayForm(const std::string& name) const {
    // The form is made on a copy, so the name stored in the list keeps its own letter case.
    std::string shown = name;
    if (IsCurrentListAllCaps())
        QSStringUtils::ToUpper(shown);
    else
        QSStringUtils::ToTitle(shown, QSStringUtils::kWordBreak);
    return shown;
}

void QSRavuzArazDialog::RenameEntry(size_t index, const std::string& name) {
    EditCurrentList([index, &name](auto& list) {
        if (index < list.size())
            list[index].SetName(name);
    });
}

void QSRavuzArazDialog::AppendEntry(const std::string& name) {
    // The entry is built from the name alone and goes to the end, with no check for a name that is
    // already there.
    EditCurrentList([&name](auto& list) { list.emplace_back(name); });
}

void QSRavuzArazDialog::RemoveEntry(size_t index) {
    EditCurrentList([index](auto& list) {
        if (index < list.size())
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    });
}

// The new entries are built aside because the old list is still searched for actors while they are
// made; it is replaced at the end. Rows "anna" and "BEN" over an old "Anna" give "anna" her actor
// and leave "BEN" with the default one. If a name occurs twice in the old list, the first entry's
// actor is taken.
void QSRavuzArazDialog::ReplaceEntries(const std::vector<std::string>& names) {
    EditCurrentList([&names](auto& list) {
        using Entry = typename std::decay_t<decltype(list)>::value_type;
        std::vector<Entry> replaced;
        replaced.reserve(names.size());
        for (const std::string& name : names) {
            replaced.emplace_back(name);
            // Only QSCharacter entries are searched for an actor, so for the other types this
            // block is not compiled.
            if constexpr (std::is_same_v<Entry, QSCharacter>) {
                const auto earlier =
                    std::find_if(list.begin(), list.end(), [&name](const Entry& e) {
                        return QSStringUtils::EqualsNoCase(e.GetName(), name);
                    });
                if (earlier != list.end())
                    replaced.back().mActor = earlier->mActor;
            }
        }
        list = std::move(replaced);
    });
}
