/*
 * Builds the three modal sheets and keeps their confirming buttons in step with their fields.
 * Edits of a name or session ID, and in the combined sheet changes of the selection, lead to one
 * update method that recomputes the button state from the widgets, so no separate validity flag
 * exists. The combined sheet also keeps a copy of the document list whose order matches the
 * visible rows; GetScript relies on that match to turn a row into a file. The widgets outlive
 * exec(), so the caller reads the answers from the sheet after it closes and before it is
 * destroyed.
 */
#include "collabedit/qt/QKCollabSheets.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

std::string Trimmed(const QLineEdit* field) { return field->text().trimmed().toStdString(); }

QLineEdit* SessionIDField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    // Whatever is typed shows upper-case; nothing else is limited.
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        // setText() moves the cursor to the end, so the position is saved and put back; otherwise
        // typing in the middle of an ID would jump after each letter. textEdited is not emitted
        // for setText(), so this handler does not call itself, but textChanged is, and the buttons
        // still follow.
        const int at = field->cursorPosition();
        field->setText(text.toUpper());
        field->setCursorPosition(at);
    });
    return field;
}

QLineEdit* NewServerField(const QString& server, QWidget* parent) {
    auto* field = new QLineEdit(server, parent);
    field->setPlaceholderText(QStringLiteral("localhost"));
    return field;
}

} // namespace

QKCollabHostSheet::QKCollabHostSheet(const QString& server, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Host a Session"));
    auto* form = new QFormLayout(this);
    mName = new QLineEdit(this);
    mServer = NewServerField(server, this);
    form->addRow(QStringLiteral("Your name:"), mName);
    form->addRow(QStringLiteral("Server:"), mServer);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    mConfirm = buttons->addButton(QStringLiteral("Host"), QDialogButtonBox::AcceptRole);
    mConfirm->setDefault(true);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mName, &QLineEdit::textChanged, this, [this] { UpdateButton(); });
    // The signals report later changes only, so the starting state is computed here: the name
    // field begins empty and the button disabled.
    UpdateButton();
}

void QKCollabHostSheet::UpdateButton() { mConfirm->setEnabled(!Trimmed(mName).empty()); }

std::string QKCollabHostSheet::GetName() const { return Trimmed(mName); }

QKCollabJoinSheet::QKCollabJoinSheet(const QString& server, const QString& name, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Join a Session"));
    auto* form = new QFormLayout(this);
    mName = new QLineEdit(name, this);
    mRoom = SessionIDField(this);
    mServer = NewServerField(server, this);
    form->addRow(QStringLiteral("Your name:"), mName);
    form->addRow(QStringLiteral("Session ID:"), mRoom);
    form->addRow(QStringLiteral("Server:"), mServer);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    mConfirm = buttons->addButton(QStringLiteral("Join"), QDialogButtonBox::AcceptRole);
    mConfirm->setDefault(true);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mName, &QLineEdit::textChanged, this, [this] { UpdateButton(); });
    connect(mRoom, &QLineEdit::textChanged, this, [this] { UpdateButton(); });
    // A name passed to the constructor was set before the connections existed, so this call is
    // what takes it into account.
    UpdateButton();
}

void QKCollabJoinSheet::UpdateButton() {
    mConfirm->setEnabled(!Trimmed(mName).empty() && !Trimmed(mRoom).empty());
}

std::string QKCollabJoinSheet::GetName() const { return Trimmed(mName); }
std::string QKCollabJoinSheet::GetRoomID() const { return Trimmed(mRoom); }

QKCollabSessionSheet::QKCollabSessionSheet(const QString& server, const QString& name,
                                           ListDocuments list, std::function<void()> openDocument,
                                           std::function<void()> newFromTemplate,
                                           QWidget* parent)
    : QDialog(parent), mList(std::move(list)) {
    setWindowTitle(QStringLiteral("Collaborate"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    mName = new QLineEdit(name, this);
    mServer = NewServerField(server, this);
    form->addRow(QStringLiteral("Your name:"), mName);
    form->addRow(QStringLiteral("Server:"), mServer);
    layout->addLayout(form);

    layout->addWidget(new QLabel(QStringLiteral("Host a script:"), this));
    mDocuments = new QListWidget(this);
    layout->addWidget(mDocuments);
    auto* documentButtons = new QHBoxLayout;
    auto* open = new QPushButton(QStringLiteral("Open\u2026"), this);
    documentButtons->addWidget(open);
    // The function is captured by copy because the constructor's parameter is gone by the time the
    // button is clicked. Without a function the button still refreshes the list.
    connect(open, &QPushButton::clicked, this, [this, openDocument] {
        if (openDocument)
            openDocument();
        UpdateDocuments();
        // The command may have brought another window to the front, so the sheet raises itself
        // again.
        raise();
    });
    if (newFromTemplate) {
        mNewFromTemplate = new QPushButton(QStringLiteral("New from Template\u2026"), this);
        documentButtons->addWidget(mNewFromTemplate);
        connect(mNewFromTemplate, &QPushButton::clicked, this, [this, newFromTemplate] {
            newFromTemplate();
            UpdateDocuments();
            raise();
        });
    }
    documentButtons->addStretch();
    mHost = new QPushButton(QStringLiteral("Host"), this);
    documentButtons->addWidget(mHost);
    layout->addLayout(documentButtons);

    layout->addWidget(new QLabel(QStringLiteral("Or join a session:"), this));
    auto* joinRow = new QHBoxLayout;
    mRoom = SessionIDField(this);
    mRoom->setPlaceholderText(QStringLiteral("Session ID"));
    mJoin = new QPushButton(QStringLiteral("Join"), this);
    joinRow->addWidget(mRoom, 1);
    joinRow->addWidget(mJoin);
    layout->addLayout(joinRow);

    auto* cancel = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    layout->addWidget(cancel);
    // The buttons finish with a Choice instead of accept() or reject(). kCancelled equals
    // QDialog::Rejected, so Escape and Cancel give the same result.
    connect(cancel, &QDialogButtonBox::rejected, this, [this] { done(kCancelled); });
    connect(mHost, &QPushButton::clicked, this, [this] {
        if (mHost->isEnabled())
            done(kHost);
    });
    connect(mJoin, &QPushButton::clicked, this, [this] {
        if (mJoin->isEnabled())
            done(kJoin);
    });
    connect(mName, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(mRoom, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(mDocuments, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // This comes last because it reads the name and session ID fields and sets both buttons, which
    // must all exist by then. It also gives the buttons their starting state.
    UpdateDocuments();
}

void QKCollabSessionSheet::UpdateDocuments() {
    // The path is taken before mShown is replaced, since GetScript looks the current row up in
    // mShown. Row numbers may shift when a document is opened, so the path is what identifies the
    // selection.
    const std::string selected = GetScript().GetPath();
    mShown = mList ? mList() : std::vector<QKCollabSheetDocument>();
    // Clearing can signal a selection change while mShown already holds the new list, and
    // UpdateButtons then calls GetScript; its range check keeps the row within the new list.
    mDocuments->clear();
    for (const QKCollabSheetDocument& document : mShown) {
        mDocuments->addItem(QString::fromStdString(document.name));
        // A remembered path wins over the current document: with /a selected and /b newly opened
        // as current, /a stays selected. If /a has left the list, nothing is selected. Only
        // without a remembered path is the current document preselected, unless it is rich text.
        const bool chosen = selected.empty() ? document.current && !document.richText
                                             : document.file.GetPath() == selected;
        if (chosen)
            mDocuments->setCurrentRow(mDocuments->count() - 1);
    }
    UpdateButtons();
}

void QKCollabSessionSheet::UpdateButtons() {
    const bool named = !Trimmed(mName).empty();
    // Hosting needs a name and a file, joining a name and a session ID; the two are independent,
    // so both buttons can be enabled at once.
    mHost->setEnabled(named && !GetScript().IsEmpty());
    mJoin->setEnabled(named && !Trimmed(mRoom).empty());
}

std::string QKCollabSessionSheet::GetName() const { return Trimmed(mName); }
// Kept as a session ID travels in an address: what is not allowed there is percent-encoded.
std::string QKCollabSessionSheet::GetRoomID() const {
    // Trimming comes before encoding, so outer blanks vanish while inner ones are encoded: " AB 1
    // " becomes "AB%201".
    return QUrl::toPercentEncoding(mRoom->text().trimmed()).toStdString();
}

QSFileSpec QKCollabSessionSheet::GetScript() const {
    const int row = mDocuments->currentRow();
    // A list can have a current row that is not selected, so the row number alone is not enough to
    // name a choice.
    if (row < 0 || static_cast<std::size_t>(row) >= mShown.size() ||
        mDocuments->selectedItems().isEmpty())
        return QSFileSpec();
    return mShown[static_cast<std::size_t>(row)].file;
}
