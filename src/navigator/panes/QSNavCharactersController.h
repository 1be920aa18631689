// The Characters pane below the navigator's Characters table: the script's characters counted by
// the values of up to two traits (outer and inner ring), the same weighted by their speeches,
// and the scenes in which at least a minimum number of characters of the chosen values appear
// and speak. The choices are remembered per pair of traits in the script's filter sets. The
// character counts come from the cast report; until it has run the charts stay as they are.
#pragma once

#include "core/base/QSUsageEvents.h"
#include "core/filters/QSFilterSet.h"
#include "navigator/panes/QSNavBottomPaneObserver.h"
#include "navigator/panes/QSPieChartValue.h"
#include "navigator/window/QSNavBottomPaneController.h"
#include "script/characters/QSCastReportDataGathered.h"
#include "script/characters/QSTraitManager.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSDocument;
class QSFilterSetManagerBase;
class QSScript;

class QSNavCharactersController : public QSNavBottomPaneController,
                                  public QSNavBottomPaneObserver {
public:
    static constexpr const char* kAppearances = "Appearances";
    static constexpr const char* kSpeaking = "Speaking";
    // The name of the script's filter-set manager of this pane.
    static constexpr const char* kFilterSetManagerName = "InclusivityAnalysis";
    static constexpr const char* kTraitFilter = "Trait";
    static constexpr const char* kCountFilter = "Count";
    static constexpr const char* kMinCountKey = "MIN";
    // The usage-event category of the pane's choices.
    static inline const std::string& kEventCategory = QSUsageEvents::kCategoryZuvidivurer;

    // The chart colours: index 0 to 8 of the palette, wrapping around.
    static QSColor PaletteColor(std::size_t index);
    // Slices without a value, and the scenes without an appearance.
    static QSColor NeutralColor();

    QSNavCharactersController();
    ~QSNavCharactersController() override;
    QSNavCharactersController(const QSNavCharactersController&) = delete;
    QSNavCharactersController& operator=(const QSNavCharactersController&) = delete;

    void RefreshData() override;
    // Leaving the pane or saving remembers its choices.
    void ApplyChanges() override { SaveState(); }
    void CommitChanges() override {}
    void ApplyChangesTo(QSScriptPaneInterface* /*pane*/) override {}
    void StartObserving() override;
    void StopObserving() override;
    // Another script pane brings back that script's choices.
    void ActivatePane(QSScriptPaneInterface* /*pane*/) override { RestoreFilterSet(); }
    void Notify(const QSNotification& notification) override;

    // Stores the choices when the navigator shows this pane.
    void SaveState();
    void RestoreFilterSet();
    // The platform pane enables or disables its controls.
    virtual void SetControlsEnabled(bool /*enabled*/) {}

    // Index 0 or 1; any other gives an empty text.
    const std::string& GetTraitName(int index) const;
    const std::string& GetTraitValue(int index) const;
    static bool IsValidIndex(int index) { return index == 0 || index == 1; }
    std::uint64_t GetMinCount() const { return mMinCount; }
    // The active script's traits; empty without one.
    const QSTraitManager::Traits& GetTraits() const;
    std::vector<std::string> GetValueNames(const std::string& traitName) const;

    // The writer's choices; each recomputes the charts.
    void SelectTrait(int index, const std::string& name);
    void SelectTraitValue(int index, const std::string& value);
    void SetMinCount(std::uint64_t count);

    const std::array<QSPieChartSeries, 2>& GetCharacterCharts() const { return mCharacterCharts; }
    const std::array<QSPieChartSeries, 2>& GetDialogueCharts() const { return mDialogueCharts; }
    const QSPieChartSeries& GetAppearanceChart() const { return mAppearanceChart; }
    const QSPieChartSeries& GetSpeakingChart() const { return mSpeakingChart; }

    // The active script's manager, made and registered when it has none; null without a script.
    QSFilterSetManagerBase* GetFilterSetManager() const;
    QSFilterSet MakeFilterSet() const;
    void StoreFilterSet();
    // Null looks up the set of the current pair of traits.
    void ApplyFilterSet(const QSFilterSet* set);

protected:
    // The script of the active pane; null when that pane shows none.
    static QSScript* GetActiveScript();
    // Null when no document is active.
    static QSDocument* GetActiveDocument();

private:
    void UpdateEnabledState();
    void RefreshCharacterCharts(const QSTraitManager& traits,
                                const QSCastReportDataGathered::Data& data);
    void RefreshSceneCharts(QSScript& script, const QSTraitManager& traits);
    void HandleCellUpdate(const QSNotification& notification, QSScript& script);
    void HandleCastData(const QSNotification& notification);

    std::string mSelectedCharacter;
    std::array<std::string, 2> mTraitNames;
    std::array<std::string, 2> mTraitValues;
    std::uint64_t mMinCount = 1;
    std::array<QSPieChartSeries, 2> mCharacterCharts;
    std::array<QSPieChartSeries, 2> mDialogueCharts;
    QSPieChartSeries mAppearanceChart;
    QSPieChartSeries mSpeakingChart;
    std::weak_ptr<QSCastReportDataGathered::Data> mCastData;
    // The script the cast data is of, and its lifetime: the data counts only while that
    // script is the active one.
    const QSScript* mCastDataScript = nullptr;
    std::weak_ptr<const void> mCastDataScriptLifetime;
};
