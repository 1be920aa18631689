// The model of the Highlight Characters table over the dialog's edited list: a check box that
// turns a character's highlighting on or off, the colour's pill, and the name.
#pragma once

#include "characters/QSHighlightCharactersDlg.h"

#include <QAbstractTableModel>

class QKCastHighlightingTableViewController : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kCheckBoxColumn = 0;
    static constexpr int kColorColumn = 1;
    static constexpr int kNameColumn = 2;

    // The dialog must outlive the model.
    explicit QKCastHighlightingTableViewController(QSHighlightCharactersDlg& dialog,
                                                   QObject* parent = nullptr);

    std::string NameAtRow(int row) const;
    // The first row of exactly the name; -1 for none.
    int FindRowWithName(const std::string& name) const;
    // Everything changed: the table reads it all again.
    void Reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The check box's column only: toggles the row.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void HighlightToggled();

private:
    QSHighlightCharactersDlg& mDialog;
};
