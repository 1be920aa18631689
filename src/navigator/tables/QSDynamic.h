// Owns one navigator table and keeps it current: it reloads the table or updates its rows from
// the notifications that change what it shows, keeps its selection in step with the active
// script pane, and stops reloading while a document is being opened.
#pragma once

#include "core/notify/QSObserver.h"

#include <memory>

class QSDynamicTable;
class QSNotification;
class QSScriptPaneInterface;

class QSBaseDynamic {
public:
    virtual ~QSBaseDynamic() = default;
    virtual void Refresh() = 0;
    virtual QSDynamicTable* GetTable() const = 0;
};

class QSDynamic : public QSObserver, public QSBaseDynamic {
public:
    explicit QSDynamic(std::shared_ptr<QSDynamicTable> table);
    ~QSDynamic() override;
    QSDynamic(const QSDynamic&) = delete;
    QSDynamic& operator=(const QSDynamic&) = delete;

    void Notify(const QSNotification& notification) override;
    // Reloads the rows and then follows the active pane; nothing while suspended or while the
    // table is out of sight.
    void Refresh() override;
    QSDynamicTable* GetTable() const override { return mTable.get(); }

    // Selects for the pane only when the pane shows a script, the table is that script's, and
    // the table's window is visible. The notification may be null.
    void SelectForPane(QSScriptPaneInterface* pane, const QSNotification* notification);
    // SelectForPane with the active display pane, when it shows a script.
    void SyncSelection(const QSNotification* notification);

    bool IsSuspended() const { return mSuspended; }

private:
    std::shared_ptr<QSDynamicTable> mTable;
    bool mSuspended = false;
};
