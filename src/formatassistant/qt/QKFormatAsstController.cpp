/*
 * Drives a proofreader over the active script and mirrors its findings in a dialog. Becoming the
 * key window calls reload, which makes a new proofreader; next, fix and ignore then step it and
 * store the outcome in mSelection. The widgets are filled from mSelection by showSelection alone,
 * so a change to it shows only after that call. The rules live in the check boxes and are copied
 * into the proofreader by updateRules, which is why they outlast each proofreader.
 */
#include "formatassistant/qt/QKFormatAsstController.h"

#include "core/base/QSAbstractSingleton.h"
#include "document/QSSPDocument.h"
#include "find/QSDocFindReplace.h"
#include "formatassistant/QSFormatAssistantOptions.h"
#include "script/tags/QSTagManager.h"
#include "windows/display/QSDisplayMgr.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Null when there is no display manager or no active document; reload takes both as nothing to
// check.
QSDocument* ActiveDocument() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActiveDocument() : nullptr;
}

// The holder outlives its content: ReleaseShared can empty it while Qt still runs, and a later
// Shared call would fill it again.
std::unique_ptr<QKFormatAsstController>& SharedController() {
    static std::unique_ptr<QKFormatAsstController> controller;
    return controller;
}

struct RuleControl {
    const char* key;
    const char* title;
};

// Entries stand in the order of the Rule enum, because windowDidLoad uses one index for this table
// and for mRules. Each key becomes the object name of its check box.
constexpr std::array<RuleControl, QKFormatAsstController::kRuleCount> kRuleControls = {{
    {"noInitialSpace", "No space at the start of a paragraph"},
    {"noEmptyElement", "No empty paragraphs"},
    {"charHaveDlg", "A character is followed by dialogue"},
    {"noConsecDlg", "No character speaks twice in a row"},
    {"charPrecedeDlg", "Dialogue follows a character"},
}};

} // namespace

// An empty std::function tests false and is replaced by the default, so reload can call mDocument
// without checking it.
QKFormatAsstController::QKFormatAsstController(DocumentSource document,
                                               QSProofreader::DisplaySource display)
    : QKWindowController(QStringLiteral("Format Assistant")),
      mDocument(document ? std::move(document) : DocumentSource(&ActiveDocument)),
      mDisplay(display ? std::move(display)
                       : QSProofreader::DisplaySource(&QSDocFindReplace::ActiveTextDisplay)) {}

// Defined here because the header only forward-declares QSTagModeStackToggle, and unique_ptr needs
// the complete type to delete it.
QKFormatAsstController::~QKFormatAsstController() = default;

QKFormatAsstController& QKFormatAsstController::Shared() {
    std::unique_ptr<QKFormatAsstController>& controller = SharedController();
    if (!controller)
        controller = std::make_unique<QKFormatAsstController>();
    return *controller;
}

void QKFormatAsstController::ReleaseShared() {
    SharedController().reset();
}

void QKFormatAsstController::windowDidLoad() {
    QDialog& window = *this->window();
    window.setWindowTitle(tr("Format Assistant"));
    window.setModal(false);

    // The widgets start without a parent; the layouts installed below hand them to the window,
    // which deletes them. The members only point at them.
    mViolationField = new QLabel;
    mViolationField->setObjectName("violation");
    mViolationField->setWordWrap(true);
    mCorrectionField = new QLabel;
    mCorrectionField->setObjectName("correction");
    mCorrectionField->setWordWrap(true);
    mErrorMark = new QLabel(QStringLiteral("⚠"));
    mErrorMark->setObjectName("hasError");
    mFixButton = new QPushButton(tr("Fix"));
    mFixButton->setObjectName("fixButton");
    mIgnoreButton = new QPushButton(tr("Ignore"));
    mIgnoreButton->setObjectName("ignoreButton");
    mNextButton = new QPushButton(tr("Next"));
    mNextButton->setObjectName("nextButton");
    mNextButton->setDefault(true);
    auto* options = new QPushButton(tr("Options…"));
    options->setObjectName("optionsButton");
    // A push button in a dialog is auto-default, so without this Options could take over Enter
    // from Next.
    options->setAutoDefault(false);
    connect(mFixButton, &QPushButton::clicked, this, [this] { fix(); });
    connect(mIgnoreButton, &QPushButton::clicked, this, [this] { ignore(); });
    connect(mNextButton, &QPushButton::clicked, this, [this] { next(); });
    connect(options, &QPushButton::clicked, this, [this] { showOptions(); });

    auto* problem = new QGridLayout;
    problem->addWidget(new QLabel(tr("Problem:")), 0, 0);
    problem->addWidget(mErrorMark, 0, 1);
    problem->addWidget(mViolationField, 0, 2);
    problem->addWidget(new QLabel(tr("Correction:")), 1, 0);
    problem->addWidget(mCorrectionField, 1, 2);
    problem->setColumnStretch(2, 1);

    auto* rules = new QGroupBox(tr("Rules"));
    auto* rulesLayout = new QVBoxLayout(rules);
    for (int rule = 0; rule < kRuleCount; ++rule) {
        auto* box = new QCheckBox(tr(kRuleControls[rule].title));
        box->setObjectName(kRuleControls[rule].key);
        connect(box, &QCheckBox::toggled, this, [this](bool on) { ruleDidChange(on); });
        rulesLayout->addWidget(box);
        mRules[rule] = box;
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(options);
    buttons->addStretch();
    buttons->addWidget(mIgnoreButton);
    buttons->addWidget(mFixButton);
    buttons->addWidget(mNextButton);
    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(problem);
    layout->addWidget(rules);
    layout->addLayout(buttons);

    // The rules start on; the switches are the controller's, for the rest of the run.
    activateAllRules();
    // The selection is still empty here, so the error mark is hidden and Fix, Ignore and Next
    // start disabled.
    showSelection();
}

// Reads as off until the window is loaded, since the check box pointers are null before that.
bool QKFormatAsstController::isRuleOn(Rule rule) const {
    return mRules[rule] != nullptr && mRules[rule]->isChecked();
}

void QKFormatAsstController::setRuleOn(Rule rule, bool on) {
    // Gets the window loaded first, as mRules has no boxes until then. A real change of state then
    // emits toggled and reaches the proofreader through ruleDidChange.
    window();
    mRules[rule]->setChecked(on);
}

void QKFormatAsstController::activateAllRules() {
    for (QCheckBox* box : mRules) {
        // Without the blocker each box would run ruleDidChange, which also enables Next; the rules
        // are passed on once, after the loop.
        const QSignalBlocker quiet(box);
        box->setChecked(true);
    }
    updateRules();
}

void QKFormatAsstController::updateRules() {
    if (!mProofreader)
        return;
    QSProofreader::Rules& rules = mProofreader->GetRules();
    rules.noInitialSpace = isRuleOn(kNoInitialSpace);
    rules.noEmptyElement = isRuleOn(kNoEmptyElement);
    rules.charHaveDlg = isRuleOn(kCharHaveDlg);
    rules.noConsecDlg = isRuleOn(kNoConsecDlg);
    rules.charPrecedeDlg = isRuleOn(kCharPrecedeDlg);
}

void QKFormatAsstController::ruleDidChange(bool on) {
    updateRules();
    // A newly enabled rule may find problems in a script already reported as finished, so Next is
    // offered again. Switching a rule off leaves Next as it was.
    if (on)
        mSelection.canNext = true;
    showSelection();
}

void QKFormatAsstController::windowDidBecomeKey() {
    // Showing the window tells of it at once and its activation again a moment later: only the
    // first starts afresh, so that what was found in between stays.
    if (mIsKey)
        return;
    mIsKey = true;
    reload();
}

void QKFormatAsstController::windowDidResignKey() {
    // Lets the next activation run reload again. The proofreader itself is kept until then.
    mIsKey = false;
    mSelection.violation.clear();
    mSelection.correction.clear();
    mSelection.hasError = false;
    mSelection.canNext = false;
    showSelection();
}

void QKFormatAsstController::windowWillClose() {
    mIsKey = false;
    // Released on closing, not on losing the keyboard, so the toggle lasts while the writer works
    // in the script beside the open window.
    mToggle.reset();
}

bool QKFormatAsstController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowDeactivate)
        windowDidResignKey();
    // The deactivation is only observed: the base class still receives the event and decides
    // whether it is consumed.
    return QKWindowController::eventFilter(watched, event);
}

void QKFormatAsstController::reload() {
    window();
    // Reloads happen on each new activation, so an existing toggle is kept instead of making a
    // second one.
    if (!mToggle)
        mToggle = std::make_unique<QSTagModeStackToggle>();
    mSelection.violation.clear();
    mSelection.correction.clear();
    QSDocument* document = mDocument();
    if (document == nullptr) {
        // Without a proofreader next, fix and ignore return at once.
        mProofreader.reset();
        showSelection();
        return;
    }
    // Destroys the old proofreader before the new one is constructed; assignment alone would have
    // both alive for a moment.
    mProofreader.reset();
    mProofreader = std::make_unique<QSProofreader>(false, mDisplay);
    updateRules();
    mSelection.hasError = false;
    // Next is enabled only for a QSSPDocument; any other kind of document leaves it disabled.
    mSelection.canNext = dynamic_cast<QSSPDocument*>(document) != nullptr;
    showSelection();
}

void QKFormatAsstController::next() {
    if (!mProofreader)
        return;
    updateRules();
    const QRect frame = window()->frameGeometry();
    const std::string message =
        mProofreader->Next(QSProofreader::kForward,
                           QSGenericRect<int>(frame.x(), frame.y(), frame.width(), frame.height()));
    const std::string correction = mProofreader->GetCorrection();
    mSelection.violation = QString::fromStdString(message);
    mSelection.correction = QString::fromStdString(correction);
    // Fix needs a correction that can be applied. With an empty one, or the message to correct by
    // hand, Fix is disabled while Ignore and Next stay usable.
    mSelection.canFix = mProofreader->HasViolation() && !correction.empty() &&
                        correction != QSProofreader::CorrectByHandMessage();
    // The end of the walk is recognised by the message text. On FinishedMessage, for example, more
    // is false: the mark hides and Ignore and Next are disabled, but the message itself is still
    // shown.
    const bool more = message != QSProofreader::FinishedMessage() &&
                      message != QSProofreader::NoViolationMessage();
    mSelection.hasError = more;
    mSelection.canNext = more;
    showSelection();
}

void QKFormatAsstController::fix() {
    if (!mProofreader)
        return;
    // The correction is applied before next moves on, because next replaces the current problem
    // and its texts.
    mProofreader->Fix();
    next();
}

void QKFormatAsstController::ignore() {
    if (!mProofreader)
        return;
    mProofreader->IgnoreCurrent();
    next();
}

void QKFormatAsstController::showOptions() {
    ShowFormatAssistantOptions();
}

void QKFormatAsstController::showSelection() {
    // Before windowDidLoad there are no widgets, so a caller only changes mSelection.
    if (mViolationField == nullptr)
        return;
    mViolationField->setText(mSelection.violation);
    mCorrectionField->setText(mSelection.correction);
    mErrorMark->setVisible(mSelection.hasError);
    mFixButton->setEnabled(mSelection.canFix);
    // Follows hasError and not canFix, so that a problem without an automatic correction can still
    // be skipped.
    mIgnoreButton->setEnabled(mSelection.hasError);
    mNextButton->setEnabled(mSelection.canNext);
}
