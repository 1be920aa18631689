// "Table Cell Updated": a copy of a cell the writer edited in a navigator table, for the pane
// that applies it.
#pragma once

#include "navigator/tables/QSMessageBase.h"
#include "navigator/tables/QSTableTypes.h"

class QSTableCellUpdateMessage : public QSMessageBase<QSTableTypes::Cell> {
public:
    static constexpr const char* kName = "Table Cell Updated";
    using QSMessageBase::QSMessageBase;
    std::string GetName() const override { return kName; }
};
