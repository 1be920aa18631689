#include "windows/qt/controllers/QKQuillstoneDocumentWindow.h"

#include "core/commands/QSCommand.h"
#include "document/QSRozavDocument.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "views/zoom/QSZoomLadder.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVariant>

#include <array>
#include <vector>

namespace {

using Window = QKQuillstoneDocumentWindow;

constexpr auto kNoKey = QKeySequence::UnknownKey;

constexpr std::array<Window::Menu, 4> kMenus = {{
    {Window::kFileMenuTag, "&File"},
    {Window::kEditMenuTag, "&Edit"},
    {Window::kViewMenuTag, "&View"},
    {Window::kHelpMenuTag, "&Help"},
}};

// The view menu's zoom steps follow the two zoom items, in the ladder's order.
std::vector<Window::MenuItem> BuildMenuItems() {
    std::vector<Window::MenuItem> items = {
        {Window::kFileMenuTag, "&Open…", 0, QKeySequence::Open, "openDocument"},
        {Window::kFileMenuTag, "&Save", kQSSaveCommand, QKeySequence::Save, "saveDocument"},
        {Window::kFileMenuTag, "Save &As…", 0, QKeySequence::SaveAs, "saveDocumentAs"},
        {Window::kFileMenuTag, "Re&vert to Saved", kQSRevertCommand, kNoKey,
         "revertDocumentToSaved"},
        {Window::kFileMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kFileMenuTag, "&Close", 0, QKeySequence::Close, "performClose"},
        {Window::kFileMenuTag, "&Quit", 0, QKeySequence::Quit, "terminate"},
        {Window::kEditMenuTag, "&Undo", kQSUndoCommand, QKeySequence::Undo, "undo"},
        {Window::kEditMenuTag, "&Redo", kQSRedoCommand, QKeySequence::Redo, "redo"},
        {Window::kEditMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kEditMenuTag, "Cu&t", kQSCutCommand, QKeySequence::Cut, "cut"},
        {Window::kEditMenuTag, "&Copy", kQSCopyCommand, QKeySequence::Copy, "copy"},
        {Window::kEditMenuTag, "&Paste", kQSPasteCommand, QKeySequence::Paste, "paste"},
        // The Delete key belongs to the text view, which deletes by its own rules.
        {Window::kEditMenuTag, "&Delete", kQSClearCommand, kNoKey, "deleteSelection"},
        {Window::kEditMenuTag, "Select &All", kQSSelectAllCommand, QKeySequence::SelectAll,
         "selectAll"},
        {Window::kEditMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kEditMenuTag, "Insert &Image…", kQSInsertImageCommand, kNoKey, "insertImage"},
        {Window::kViewMenuTag, "&Page", kQSPageViewCommand, kNoKey, "processViewSegmentedControl"},
        {Window::kViewMenuTag, "&Speed", kQSSpeedViewCommand, kNoKey,
         "processViewSegmentedControl"},
        {Window::kViewMenuTag, "&Normal", kQSNormalViewCommand, kNoKey,
         "processViewSegmentedControl"},
        {Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kViewMenuTag, "Show &Ruler", kQSToggleRulerCommand, kNoKey, "toggleRuler"},
        {Window::kViewMenuTag, "Hide &Images", kQSShowHideImagesCommand, kNoKey,
         "toggleShowHideImages"},
        {Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kViewMenuTag, "Zoom &In", kQSZoomInCommand, QKeySequence::ZoomIn, "zoomIn"},
        {Window::kViewMenuTag, "Zoom &Out", kQSZoomOutCommand, QKeySequence::ZoomOut, "zoomOut"},
    };
    for (const QSZoomStep& step : QSZoomLadder::kSteps)
        items.push_back(
            {Window::kViewMenuTag, step.label, step.commandTag, kNoKey, "changeZoomLevel"});
    items.push_back({Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr});
    items.push_back(
        {Window::kViewMenuTag, "Night &Mode", kQSNightModeCommand, kNoKey, "toggleNightMode"});
    items.push_back(
        {Window::kHelpMenuTag, "&About Quillstone", 0, kNoKey, "orderFrontStandardAboutPanel"});
    return items;
}

int32_t TagOf(const QAction* action) {
    const QVariant tag = action->property(QKNSWindow::kTagProperty);
    return tag.isValid() ? tag.toInt() : 0;
}

} // namespace

std::span<const QKQuillstoneDocumentWindow::Menu> QKQuillstoneDocumentWindow::Menus() {
    return kMenus;
}

std::span<const QKQuillstoneDocumentWindow::MenuItem> QKQuillstoneDocumentWindow::MenuItems() {
    static const std::vector<MenuItem> items = BuildMenuItems();
    return items;
}

QKQuillstoneDocumentWindow::QKQuillstoneDocumentWindow(QSRozavDocument& document, QWidget* parent)
    : QMainWindow(parent), mDocument(document.weak_from_this()) {
    // The menus act on the view the writer works in, also while the menu bar or a placard has the
    // focus for the moment.
    QKResponderChain::TrackFirstResponder(*this);
    BuildMenus();
}

QKQuillstoneDocumentWindow::~QKQuillstoneDocumentWindow() = default;

std::shared_ptr<QSRozavDocument> QKQuillstoneDocumentWindow::document() const {
    return std::dynamic_pointer_cast<QSRozavDocument>(mDocument.lock());
}

void QKQuillstoneDocumentWindow::BuildMenus() {
    for (const Menu& entry : Menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(entry.title));
        menu->menuAction()->setProperty(QKNSWindow::kTagProperty, entry.tag);
    }
    for (const MenuItem& entry : MenuItems()) {
        QMenu* menu = menuWithTag(entry.menuTag);
        if (entry.title == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(QString::fromUtf8(entry.title));
        item->setProperty(QKNSWindow::kTagProperty, entry.command);
        item->setProperty(QKMenuValidation::kActionProperty, QString::fromUtf8(entry.action));
        if (entry.key != kNoKey)
            item->setShortcuts(entry.key);
        connect(item, &QAction::triggered, this, [this, item] { performItem(item); });
    }
    QKMenuValidation::WatchMenuBar(*menuBar());
}

QMenu* QKQuillstoneDocumentWindow::menuWithTag(int32_t tag) const {
    if (tag >= 0)
        return nullptr;
    for (QAction* top : menuBar()->actions()) {
        if (top->menu() != nullptr && TagOf(top) == tag)
            return top->menu();
    }
    return nullptr;
}

QAction* QKQuillstoneDocumentWindow::itemWithTag(int32_t command) const {
    return QKMenuValidation::FindCommandItem(*menuBar(), command);
}

bool QKQuillstoneDocumentWindow::performItem(QAction* item) {
    return item != nullptr && QKMenuValidation::PerformItem(*item, this);
}

void QKQuillstoneDocumentWindow::performClose() {
    close();
}

void QKQuillstoneDocumentWindow::closeEvent(QCloseEvent* event) {
    if (mCloseGuard && !mCloseGuard()) {
        event->ignore();
        return;
    }
    if (!mClosing) {
        mClosing = true;
        emit windowWillClose();
    }
    QMainWindow::closeEvent(event);
}
