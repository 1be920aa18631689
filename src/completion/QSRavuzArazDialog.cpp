#include "completion/QSRavuzArazDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSWaitCursor.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/hooks/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontSpec.h"

#include <algorithm>

namespace {

bool IsAllCaps(const QSElementList* elements, int32_t type) {
    const QSElement* element = elements ? elements->FindElementByType(type) : nullptr;
    return element && (element->GetFontSpec().GetStyle() & QSFontSpec::kAllCaps) != 0;
}

template <class Entry> void SortByName(std::vector<Entry>& list) {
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

QSRavuzArazDialog::QSRavuzArazDialog(QSSPText& text)
    : mText(text), mSaved(text.GetRavuzArazLists()), mCurrentList(QSRavuzArazMgr::kCharacterList) {
    TrackAnalyticsEvent("RavuzAraz", "", "");
    const QSElementList* elements = text.GetElementList();
    mCharacterAllCaps = IsAllCaps(elements, QSElement::kCharacter);
    mSceneHeadingAllCaps = IsAllCaps(elements, QSElement::kSceneHeading);
    mTransitionAllCaps = IsAllCaps(elements, QSElement::kTransition);
}

void QSRavuzArazDialog::Cancel() {
    QSRavuzArazLists& lists = mText.GetRavuzArazLists();
    lists.mSceneIntros = mSaved.mSceneIntros;
    lists.mCharacters = mSaved.mCharacters;
    lists.mLocations = mSaved.mLocations;
    lists.mTransitions = mSaved.mTransitions;
    lists.mTimesOfDay = mSaved.mTimesOfDay;
    lists.mExtensions = mSaved.mExtensions;
}

bool QSRavuzArazDialog::IsCurrentListAllCaps() const {
    switch (mCurrentList) {
    case 0:
        return false;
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

void QSRavuzArazDialog::SetCurrentList(int id) {
    if (id == 0)
        mCurrentList = 0;
    else if (id >= QSRavuzArazMgr::kExtensionList && id <= QSRavuzArazMgr::kTransitionList)
        mCurrentList = id;
    else
        mCurrentList = QSRavuzArazMgr::kCharacterList;
}

std::vector<std::string> QSRavuzArazDialog::GetCurrentNames() const {
    const QSRavuzArazLists& lists = mText.GetRavuzArazLists();
    switch (mCurrentList) {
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
    if (QSRavuzArazMgr* mgr = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        mgr->RebuildLists(&mText, GetCurrentListId());
}

void QSRavuzArazDialog::Alphabetize() {
    const QSWaitCursor waiting;
    QSRavuzArazLists& lists = mText.GetRavuzArazLists();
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
    if (QSRavuzArazMgr* mgr = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        mgr->SetList(&mText, names, GetCurrentListId());
}
