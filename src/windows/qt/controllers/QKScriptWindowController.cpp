#include "windows/qt/controllers/QKScriptWindowController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPlatformInput.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "views/qt/controller/QKView.h"
#include "views/qt/validation/QKCommandValidation.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKStatusBarDelegate.h"
#include "windows/qt/controllers/QKQuillstoneDocumentWindow.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"
#include "windows/qt/split/QKSPSplitView.h"
#include "windows/split/QSSplitView.h"
#include "windows/wrappers/QSSPWindow.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// The virtual key codes of the modifier keys.
constexpr int32_t kCommandKey = 55;
constexpr int32_t kShiftKey = 56;
constexpr int32_t kOptionKey = 58;
constexpr int32_t kControlKey = 59;

// The display mode a window saved when it quit in it. No window offers such a mode, so the
// saved one is dropped rather than left for every later start.
constexpr const char* kDisplayModeKey = "Display Mode";

// A caption of one character (a lone space) says nothing.
bool SaysNothing(const QString& caption) {
    return caption.size() < 2;
}

} // namespace

// Ties the core's notifications to the window's placards.
class QKScriptWindowController::Observer : public QSObserver {
public:
    explicit Observer(QKScriptWindowController& controller) : mController(controller) {
        QSNotificationCenter& center = QSNotificationCenter::The();
        center.AddObserver(this, QSNotificationNames::kDocumentWindowActivated, nullptr);
        center.AddObserver(this, QSNotificationNames::kPaneActivated, nullptr);
    }
    ~Observer() override {
        if (QSNotificationCenter* center = QSNotificationCenter::Instance())
            center->RemoveObserver(this, "");
    }
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    void Notify(const QSNotification&) override { mController.updatePlacards(nullptr); }

private:
    QKScriptWindowController& mController;
};

QKScriptWindowController::QKScriptWindowController(QSSPDocument& document)
    : QKRozavWindowController(document),
      mSplitView(new QKSPSplitView(&QKScriptPaneViewFactory::PaneWidget)),
      mSceneButton(new QPushButton), mStatusText(new QLabel), mUpdateTimer(new QTimer(this)) {
    window().setCentralWidget(mSplitView);
    mSceneButton->setFlat(true);
    mSceneButton->setFont(placardFont());
    mSceneButton->setFocusPolicy(Qt::NoFocus);
    mSceneButton->hide();
    mStatusText->hide();
    statusBar().insertWidget(0, mSceneButton);
    statusBar().insertWidget(1, mStatusText, 1);

    connect(mUpdateTimer, &QTimer::timeout, this, &QKScriptWindowController::timerFired);
    mUpdateTimer->start(kStatusCaptionInterval);
    mObserver = std::make_unique<Observer>(*this);

    if (QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr)
        QSPreference().Remove(kDisplayModeKey);
}

QKScriptWindowController::~QKScriptWindowController() = default;

std::shared_ptr<QSSPDocument> QKScriptWindowController::qsSPDocument() const {
    return std::dynamic_pointer_cast<QSSPDocument>(rozavDocument());
}

void QKScriptWindowController::timerFired() {
    if (isKeyWindow())
        updateShortcutTitle();
}

void QKScriptWindowController::updateShortcutTitle() {
    QString caption = buildStatusAreaCaption();
    if (SaysNothing(caption)) {
        const std::shared_ptr<QSSPDocument> document = qsSPDocument();
        caption = document ? QString::fromStdString(document->GetStatusHint()) : QString();
    }
    if (mStatusText->text() != caption)
        mStatusText->setText(caption);
}

QString QKScriptWindowController::buildStatusAreaCaption() const {
    const QString debugCaption = buildDebugCaption();
    if (!SaysNothing(debugCaption))
        return debugCaption;
    const bool command = QSIsModifierKeyDown(kCommandKey);
    const bool shift = QSIsModifierKeyDown(kShiftKey);
    const bool option = QSIsModifierKeyDown(kOptionKey);
    const bool control = QSIsModifierKeyDown(kControlKey);
    QString caption = QStringLiteral(" ");
    const std::shared_ptr<QSSPDocument> document = qsSPDocument();
    if (!document)
        return caption;
    if (command && !control)
        caption += QString::fromStdString(document->GetCommandKeyCaption());
    else if (command && control)
        caption += QString::fromStdString(document->GetMoreElementsCaption());
    else if (option && !control && !command)
        caption += QString::fromStdString(document->GetOptionKeyCaption(shift, command, option));
    return caption;
}

QString QKScriptWindowController::buildDebugCaption() const {
    const bool command = QSIsModifierKeyDown(kCommandKey);
    const bool shift = QSIsModifierKeyDown(kShiftKey);
    const bool option = QSIsModifierKeyDown(kOptionKey);
    const bool control = QSIsModifierKeyDown(kControlKey);
    const std::shared_ptr<QSSPDocument> document = qsSPDocument();
    QSSPText* text = document ? document->GetSPText() : nullptr;
    if (command && option && shift)
        return text ? QString::number(text->GetSelection().start) : QStringLiteral(" ");
    if (command && option && control) {
        if (text == nullptr)
            return QStringLiteral(" ");
        const QSGenericPoint<int> position = text->GetScrollPosition();
        return QStringLiteral("%1,%2").arg(position.x).arg(position.y);
    }
    if (shift && option && control) {
        const QPoint screen = QCursor::pos();
        const QPoint inWindow = window().mapFromGlobal(screen);
        return QStringLiteral("Screen Location(%1,\t%2)\tWindow Location(%3,\t%4)")
            .arg(screen.x())
            .arg(screen.y())
            .arg(inWindow.x())
            .arg(inWindow.y());
    }
    return QStringLiteral(" ");
}

QSSplitView* QKScriptWindowController::panes() const {
    const auto* wrapper = dynamic_cast<const QSSPWindow*>(macDocumentWindow());
    return wrapper ? wrapper->GetSplitView() : nullptr;
}

QObject* QKScriptWindowController::activePaneController() const {
    const QSSplitView* splitView = panes();
    auto* pane = dynamic_cast<QKView*>(splitView ? splitView->GetActiveView() : nullptr);
    return pane ? dynamic_cast<QObject*>(pane->GetViewController()) : nullptr;
}

void QKScriptWindowController::updatePlacards(QObject* paneController) {
    if (paneController == nullptr) {
        if (!isKeyWindow())
            return;
        paneController = activePaneController();
    }
    if (auto* delegate = dynamic_cast<QKStatusBarDelegate*>(paneController)) {
        delegate->updateScenePlacard(*mSceneButton);
        delegate->updateStatusText(*mStatusText);
    } else {
        mSceneButton->setEnabled(false);
        disconnect(mSceneButton, &QPushButton::clicked, nullptr, nullptr);
        mSceneButton->hide();
        mStatusText->hide();
    }
    QKRozavWindowController::updatePlacards(paneController);
}

bool QKScriptWindowController::updateCommand(QSCommandUIObject& command) {
    if (updateNightModeCommand(command))
        return true;
    QSSplitView* splitView = panes();
    return splitView != nullptr && splitView->UpdateCommand(command);
}

void QKScriptWindowController::performSplitViewCommand(QObject* sender) {
    const QVariant tag = sender ? sender->property(QKNSWindow::kTagProperty) : QVariant();
    if (QSSplitView* splitView = panes(); splitView != nullptr && tag.isValid())
        splitView->ExecuteCommand(tag.toInt());
}

void QKScriptWindowController::processViewSegmentedControl(QObject* sender) {
    performSplitViewCommand(sender);
}

bool QKScriptWindowController::validateUserInterfaceItem(QAction& item) {
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}

void QKScriptWindowController::windowWillClose() {
    mUpdateTimer->stop();
    QKRozavWindowController::windowWillClose();
}
