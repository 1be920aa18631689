/*
 * Builds pie charts of how the script's characters spread over the values of up to two traits, and
 * of the scenes in which characters with chosen values appear or speak. The traits, values and
 * minimum count are kept per script as a filter set: choosing a trait looks up a stored set,
 * choosing a value or count stores one. Every change ends in RefreshData, which needs cast data
 * delivered earlier by notification and draws only if that data belongs to the active script. The
 * character charts come from that data, the scene charts from the script's own cast lists.
 */
#include "navigator/panes/QSNavCharactersController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/filters/QSFilterSetManager.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "navigator/tables/QSTableCellUpdateMessage.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "script/document/QSScript.h"
#include "script/runs/QSCastList.h"
#include "script/scenes/QSScene.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSharedDocument.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <utility>

namespace {

namespace names = QSNotificationNames;

constexpr const char* kTableCellUpdated = QSTableCellUpdateMessage::kName;
constexpr const char* kBufferedScriptChanged = "Buffered Script Changed Message";
// Has to agree with the number of colours in PaletteColor, because BuildChart wraps its index by
// it.
constexpr std::size_t kPaletteSize = 9;
// The step by which an inner slice is lighter than the one before it, and the channel value
// above which a step would overflow.
constexpr std::int32_t kShadeStep = 0x1a1a;
// Limit and step add up to exactly 0xffff: a channel of 0xe5e5 still steps to full brightness, and
// anything above it is set there directly.
constexpr std::int32_t kShadeLimit = 0xe5e5;

using Tally = std::unordered_map<std::string, std::uint64_t>;
using NestedTally = std::unordered_map<std::string, Tally>;

// Static, because the getters return a reference that has to outlive the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// Values without a name first, then the smaller totals, then by the value's bytes.
std::vector<std::pair<std::string, std::uint64_t>> Ordered(const Tally& tally) {
    // An unordered map has no dependable order, while BuildChart gives out colours by position.
    // The final comparison by name leaves no ties, so equal data gives equal colours.
    std::vector<std::pair<std::string, std::uint64_t>> entries(tally.begin(), tally.end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a.first.empty() != b.first.empty())
            return a.first.empty();
        if (a.second != b.second)
            return a.second < b.second;
        return a.first < b.first;
    });
    return entries;
}

QSColor Lighter(QSColor color) {
    const auto step = [](std::int32_t channel) {
        return channel > kShadeLimit ? 0xffff : channel + kShadeStep;
    };
    color.SetRed(step(color.GetRed()));
    color.SetGreen(step(color.GetGreen()));
    color.SetBlue(step(color.GetBlue()));
    return color;
}

// A ring of exactly one slice gets a second one of value zero, which adds nothing to the total. An
// empty ring stays empty.
void PadSingleSlice(QSPieChartSeries& ring) {
    if (ring.size() == 1)
        ring.emplace_back(0, QSColor::Black(), std::string());
}

// One chart: the outer ring of the tally, and with `inner` the ring of the nested tally, each
// outer value's inner slices in shades of its colour.
std::array<QSPieChartSeries, 2> BuildChart(const Tally& tally, const NestedTally& nested,
                                           bool inner) {
    std::array<QSPieChartSeries, 2> chart;
    // Named values take the colours 1 to 8 and then 0; a tenth starts again at 1. The unnamed
    // value is neutral and uses up no colour.
    std::size_t palette = 1;
    for (const auto& [value, total] : Ordered(tally)) {
        QSColor color = QSNavCharactersController::NeutralColor();
        if (!value.empty()) {
            color = QSNavCharactersController::PaletteColor(palette);
            palette = (palette + 1) % kPaletteSize;
        }
        chart[0].emplace_back(static_cast<double>(total), color, value);
        if (!inner)
            continue;
        const auto found = nested.find(value);
        if (found == nested.end())
            continue;
        // Each named inner slice is one step lighter than the last, starting one step above the
        // outer colour: a channel of 0x3030 gives 0x4a4a, then 0x6464. Unnamed inner slices do not
        // advance the shade.
        QSColor shade = color;
        for (const auto& [innerValue, innerTotal] : Ordered(found->second)) {
            if (innerValue.empty()) {
                chart[1].emplace_back(static_cast<double>(innerTotal),
                                      QSNavCharactersController::NeutralColor(), std::string());
            } else {
                shade = Lighter(shade);
                chart[1].emplace_back(static_cast<double>(innerTotal), shade, innerValue);
            }
        }
    }
    PadSingleSlice(chart[0]);
    PadSingleSlice(chart[1]);
    return chart;
}

// A count as a positive decimal number; anything else is no count.
bool ParseCount(const std::string& text, std::uint64_t& count) {
    std::uint64_t parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // The whole text has to be the number: "12x" stops early, "-3" is no unsigned number, and a
    // value too large reports an error. The caller's count is written only after these tests.
    if (text.empty() || error != std::errc() || stop != end || parsed == 0)
        return false;
    count = parsed;
    return true;
}

} // namespace

QSColor QSNavCharactersController::PaletteColor(std::size_t index) {
    static const std::array<QSColor, kPaletteSize> kPalette = {
        QSColor::FromRGB8(0xd7, 0x30, 0x27), QSColor::FromRGB8(0x45, 0x75, 0xb4),
        QSColor::FromRGB8(0xf4, 0x6d, 0x43), QSColor::FromRGB8(0x74, 0xad, 0xd1),
        QSColor::FromRGB8(0xfd, 0xae, 0x61), QSColor::FromRGB8(0xab, 0xd9, 0xe9),
        QSColor::FromRGB8(0xfe, 0xe0, 0x90), QSColor::FromRGB8(0xe0, 0xf3, 0xf8),
        QSColor::FromRGB8(0xff, 0xff, 0xbf)};
    // The index wraps, so any value gives a colour.
    return kPalette[index % kPaletteSize];
}

QSColor QSNavCharactersController::NeutralColor() {
    return QSColor(52000, 52000, 52000);
}

QSNavCharactersController::QSNavCharactersController() {
    RestoreFilterSet();
}

QSNavCharactersController::~QSNavCharactersController() {
    StopObserving();
}

QSScript* QSNavCharactersController::GetActiveScript() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    auto* pane = displays != nullptr
                     ? dynamic_cast<QSScriptPaneInterface*>(displays->GetActivePane())
                     : nullptr;
    return pane != nullptr ? pane->GetScript() : nullptr;
}

QSDocument* QSNavCharactersController::GetActiveDocument() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActiveDocument() : nullptr;
}

// An index outside the two traits gives an empty string instead of reading past the array.
const std::string& QSNavCharactersController::GetTraitName(int index) const {
    return IsValidIndex(index) ? mTraitNames[index] : Empty();
}

const std::string& QSNavCharactersController::GetTraitValue(int index) const {
    return IsValidIndex(index) ? mTraitValues[index] : Empty();
}

const QSTraitManager::Traits& QSNavCharactersController::GetTraits() const {
    // Static for the same reason as Empty: a reference to it is returned when no script is active.
    static const QSTraitManager::Traits kNone;
    QSScript* script = GetActiveScript();
    return script != nullptr ? script->GetCharacterTraits().GetTraits() : kNone;
}

std::vector<std::string>
QSNavCharactersController::GetValueNames(const std::string& traitName) const {
    QSScript* script = GetActiveScript();
    return script != nullptr ? script->GetCharacterTraits().GetValueNames(traitName)
                             : std::vector<std::string>();
}

// Clears the charts for a script the data does not belong to, and leaves them as they are while
// there is no data to draw from.
void QSNavCharactersController::RefreshData() {
    QSScript* script = GetActiveScript();
    // Another script's data never shows as this script's.
    if (script == nullptr ||
        (mCastDataScript != nullptr &&
         (script != mCastDataScript || mCastDataScriptLifetime.expired()))) {
        // Comparing pointers is not enough, since a new script can get the address of a closed
        // one; the expired lifetime tells them apart. As long as no data has arrived the
        // remembered script is null and does not count as a mismatch.
        mCharacterCharts = {};
        mDialogueCharts = {};
        mAppearanceChart.clear();
        mSpeakingChart.clear();
        return;
    }
    // The controller holds the data only weakly; the shared pointer taken here keeps it alive
    // until the refresh is done.
    const std::shared_ptr<QSCastReportDataGathered::Data> data = mCastData.lock();
    if (!data || data->empty())
        return;
    const QSTraitManager& traits = script->GetCharacterTraits();
    // A scene asks for its cast list to be built by a notification, which the quiet below
    // would drop: the lists are built first.
    script->RebuildDirtyCastLists();
    // What the refresh changes must not come back into the pane.
    const QSNotificationFilterScope quiet;
    // Without a first trait there is nothing to group characters by. The scene charts are
    // refreshed either way and apply their own conditions.
    if (mTraitNames[0].empty()) {
        mCharacterCharts = {};
        mDialogueCharts = {};
    } else {
        RefreshCharacterCharts(traits, *data);
    }
    RefreshSceneCharts(*script, traits);
    UpdateEnabledState();
}

// Groups by the first trait and, inside each value, by the second. Two characters with F and Old,
// F and Young, speaking 10 and 4 times, give F a count of 2 and 14 dialogues, with inner slices of
// 10 and 4. The inner slices of a value always add up to its outer slice.
void QSNavCharactersController::RefreshCharacterCharts(
    const QSTraitManager& traits, const QSCastReportDataGathered::Data& data) {
    Tally counts;
    Tally dialogues;
    NestedTally nestedCounts;
    NestedTally nestedDialogues;
    for (const QSCharacterData& character : data) {
        const std::string a = traits.GetCharacterValue(character.mName, mTraitNames[0]);
        const std::string b = traits.GetCharacterValue(character.mName, mTraitNames[1]);
        // A negative number of dialogues counts as 0; converted to unsigned as it is, it would
        // become a huge total.
        const auto spoken = static_cast<std::uint64_t>(std::max(character.mDialogues, 0));
        ++counts[a];
        dialogues[a] += spoken;
        ++nestedCounts[a][b];
        nestedDialogues[a][b] += spoken;
    }
    // With the same trait chosen twice the inner ring would only repeat the outer one, so it is
    // left out.
    const bool inner = !mTraitNames[1].empty() && mTraitNames[1] != mTraitNames[0];
    mCharacterCharts = BuildChart(counts, nestedCounts, inner);
    mDialogueCharts = BuildChart(dialogues, nestedDialogues, inner);
}

// Counts scenes, not characters, so each scene adds at most one to either total. Both charts stay
// empty without scenes or without a first value.
void QSNavCharactersController::RefreshSceneCharts(QSScript& script, const QSTraitManager& traits) {
    const int scenes = script.GetSceneCount();
    mAppearanceChart.clear();
    mSpeakingChart.clear();
    if (scenes == 0 || QSTraitManager::IsNone(mTraitValues[0]))
        return;
    // The second trait narrows the match only when it has a name, differs from the first and has a
    // value; otherwise the first decides alone.
    const bool second = !mTraitNames[1].empty() && mTraitNames[1] != mTraitNames[0] &&
                        !mTraitValues[1].empty();
    // Both sides are compared without regard to case, and the character's value is cleaned first,
    // as ApplyFilterSet does with stored values.
    const auto matches = [&](const std::string& name, int index) {
        return QSStringUtils::EqualsNoCase(
            QSTraitManager::CleanValueName(traits.GetCharacterValue(name, mTraitNames[index])),
            mTraitValues[index]);
    };
    std::uint64_t appearing = 0;
    std::uint64_t speaking = 0;
    for (int index = 0; index < scenes; ++index) {
        const QSCastList cast = script.GetScene(index).GetCastList();
        std::uint64_t matching = 0;
        bool present = false;
        bool speaks = false;
        for (auto member = cast.Begin(); member != cast.End(); ++member) {
            if (!matches(member->GetName(), 0) || (second && !matches(member->GetName(), 1)))
                continue;
            // A scene counts once enough members match: with a minimum of 2, one matching member
            // is not enough and the second makes the scene count.
            if (++matching >= mMinCount) {
                present = true;
                speaks = speaks || member->IsSpeaking();
            }
        }
        appearing += present ? 1 : 0;
        speaking += speaks ? 1 : 0;
    }
    // With no such scene the appearance chart is a single slice of value 0, and the speaking chart
    // stays empty.
    if (appearing == 0) {
        mAppearanceChart.emplace_back(0, NeutralColor(), kAppearances);
        return;
    }
    // Of 10 scenes with 6 appearing and 4 speaking, the appearance chart gets 4 and 6, and the
    // speaking chart 4, 2 and 4. The subtractions cannot go below zero, because a scene speaks
    // only if it also appears.
    const auto rest = static_cast<double>(static_cast<std::uint64_t>(scenes) - appearing);
    mAppearanceChart.emplace_back(rest, NeutralColor(), std::string());
    mAppearanceChart.emplace_back(static_cast<double>(appearing), PaletteColor(1), kAppearances);
    mSpeakingChart.emplace_back(rest, NeutralColor(), std::string());
    if (appearing != speaking)
        mSpeakingChart.emplace_back(static_cast<double>(appearing - speaking), PaletteColor(2),
                                    "<" + std::to_string(mMinCount) + " " + kSpeaking);
    if (speaking != 0)
        mSpeakingChart.emplace_back(static_cast<double>(speaking), PaletteColor(0), kSpeaking);
}

void QSNavCharactersController::UpdateEnabledState() {
    SetControlsEnabled(!QSIsActiveDocumentShared());
}

// Only the controller shown in the navigator window stores its choices.
void QSNavCharactersController::SaveState() {
    const QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    if (window != nullptr && window->GetBottomPane() == this)
        StoreFilterSet();
}

void QSNavCharactersController::StartObserving() {
    // The navigation names belong to the base class, whose Notify handles them; the names below
    // are handled here.
    StartNavigationObserving();
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : {names::kNavigatorSelectedCharacter, kTableCellUpdated,
                             QSCastReportDataGathered::kName, names::kDocumentOpened})
        center.AddObserver(static_cast<QSNavBottomPaneObserver*>(this), name, nullptr);
}

void QSNavCharactersController::StopObserving() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(static_cast<QSNavBottomPaneObserver*>(this), "");
}

// Without a current set ApplyFilterSet gets null and looks for one matching the present choices.
void QSNavCharactersController::RestoreFilterSet() {
    const QSFilterSetManagerBase* manager = GetFilterSetManager();
    ApplyFilterSet(manager != nullptr ? manager->GetCurrent() : nullptr);
    RefreshData();
}

void QSNavCharactersController::Notify(const QSNotification& notification) {
    // The base runs first, before the test for a script, so navigation messages reach it in any
    // case.
    QSNavBottomPaneObserver::Notify(notification);
    QSScript* script = GetActiveScript();
    if (script == nullptr)
        return;
    const std::string name = notification.GetName();
    if (name == names::kNavigatorSelectedCharacter) {
        // Only remembered here; the next cell update is applied to this character.
        mSelectedCharacter = notification.GetParam();
    } else if (name == kTableCellUpdated) {
        HandleCellUpdate(notification, *script);
    } else if (name == QSCastReportDataGathered::kName) {
        HandleCastData(notification);
    } else if (name == names::kDocumentOpened) {
        // The scene charts read the cast lists, so these are updated before the refresh.
        script->UpdateSceneCastLists();
        RefreshData();
    }
}

// The message carries only the new text and its column, which serves as the trait's name. The
// character comes from the last selection notification, so that one has to arrive first.
void QSNavCharactersController::HandleCellUpdate(const QSNotification& notification,
                                                 QSScript& script) {
    if (const auto* update =
            dynamic_cast<const QSTableCellUpdateMessage*>(notification.GetMessage())) {
        const QSDynamicTableCell& cell = update->GetValue();
        script.GetCharacterTraits().SetCharacterValue(QSTraitManager::CleanValueName(cell.mText),
                                                      cell.mColumn, mSelectedCharacter);
    }
    RefreshData();
    QSNotificationCenter::The().PostNotification(kBufferedScriptChanged, &script);
}

void QSNavCharactersController::HandleCastData(const QSNotification& notification) {
    const auto* gathered =
        dynamic_cast<const QSCastReportDataGathered*>(notification.GetMessage());
    const auto* script = dynamic_cast<const QSScript*>(notification.GetSubject());
    // Data that names no script belongs to none.
    if (gathered == nullptr || script == nullptr)
        return;
    // Data, script and lifetime are replaced together before the refresh, which checks them
    // against the active script. Data for a script that is not active therefore clears the charts.
    mCastData = gathered->GetData();
    mCastDataScript = script;
    mCastDataScriptLifetime = script->WatchLifetime();
    RefreshData();
}

// Creates the manager on first use and hands it to the script, so even a lookup can add one to the
// script.
QSFilterSetManagerBase* QSNavCharactersController::GetFilterSetManager() const {
    QSScript* script = GetActiveScript();
    if (script == nullptr)
        return nullptr;
    if (QSFilterSetManagerBase* manager = script->FindFilterSetManager(kFilterSetManagerName))
        return manager;
    std::unique_ptr<QSFilterSetManagerBase> made =
        std::make_unique<QSFilterSetManager<QSNavCharacterFilterSetHasher>>();
    return script->AddFilterSetManager(kFilterSetManagerName, made);
}

// Writes the present choices as three filters, one for each trait and one for the count. The set
// serves both as the key for a lookup and as the entry to store; a minimum of 3 is written as "3"
// and read back by ParseCount.
QSFilterSet QSNavCharactersController::MakeFilterSet() const {
    const auto value = [](const std::string& key) { return std::make_shared<QSFilter>(key); };
    return {QSFilter(kTraitFilter, 0, mTraitNames[0], value(mTraitValues[0])),
            QSFilter(kTraitFilter, 1, mTraitNames[1], value(mTraitValues[1])),
            QSFilter(kCountFilter, 0, kMinCountKey, value(std::to_string(mMinCount)))};
}

void QSNavCharactersController::StoreFilterSet() {
    if (QSFilterSetManagerBase* manager = GetFilterSetManager())
        manager->Add(MakeFilterSet());
}

// Without a manager the choices go back to empty traits and a minimum of 1. If neither a set is
// given nor one is found, they stay as they are.
void QSNavCharactersController::ApplyFilterSet(const QSFilterSet* set) {
    const QSFilterSetManagerBase* manager = GetFilterSetManager();
    if (manager == nullptr) {
        mTraitNames = {};
        mTraitValues = {};
        mMinCount = 1;
        return;
    }
    if (set == nullptr)
        set = manager->Find(MakeFilterSet());
    if (set == nullptr)
        return;
    for (const QSFilter& filter : *set) {
        if (filter.mName == kTraitFilter && IsValidIndex(filter.mIndex)) {
            mTraitNames[filter.mIndex] = filter.mKey;
            // A filter without a value changes the trait's name but keeps the value chosen before.
            if (filter.mValue)
                mTraitValues[filter.mIndex] = QSTraitManager::CleanValueName(filter.mValue->mKey);
        } else if (filter.mName == kCountFilter && filter.mValue) {
            // A count another program wrote as no number keeps the minimum as it was.
            ParseCount(filter.mValue->mKey, mMinCount);
        }
    }
}

void QSNavCharactersController::SelectTrait(int index, const std::string& name) {
    if (!IsValidIndex(index))
        return;
    // Compared before the assignment, since afterwards the two would always be equal.
    const bool changed = name != mTraitNames[index];
    mTraitNames[index] = name;
    // The new name has to be in place already, because the lookup key is built from the fields. A
    // set found this way can replace the values and the minimum count too.
    ApplyFilterSet(nullptr);
    RefreshData();
    if (changed)
        TrackAnalyticsEvent(index == 0 ? QSUsageEvents::kEventChangeScenesAttr1
                                       : QSUsageEvents::kEventChangeScenesAttr2,
                            kEventCategory, "");
}

void QSNavCharactersController::SelectTraitValue(int index, const std::string& value) {
    if (!IsValidIndex(index))
        return;
    // A change of case alone is stored and drawn but not reported as a change.
    const bool changed = QSTraitManager::DiffersNoCase(value, mTraitValues[index]);
    mTraitValues[index] = value;
    StoreFilterSet();
    RefreshData();
    if (changed)
        TrackAnalyticsEvent(index == 0 ? QSUsageEvents::kEventChangeTrait1
                                       : QSUsageEvents::kEventChangeTrait2,
                            kEventCategory, "");
}

void QSNavCharactersController::SetMinCount(std::uint64_t count) {
    const bool changed = count != mMinCount;
    mMinCount = count;
    // Stored after the field is set, because the set is built from the fields.
    StoreFilterSet();
    RefreshData();
    if (changed)
        TrackAnalyticsEvent(QSUsageEvents::kEventChangeScenesNumber, kEventCategory, "");
}
