// The completion window on Qt: a frameless tool-tip window beside the caret with the list's title
// above a table of its entries. It never takes the keyboard focus, so keys stay in the script; a
// click on a row chooses it.
#pragma once

#include "completion/QSRavuzArazWindow.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <memory>

class QLabel;
class QTableView;
class QWidget;

// The rows of the window: a badge column with the row number for the numbered kinds, and the
// row's text.
class QKRavuzArazTableModel : public QAbstractTableModel {
public:
    explicit QKRavuzArazTableModel(const QSRavuzArazWindow& window) : mWindow(window) {}

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void Reload();

private:
    const QSRavuzArazWindow& mWindow;
};

class QKRavuzArazWindow : public QSRavuzArazWindow {
public:
    explicit QKRavuzArazWindow(QSRavuzArazMgr& mgr);
    ~QKRavuzArazWindow() override;

    QWidget* GetWidget() const { return mWidget; }
    QTableView* GetTable() const { return mTable; }
    // The width and height the window takes for its entries, in pixels.
    QSize ComputeSize() const;

protected:
    QSGenericRect<int> GetFrame() const override;
    void PlatformShow(const std::string& title) override;
    void PlatformHide() override;
    void ItemsChanged() override;
    void SelectionChanged() override;

private:
    // The window's font for its kind and the active script's scale; rows grow to fit it.
    void ApplyFont();
    void LayOut();
    int RowHeight() const;
    // The height of the entry's row, wrapped to the text column of a window that wide.
    int WrappedRowHeight(const QSRavuzArazListItem& item, int width) const;

    QPointer<QWidget> mWidget;
    QLabel* mTitle = nullptr;
    QTableView* mTable = nullptr;
    std::unique_ptr<QKRavuzArazTableModel> mModel;
    // The narrowest the window may be for its title.
    int mMinWidth = 0;
    // The style's row height, which a larger font may only raise.
    int mPlainRowHeight = 0;
};

// Makes the Qt window for the manager.
class QKRavuzArazWindowFactory : public QSRavuzArazWindowFactory {
public:
    std::unique_ptr<QSRavuzArazWindow> CreateWindow(QSRavuzArazMgr& mgr) override {
        return std::make_unique<QKRavuzArazWindow>(mgr);
    }
};

// The completion manager, a step of the platform's installation.
void QKInstallRavuzArazMgr();
// Completion for the windowed program once the preferences stand: the Qt window's factory, then
// the manager installed before, initialized.
void QKInstallRavuzAraz();
