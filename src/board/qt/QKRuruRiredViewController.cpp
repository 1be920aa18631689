/*
 * Builds the board pane of a script window and turns menu actions, item validation and status bar
 * controls into calls on a weakly held board. An action locks the board for its own duration; some
 * throw when it is gone, others do nothing. When the board view gains the focus, or a zoom action
 * ends, the window's controller is asked to refresh the status bar from this one. The placard
 * methods then take over the zoom controls and set them from the board's level, with signals
 * blocked so that the refresh does not come back as a new zoom.
 */
#include "board/qt/QKRuruRiredViewController.h"

#include "board/model/QSBoardCommandNumbers.h"
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSDisplayBoardZoomCommand.h"
#include "board/qt/QKBoardScrollView.h"
#include "board/qt/QKRuruRiredView.h"
#include "board/ruru/QSAlignToGridCommand.h"
#include "board/ruru/QSArrangeSelectedItemsCommands.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "board/ruru/QSInsertBeatCommand.h"
#include "board/ruru/QSInsertConnectorCommand.h"
#include "board/ruru/QSSnapToGridCommand.h"
#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/prefs/QSNamedColor.h"
#include "core/ui/QSColorMenuMgr.h"
#include "core/ui/QSColorPicker.h"
#include "script/document/QSScript.h"
#include "views/qt/controller/QKControlledView.h"
#include "views/qt/controller/QKPlacardOwner.h"
#include "views/qt/validation/QKCommandValidation.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "views/qt/widgets/QKStatusBarControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <stdexcept>

namespace QSBC = QSBoardCommands;

namespace {

// The Ruru Rired among a script's boards.
constexpr int kRuruRiredKind = 1;
constexpr const char* kToggleGridFailure = "Cannot toggle grid::Board does not exist!";
constexpr const char* kConnectFailure = "Cannot Connect grid::Board does not exist!";
constexpr const char* kNewBeatFailure = "Cannot insert newbeat::Board does not exist!";
constexpr const char* kSendToScriptFailure = "Cannot send to script::Board does not exist!";
constexpr const char* kUpdateFailure = "Cannot update command - Board does not exist";

// A sender that is null or not a QAction gives tag 0.
int TagOf(QObject* sender) {
    const auto* item = qobject_cast<QAction*>(sender);
    return item != nullptr ? QKMenuCommandUIObject::TagOf(*item) : 0;
}

// The colour of a connector colour item's tag; invalid for any other tag.
QSColor ConnectorColorOfTag(int tag) {
    return QSNamedColor::GetColorForCommandId(tag - QSBC::kConnectionColorBase);
}

} // namespace

QKRuruRiredViewController::QKRuruRiredViewController(QSScript& script) : mScript(script) {
    // If the script yields no board or the cast fails, mBoard stays empty; the panel is still
    // built and the actions take their path for a missing board.
    mBoard = std::dynamic_pointer_cast<QSDisplayBoard>(script.GetBoard(kRuruRiredKind, 0));
    mPanel = new QKControlledView();
    mPanel->setViewController(this);
    mRuruRiredView = new QKRuruRiredView();
    mScrollView = new QKBoardScrollView(mPanel, mRuruRiredView);
    auto* layout = new QVBoxLayout(mPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mScrollView);
    mRuruRiredView->InitWithBoard(mBoard);
    mRuruRiredView->installEventFilter(this);
    mFilteredView = mRuruRiredView.data();
}

bool QKRuruRiredViewController::eventFilter(QObject* watched, QEvent* event) {
    // Compared as objects: the view may be on its way out already.
    if (event->type() == QEvent::FocusIn && watched == mFilteredView)
        UpdatePlacards();
    // The focus event is passed on after the refresh, so watching the view takes nothing away from
    // it.
    return QObject::eventFilter(watched, event);
}

void QKRuruRiredViewController::UpdatePlacards() {
    QWidget* window = mPanel ? mPanel->window() : nullptr;
    // A window whose controller is not a QKPlacardOwner fails the cast and is left alone.
    if (auto* owner = dynamic_cast<QKPlacardOwner*>(QKResponderChain::GetController(window)))
        owner->updatePlacards(this);
}

QKRuruRiredViewController::~QKRuruRiredViewController() {
    // The window may have deleted the panel and its view already, which the QPointers show as
    // null. The filter and the responder entry go before the delete, so that events raised while
    // the panel is torn down do not reach a controller that is itself being destroyed.
    if (mRuruRiredView)
        mRuruRiredView->removeEventFilter(this);
    if (mPanel)
        QKResponderChain::SetController(mPanel, nullptr);
    delete mPanel.data();
}

QWidget* QKRuruRiredViewController::view() const {
    return mPanel.data();
}

std::shared_ptr<QSDisplayBoard> QKRuruRiredViewController::RequireBoard(const char* failure) const {
    // The caller receives a strong reference, which keeps the board alive until its action has
    // ended.
    std::shared_ptr<QSDisplayBoard> live = mBoard.lock();
    if (!live)
        throw std::runtime_error(failure);
    return live;
}

void QKRuruRiredViewController::MakeFirstResponder() {
    // setFocus works whatever the focus policy is, so a view marked NoFocus has to be left out by
    // this test.
    if (mRuruRiredView && mRuruRiredView->focusPolicy() != Qt::NoFocus)
        mRuruRiredView->setFocus(Qt::OtherFocusReason);
}

void QKRuruRiredViewController::ForwardTag(QObject* sender) {
    if (const std::shared_ptr<QSDisplayBoard> live = mBoard.lock())
        live->ExecuteCommand(TagOf(sender));
}

void QKRuruRiredViewController::ReportNewBeat() const {
    // The same insertion is counted under one of two events, depending on whether a keyboard
    // shortcut is being run.
    TrackAnalyticsEvent(QKMenuValidation::IsRunningShortcut() ? QSUsageEvents::kEventShortcutAddBeat
                                                              : QSUsageEvents::kEventInsertBeat,
                        QSUsageEvents::kCategoryRuruRired, "");
}

// --- Actions

void QKRuruRiredViewController::toggleGridSnapping() {
    // The order here is shared by the actions below that start with RequireBoard and a focus
    // change. The board is required first, so a failure leaves the focus where it was. Moving the
    // focus next makes a QKTextEditControl that was being edited commit its text before the
    // command runs. The command gets a raw pointer, which live keeps valid until Execute returns.
    const auto live = RequireBoard(kToggleGridFailure);
    MakeFirstResponder();
    QSSnapToGridCommand(live.get()).Execute();
}

void QKRuruRiredViewController::connectorHandler(QObject* sender) {
    const auto live = RequireBoard(kConnectFailure);
    MakeFirstResponder();
    QSInsertConnectorCommand(live.get(), TagOf(sender), nullptr).Execute();
}

void QKRuruRiredViewController::alignToGrid() {
    const auto live = RequireBoard(kToggleGridFailure);
    MakeFirstResponder();
    QSAlignToGridCommand(live.get()).Execute();
}

void QKRuruRiredViewController::cascadeItems() {
    const auto live = RequireBoard(kToggleGridFailure);
    MakeFirstResponder();
    QSCascadeItemsCommand(live.get(), QSBC::kCascadeFromMenu).Execute();
}

void QKRuruRiredViewController::AlignItemsAsColumn() {
    const auto live = RequireBoard(kToggleGridFailure);
    MakeFirstResponder();
    QSAlignAsColumnCommand(live.get(), QSBC::kMakeColumnFromMenu).Execute();
}

void QKRuruRiredViewController::AlignItemsAsRow() {
    const auto live = RequireBoard(kToggleGridFailure);
    MakeFirstResponder();
    QSAlignAsRowCommand(live.get(), QSBC::kMakeRowFromMenu).Execute();
}

void QKRuruRiredViewController::insertNewBeat() {
    const auto live = RequireBoard(kNewBeatFailure);
    MakeFirstResponder();
    QSInsertBeatCommand(live.get()).Execute();
    // Reported after Execute, so an insertion that throws is not counted.
    ReportNewBeat();
}

void QKRuruRiredViewController::insertImage() {
    const auto live = RequireBoard(kNewBeatFailure);
    MakeFirstResponder();
    QSInsertImageBeatCommand(live.get()).Execute();
    // An image beat is counted under the same events as a plain one.
    ReportNewBeat();
}

void QKRuruRiredViewController::sendToScript(QObject* sender) {
    // The temporary shared pointer lasts to the end of the statement, so the board outlives the
    // command. Unlike the insertions, this leaves the focus alone.
    RequireBoard(kSendToScriptFailure)->ExecuteCommand(TagOf(sender));
}

void QKRuruRiredViewController::cut(QObject* sender) {
    ForwardTag(sender);
}

void QKRuruRiredViewController::copy(QObject* sender) {
    ForwardTag(sender);
}

void QKRuruRiredViewController::deleteSelection(QObject* sender) {
    ForwardTag(sender);
}

void QKRuruRiredViewController::find(QObject* sender) {
    ForwardTag(sender);
}

void QKRuruRiredViewController::paste(QObject* sender) {
    // ForwardTag would do nothing without a board, but the focus would still move; leaving here
    // prevents that. The focus moves after the command, the reverse of the insert actions.
    if (!mBoard.lock())
        return;
    ForwardTag(sender);
    MakeFirstResponder();
}

void QKRuruRiredViewController::selectAll(QObject* sender) {
    if (!mBoard.lock())
        return;
    ForwardTag(sender);
    MakeFirstResponder();
}

void QKRuruRiredViewController::zoomIn() {
    if (const auto live = mBoard.lock())
        live->ZoomIn();
    UpdatePlacards();
}

void QKRuruRiredViewController::zoomOut() {
    if (const auto live = mBoard.lock())
        live->ZoomOut();
    UpdatePlacards();
}

void QKRuruRiredViewController::changeZoomLevel(QObject* sender) {
    // A slider sends its value as the level itself, so 150 means 150 percent. Other senders are
    // read for a tag, which goes to the board as a command number.
    if (auto* slider = qobject_cast<QSlider*>(sender)) {
        if (const auto live = mBoard.lock())
            live->SetZoomLevel(slider->value());
        UpdatePlacards();
        return;
    }
    ForwardTag(sender);
    UpdatePlacards();
}

void QKRuruRiredViewController::setTextColor(const QSColor& color) {
    const auto live = mBoard.lock();
    QSConnectorColorCommand(live.get(), color).Execute();
}

void QKRuruRiredViewController::setColor(QObject* sender) {
    const auto* item = qobject_cast<QAction*>(sender);
    if (item == nullptr)
        return;
    // The ampersand marks a menu's shortcut letter and is no part of the name: "&Red" is looked up
    // as "Red".
    QSColor color =
        QSColorMenuMgr::GetColorOfName(item->text().remove(QLatin1Char('&')).toStdString());
    if (color == QSColor::kNone)
        color = QSColor::kBlack;
    setTextColor(color);
}

void QKRuruRiredViewController::setCustomColor() {
    const auto live = std::dynamic_pointer_cast<QSBeatDisplayBoard>(mBoard.lock());
    QSApp* app = QSApp::Instance();
    if (!live || app == nullptr)
        return;
    // The handler stays in the application object after this method returns, so it captures the
    // board weakly and not the controller. It reads the selection when a colour arrives, not when
    // the picker opens.
    app->mColorChangedHandler =
        [weak = std::weak_ptr<QSBeatDisplayBoard>(live)](const QSColor& picked) {
            if (const auto board = weak.lock()) {
                QSColor color = picked;
                board->SetConnectionColor(color, board->GetSelectedItemIDs());
            }
        };
    QSColorPickerFactory* pickers = QSAbstractSingleton<QSColorPickerFactory>::Instance();
    const std::unique_ptr<QSColorPicker> picker = pickers ? pickers->CreateColorPicker() : nullptr;
    if (!picker)
        return;
    const QSColor chosen = picker->ChooseColor(QSColor::kBlack);
    // The handler is read again after ChooseColor returns, so one that was replaced or emptied
    // meanwhile is respected. An invalid colour changes nothing.
    if (chosen.IsValid() && app->mColorChangedHandler)
        app->mColorChangedHandler(chosen);
}

// --- Validation

bool QKRuruRiredViewController::updateCommand(QSCommandUIObject& command) {
    const auto live = RequireBoard(kUpdateFailure);
    const int tag = command.GetTag();
    if (const QSColor color = ConnectorColorOfTag(tag); color != QSColor::kInvalid)
        return QSConnectorColorCommand(live.get(), color).Update(command);
    return live->UpdateCommand(command);
}

bool QKRuruRiredViewController::validateUserInterfaceItem(QAction& item) {
    // A validation runs inside the menu's event handling, which no exception may leave.
    if (!mBoard.lock())
        return false;
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}

// --- Status bar

void QKRuruRiredViewController::updateScenePlacard(QAbstractButton& placard) {
    QKReleaseStatusBarControl(placard);
}

void QKRuruRiredViewController::updatePagePlacard(QAbstractButton& placard) {
    QKReleaseStatusBarControl(placard);
}

void QKRuruRiredViewController::updateZoomPlacard(QComboBox& popup) {
    // Clearing, filling and selecting below change the current index, and nobody listening should
    // take that for a choice by the writer.
    const QSignalBlocker blocked(popup);
    const int steps = static_cast<int>(QSDisplayBoardZoomCommand::kSteps.size());
    // The steps are filled in and the signal is connected when the call reports that the control
    // was taken. Other refreshes reuse both, so connections do not pile up.
    if (QKTakeStatusBarControl(popup, *this)) {
        popup.clear();
        for (const QSDisplayBoardZoomCommand::Step& step : QSDisplayBoardZoomCommand::kSteps)
            popup.addItem(QString::fromLatin1(step.label), step.command);
        connect(&popup, &QComboBox::activated, this, [this, &popup](int index) {
            if (const auto live = mBoard.lock())
                live->ExecuteCommand(popup.itemData(index).toInt());
            // The board may settle on another level than the one asked for, so the title is read
            // back from it.
            updateZoomPlacard(popup);
        });
    }
    // Drops the extra item of an earlier refresh. With nine steps and a level of 137.6, the title
    // is cut to "137%"; if no step has that label it becomes a tenth item at index 9, and the next
    // refresh removes it here before it looks for the new title.
    while (popup.count() > steps)
        popup.removeItem(popup.count() - 1);
    const auto live = mBoard.lock();
    if (!live)
        return;
    const QString title =
        QString::number(static_cast<int>(live->GetZoomLevel())) + QLatin1Char('%');
    int index = popup.findText(title);
    if (index < 0) {
        popup.addItem(title);
        index = popup.count() - 1;
    }
    popup.setCurrentIndex(index);
}

void QKRuruRiredViewController::updateZoomSlider(QSlider& slider) {
    // Without the block, setRange and setValue could emit valueChanged, and changeZoomLevel would
    // write the whole number back to the board: a level of 66.7 would turn into 66. It would also
    // ask for another refresh from within this one.
    const QSignalBlocker blocked(slider);
    if (QKTakeStatusBarControl(slider, *this)) {
        const auto [smallest, largest] = QSDisplayBoardZoomCommand::GetZoomLimits();
        slider.setRange(static_cast<int>(smallest), static_cast<int>(largest));
        // Qt drops the connection when either the slider or this controller is destroyed, so the
        // captured reference is not used after the slider's end.
        connect(&slider, &QSlider::valueChanged, this,
                [this, &slider] { changeZoomLevel(&slider); });
    }
    if (const auto live = mBoard.lock())
        slider.setValue(static_cast<int>(live->GetZoomLevel()));
}

// Does not depend on the board, so the button shows even when the board is gone.
void QKRuruRiredViewController::updateNightModeButton(QAbstractButton& button) {
    button.show();
}

void QKRuruRiredViewController::updateStatusText(QLabel& text) {
    text.hide();
}
