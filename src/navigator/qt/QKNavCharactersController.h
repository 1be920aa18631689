// The Characters pane's controls on Qt: the two trait pop-ups, the three pie charts with their
// captions, the scene options (an attribute of each trait and the minimum count) in a popover
// beside their button, and the capture that saves the pane as a picture and opens it.
#pragma once

#include "navigator/panes/QSNavCharactersController.h"
#include "navigator/qt/QKNavPanelController.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QComboBox;
class QKPieChartView;
class QKPopoverFrame;
class QLabel;
class QSpinBox;
class QToolButton;
class QWidget;

class QKNavCharactersController : public QObject,
                                  public QSNavCharactersController,
                                  public QKNavPanelController {
    Q_OBJECT
public:
    // The only item of the second attribute pop-up while no distinct second trait is chosen.
    static constexpr const char* kNoSecondAttribute = "Attribute of Trait 2";
    static constexpr const char* kCaptureSuffix = " - Zuvidivurer.png";

    QKNavCharactersController();
    ~QKNavCharactersController() override;

    QWidget* GetView() const override { return mView; }

    void RefreshData() override;
    void StartObserving() override;
    void Notify(const QSNotification& notification) override;
    void SetControlsEnabled(bool enabled) override;

    // Refills both trait pop-ups, then the count.
    void RefreshControls();
    // The pop-up of trait 0 or 1 was chosen from, or its attribute's, or the count.
    void SelectTraitFromPopup(int index);
    void SelectAttributeFromPopup(int index);
    void SetMinCountFromField();
    // Saves the pane as a picture in the temporary folder and opens it; false when there is no
    // active document or the picture could not be written (an alert says why).
    bool Capture();
    // The picture's file name for the document.
    static std::string CaptureFileName(const std::string& documentName);

    QComboBox* GetTraitPopup(int index) const { return mTraitPopups[index]; }
    QComboBox* GetAttributePopup(int index) const { return mAttributePopups[index]; }
    QSpinBox* GetMinCountField() const { return mMinCount; }
    QKPieChartView* GetChartView(int index) const { return mCharts[index]; }
    QLabel* GetScenesCaption() const { return mScenesCaption; }
    const QString& GetScenesOptionsText() const { return mScenesOptions; }
    const QString& GetTraitOptionsText() const { return mTraitOptions; }
    bool ShouldDisableSecondAttribute() const { return mDisableSecondAttribute; }
    QKPopoverFrame* GetScenesOptionsPopup() const;
    QToolButton* GetScenesOptionsButton() const { return mScenesButton; }
    // The scene options stay open while the writer picks a trait: a press on either trait
    // pop-up, or in the list it opens, keeps them; any other press outside closes them.
    bool ScenesOptionsShouldClose(const QWidget* pressed, const QPoint& globalPos) const;

private:
    void FillTraitPopup(int index);
    void RefreshCaptions();
    void RefreshScenesCaption();
    void ShowScenesOptions();

    QPointer<QWidget> mView;
    std::array<QComboBox*, 2> mTraitPopups{};
    std::array<QComboBox*, 2> mAttributePopups{};
    QSpinBox* mMinCount = nullptr;
    std::array<QKPieChartView*, 3> mCharts{};
    std::array<QLabel*, 2> mTraitCaptions{};
    QLabel* mScenesCaption = nullptr;
    QToolButton* mScenesButton = nullptr;
    QToolButton* mCaptureButton = nullptr;
    // Kept in the view while closed, shown in the view's window; the window may take it along
    // when it goes first.
    QPointer<QKPopoverFrame> mScenesPopup;
    QString mScenesOptions;
    QString mTraitOptions;
    bool mDisableSecondAttribute = true;
};
