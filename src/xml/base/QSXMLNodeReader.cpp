#include "xml/base/QSXMLNodeReader.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSProgressMessages.h"
#include "xml/base/QSXMLNodeReaderFactory.h"
#include "xmltree/QSXML.h"

#include <memory>

namespace {

constexpr int kElementsPerIncrement = 20;

// A plain static: the elements read since the last increment, across all documents of the run;
// it only spaces the increments. Kept below the step rather than counted up for ever, so that no
// count can overflow. Readers run on the thread that opens a document, one at a time.
int sElementsSinceIncrement = 0;

} // namespace

void QSXMLNodeReader::ReadNode() {
    UpdateProgress();
    ReadAttributes();
    ReadElement();
    Apply();
    if (!mXML.MoveToFirstChild())
        return;
    do {
        std::unique_ptr<QSXMLNodeReader> child = mFactory.CreateReader();
        child->ReadNode();
    } while (mXML.MoveToNextSibling());
    mXML.MoveToParent();
}

void QSXMLNodeReader::UpdateProgress() {
    if (++sElementsSinceIncrement < kElementsPerIncrement)
        return;
    sElementsSinceIncrement = 0;
    const QSProgressMessages::QSIncrementProgressMessage increment(kElementsPerIncrement);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&increment, nullptr));
}
