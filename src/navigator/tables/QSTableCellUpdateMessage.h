// Posted by a navigator table when the writer edited one of its cells: the cell carries its
// column (in the Characters table, the trait's name) and the new text.
#pragma once

#include "core/notify/QSMessage.h"
#include "text/tables/QSDynamicTableCell.h"

#include <utility>

class QSTableCellUpdateMessage : public QSMessage {
public:
    static constexpr const char* kName = "Table Cell Updated";

    explicit QSTableCellUpdateMessage(QSDynamicTableCell cell) : mCell(std::move(cell)) {}
    std::string GetName() const override { return kName; }
    const QSDynamicTableCell& GetCell() const { return mCell; }

private:
    QSDynamicTableCell mCell;
};
