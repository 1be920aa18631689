/*
 * Builds a row of insert buttons beside a text panel and turns each click into a label in the
 * header dialog's active text. A click reaches insertOptions, which matches the button's title
 * against a table and passes the label's kind to the dialog model held by the sheet's controller.
 * That controller is set after construction, so until then a click only repaints the view. The
 * command and notification overrides answer ruler and zoom matters here and leave the rest to the
 * base class.
 */
#include "views/qt/headers/QKHeaderFooterViewController.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/text/QSRozavText.h"
#include "printing/QSHeaderDialog.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/headers/QKHeaderSheetDialogController.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QAbstractButton>
#include <QHBoxLayout>

#include <array>

namespace range = qs::textinterface::range;

namespace {

struct InsertButton {
    const char* title;
    int32_t kind;
};

// The titles are the lookup keys for insertOptions and must equal the texts given to AddButton: a
// button renamed in one place only would insert nothing.
constexpr std::array<InsertButton, 7> kInsertButtons = {{
    {"Page", QSHeaderDisplayObject::kPageNumberLabel},
    {"Date", QSHeaderDisplayObject::kDateLabel},
    {"Scene", QSHeaderDisplayObject::kSceneNumberLabel},
    {"Label", QSHeaderDisplayObject::kParagraphLabel},
    {"Active Revision", QSHeaderDisplayObject::kActiveRevisionLabel},
    {"Collated Revisions", QSHeaderDisplayObject::kCollatedRevisionsLabel},
    {"File Name", QSHeaderDisplayObject::kFileNameLabel},
}};

} // namespace

QKHeaderFooterViewController::QKHeaderFooterViewController(const std::shared_ptr<QSRozavText>& text)
    : QKRozavTextViewController(text), mButtonBar(new QWidget) {
    // The layout has to exist before the first AddButton, which adds its button through
    // mButtonBar->layout().
    auto* row = new QHBoxLayout(mButtonBar);
    row->setContentsMargins(0, 0, 0, 0);
    mPageBtn = AddButton("Page");
    mDateBtn = AddButton("Date");
    mSceneBtn = AddButton("Scene");
    mLabelBtn = AddButton("Label");
    mActiveRevisionBtn = AddButton("Active Revision");
    mCollatedRevisionBtn = AddButton("Collated Revisions");
    mFileNameButton = AddButton("File Name");
    row->addStretch();
    showHideRuler(true);
}

// A bar the sheet never took into its tab is the editor's to delete.
QKHeaderFooterViewController::~QKHeaderFooterViewController() {
    // The bar's pointer turns null if a parent has already deleted the bar; a bar that still has a
    // parent is left for that parent to delete.
    if (mButtonBar && mButtonBar->parent() == nullptr)
        delete mButtonBar.data();
}

QPushButton* QKHeaderFooterViewController::AddButton(const char* title) {
    auto* button = new QPushButton(QString::fromUtf8(title), mButtonBar);
    mButtonBar->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, button] { insertOptions(button); });
    return button;
}

void QKHeaderFooterViewController::insertOptions(QObject* button) {
    auto* sender = qobject_cast<QAbstractButton*>(button);
    QSHeaderDialog* dialog = mHeaderDialog ? mHeaderDialog->dialog() : nullptr;
    if (sender != nullptr && dialog != nullptr) {
        const std::string title = sender->text().toStdString();
        for (const InsertButton& insert : kInsertButtons) {
            if (title == insert.title)
                dialog->InsertLabel(insert.kind);
        }
    }
    // The caret is drawn again where the insertion left it.
    if (dialog != nullptr) {
        // Setting the selection to itself leaves the range as it is.
        if (const std::shared_ptr<QSRozavText> text = dialog->GetActiveText())
            text->SetSelectionRange(range::SELECTION, true);
    }
    if (QKRozavTextView* view = rozavTextView())
        view->update();
}

bool QKHeaderFooterViewController::updateCommand(QSCommandUIObject& command) {
    const int32_t tag = command.GetTag();
    if (tag == kQSToggleRulerCommand) {
        command.SetTitle(isRulerShown() ? "Hide Ruler" : "Show Ruler");
        // The title still tells the ruler's state, but the item stays disabled, and returning true
        // keeps the base class from enabling it.
        command.SetEnabled(false);
        command.SetChecked(false);
        return true;
    }
    // Compares command numbers as an inclusive range, so a command numbered between the two is
    // disabled too.
    if (tag >= kQSZoomInCommand && tag <= kQSZoom300Command) {
        command.SetEnabled(false);
        return true;
    }
    return QKRozavTextViewController::updateCommand(command);
}

void QKHeaderFooterViewController::Notify(const QSNotification& notification) {
    if (notification.GetName() == QSNotificationNames::kRulerToggled)
        return;
    QKRozavTextViewController::Notify(notification);
}
