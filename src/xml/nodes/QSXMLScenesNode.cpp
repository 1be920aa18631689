#include "xml/nodes/QSXMLScenesNode.h"

#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/nodes/QSXMLTableColumnSettingsNode.h"

namespace qs::xml::v5::navigator {

bool ScenesNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return false;
    QSXMLTableColumnSettingsNode(mXML, mScript).ReadAll();
    return true;
}

void ScenesNode::Write() {
    const QSXMLNewNode element(mXML, kElement);
    QSXMLTableColumnSettingsNode(mXML, mScript).WriteTable(kTable);
}

} // namespace qs::xml::v5::navigator
