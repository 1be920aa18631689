// The Scene Properties pane's controls on Qt: the heading (read only, its whole text in the
// tool tip), the title field and the summary (shown focused or not), each applied when editing
// ends, and the colour pop-up, applied at once, "Custom..." through the colour panel. Beside
// them, across a divider, the scene's cast list, which collapses when the divider leaves it less
// than its minimum width and stays collapsed from one start to the next.
#pragma once

#include "navigator/panes/QSNavScenePropertiesController.h"
#include "navigator/qt/QKNavPanelController.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QComboBox;
class QKSceneSummaryEditView;
class QLabel;
class QLineEdit;
class QSplitter;
class QWidget;

class QKNavScenePropertiesController : public QObject,
                                       public QSNavScenePropertiesController,
                                       public QKNavPanelController {
    Q_OBJECT
public:
    static constexpr const char* kHideCastListKey = "ScenesTabHideCastList";
    // The cast list's side is never narrower than this while shown.
    static constexpr int kCastListMinimumWidth = 150;

    // Runs the colour panel: the initial colour, the chosen one; false when cancelled.
    using ColorPanel = std::function<bool(const QSColor&, QSColor&)>;

    QKNavScenePropertiesController();
    ~QKNavScenePropertiesController() override;

    // The pane's view: it owns it, and whoever shows it must let it go before deleting it.
    QWidget* GetView() const override { return mView; }
    // The summary takes the keyboard.
    void MakeFirstResponder() override;
    void SetColorPanel(ColorPanel panel) { mColorPanel = std::move(panel); }

    std::string GetTitleText() const override;
    void SetTitleText(const std::string& text) override;
    int GetColorIndex() const override;
    void SetColorIndex(int index) override;
    QSRozavTextEdit* GetSummaryEdit() const override;
    void EnableTitle(bool enable) override;
    bool IsTitleEnabled() const override;
    void EnableHeading(bool enable) override;
    void EnableSummary(bool enable) override;
    bool IsSummaryEnabled() const override;
    void EnableColor(bool enable) override;
    bool IsColorEnabled() const override;
    std::string GetHeadingText() const override;
    void SetHeadingText(const std::string& text) override;
    void FillColorPopup() override;

    QLineEdit* GetTitleField() const { return mTitle; }
    QComboBox* GetColorPopup() const { return mColor; }
    QKSceneSummaryEditView* GetSummaryView() const { return mSummary; }

    QSplitter* GetCastListSplit() const { return mSplit; }
    QWidget* GetCastListView() const { return mCastListView; }

    // The pop-up's item was chosen: "Custom..." asks the colour panel first.
    void ChooseColor(int index);

    bool IsCastListHidden() const { return mHideCastList; }
    // Stores the state and reports it when it changes; the divider is not moved.
    void SetHideCastList(bool hide);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> mView;
    QLineEdit* mTitle = nullptr;
    QKSceneSummaryEditView* mSummary = nullptr;
    QComboBox* mColor = nullptr;
    QLabel* mHeading = nullptr;
    QSplitter* mSplit = nullptr;
    QWidget* mCastListView = nullptr;
    bool mHideCastList = false;
    ColorPanel mColorPanel;
};
