// The upper half of each navigator tab: a view holding the tab's table, and the table wrapped
// for the navigator, which the window reaches as its current dynamic. The Scenes, Script Notes
// and Characters tables take the search text; the Tags table ignores it.
#pragma once

#include "navigator/qt/QKNavPanelController.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class QKDynamicTableView;
class QSDynamic;
class QSDynamicTable;
class QSDynamicTableDelegate;

class QKNavTableController : public QKNavPanelController {
public:
    ~QKNavTableController() override;
    QKNavTableController(const QKNavTableController&) = delete;
    QKNavTableController& operator=(const QKNavTableController&) = delete;

    // The view is the controller's: whoever shows it must let it go before the controller goes.
    QWidget* GetView() const override { return mView; }
    // Lower-cased into the table.
    void SetFilterText(const std::string& text) override;
    QSDynamic* GetDynamic() const { return mDynamic.get(); }

protected:
    using DelegateMaker = std::function<QSDynamicTableDelegate*()>;

    // Wraps the table, or the tab's own one over a table view of the tab's delegate, which
    // then applies its saved sort and loads its rows.
    QKNavTableController(const std::string& name, std::shared_ptr<QSDynamicTable> table,
                         const DelegateMaker& makeDelegate);

private:
    QPointer<QWidget> mView;
    std::shared_ptr<QSDynamic> mDynamic;
};

// "Sc"
class QKNavSceneDynamicController : public QKNavTableController {
public:
    // The tab's own table unless one is given.
    explicit QKNavSceneDynamicController(std::shared_ptr<QSDynamicTable> table = nullptr);
};

// "SN"
class QKNavScriptNoteNavigatorController : public QKNavTableController {
public:
    // The tab's own table unless one is given.
    explicit QKNavScriptNoteNavigatorController(std::shared_ptr<QSDynamicTable> table = nullptr);
};

// "Char"
class QKNavCharactersNavigatorController : public QKNavTableController {
public:
    // The tab's own table unless one is given.
    explicit QKNavCharactersNavigatorController(std::shared_ptr<QSDynamicTable> table = nullptr);
};

// "Tags"
class QKNavTagsDynamicController : public QKNavTableController {
public:
    // The tab's own table unless one is given.
    explicit QKNavTagsDynamicController(std::shared_ptr<QSDynamicTable> table = nullptr);
    void SetFilterText(const std::string&) override {}
};
