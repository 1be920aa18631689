// The window of one document: a main window with a menu bar of its own, built from one table, and
// the document's views in its centre, which its controller lays out. Every item carries its command
// number as its tag and sends its action up the responder chain of the window's focus widget, the
// item as the sender; items are validated when their menu opens or their shortcut is pressed.
#pragma once

#include <QKeySequence>
#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QAction;
class QMenu;
class QSRozavDocument;
class QSDocument;

class QKQuillstoneDocumentWindow : public QMainWindow {
    Q_OBJECT

public:
    // The tags of the top-level menus; their items carry command numbers.
    static constexpr int32_t kFileMenuTag = -3;
    static constexpr int32_t kEditMenuTag = -4;
    static constexpr int32_t kViewMenuTag = -5;
    static constexpr int32_t kFormatMenuTag = -6;
    static constexpr int32_t kScriptMenuTag = -7;
    static constexpr int32_t kRevisionsMenuTag = -8;
    static constexpr int32_t kReportsMenuTag = -9;
    static constexpr int32_t kBoardMenuTag = -10;
    static constexpr int32_t kProductionMenuTag = -11;
    static constexpr int32_t kHelpMenuTag = -20;

    struct Menu {
        int32_t tag;
        const char* title;
    };
    // One item of a menu, or of the submenu of that title in it; a row without a title is a
    // separator. An item without a command number carries 0, as items of no command do.
    struct MenuItem {
        int32_t menuTag;
        const char* title;
        int32_t command;
        QKeySequence::StandardKey key;
        // The responder's method: "paste", or "changeZoomLevel" taking the sender.
        const char* action;
        const char* submenu = nullptr;
    };
    static std::span<const Menu> Menus();
    static std::span<const MenuItem> MenuItems();
    // The File menu's submenu of the documents opened last, filled each time it opens: one item
    // per document, newest first, carrying its path under this property, then "Clear Menu".
    static constexpr const char* kRecentMenuTitle = "Open Rece&nt";
    static constexpr const char* kRecentPathProperty = "qsRecentPath";

    // The document is not owned: it owns the controller that owns this window.
    explicit QKQuillstoneDocumentWindow(QSRozavDocument& document, QWidget* parent = nullptr);
    ~QKQuillstoneDocumentWindow() override;

    // Null once the document is gone.
    std::shared_ptr<QSRozavDocument> document() const;

    // The top-level menu with the tag, or null (for a tag of 0 or above, too).
    QMenu* menuWithTag(int32_t tag) const;
    // The first item of the menus, one level deep, that carries the command number; null for 0.
    QAction* itemWithTag(int32_t command) const;
    // Sends the item's action up the responder chain; false when nobody answered it.
    bool performItem(QAction* item);

    // Asked before the window closes; a guard that answers false keeps it open (the writer
    // cancelled). Without a guard the window closes.
    void setCloseGuard(std::function<bool()> guard) { mCloseGuard = std::move(guard); }
    // True from the moment the window agreed to close.
    bool isClosing() const { return mClosing; }

public slots:
    // The Close item's action: closes the window as its close button does.
    void performClose();

signals:
    // Sent once the window agreed to close, before it is hidden.
    void windowWillClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    // Format ▸ Font, filled with the installed families each time it opens.
    void AddFontMenu();
    void AddRecentMenu();

    std::weak_ptr<QSDocument> mDocument;
    std::function<bool()> mCloseGuard;
    bool mClosing = false;
};
