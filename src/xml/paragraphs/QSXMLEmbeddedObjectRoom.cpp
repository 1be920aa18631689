#include "xml/paragraphs/QSXMLEmbeddedObjectRoom.h"

#include "core/base/QSAbstractSingleton.h"
#include "enginetext/text/QSRozavText.h"
#include "text/textinterface/QSStyleRun.h"
#include "xml/paragraphs/QSXMLUserDataNode.h"
#include "xmltree/QSAbstractParagraphRun.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <memory>
#include <vector>

namespace {

bool HasUserData(const QSAbstractParagraphRun& run) {
    return run.GetUserData() != nullptr && !run.GetUserData()->IsEmpty();
}

// The ranges of the style runs of the paragraph that hold an embedded object, in text order.
std::vector<QSGenericRange<int>> FindObjects(QSRozavText& text,
                                             const QSGenericRange<int>& paragraph) {
    std::vector<QSGenericRange<int>> objects;
    const std::unique_ptr<QSStyleWalker> walker =
        text.NewParStyleWalker(QSRangeSpec(paragraph.start, paragraph.end), true);
    while (const std::unique_ptr<QSStyleRun> run = walker->Next())
        if (run->GetEmbedRef() != nullptr)
            objects.push_back(run->GetRange());
    return objects;
}

} // namespace

void QSXMLEmbeddedObjectRoom::WriteUserData(QSXML& xml, const QSAbstractParagraphRun& run,
                                            QSRozavText& text,
                                            const QSGenericRange<int>& paragraph) {
    if (!HasUserData(run))
        return;
    const QSXMLUserDataCollection& userData = *run.GetUserData();
    const std::vector<QSGenericRange<int>> objects = FindObjects(text, paragraph);
    if (objects.empty()) {
        QSXMLUserDataNodeWriter::Write(xml, userData);
        return;
    }
    QSXMLFactory& factory = QSAbstractSingleton<QSXMLFactory>::The();
    const int start = run.GetRange().start;
    for (auto item = userData.Begin(); item != userData.End(); ++item) {
        if (*item == nullptr)
            continue;
        const std::unique_ptr<QSXML> copy = factory.Create();
        copy->CreateDocument("root");
        QSXMLUserDataNodeWriter::WriteItem(*copy, **item);
        // From the last object back, so that each object's position still counts the room of
        // those before it.
        for (auto object = objects.rbegin(); object != objects.rend(); ++object)
            QSXMLUserDataCollection::RemoveItemRoom(*copy, object->start - start,
                                                    object->GetLength());
        QSXMLUserDataNodeWriter::WriteItem(xml, *copy);
    }
}

void QSXMLEmbeddedObjectRoom::SpreadUserData(QSAbstractParagraphRun& run, QSRozavText& text,
                                             const QSGenericRange<int>& paragraph) {
    if (!HasUserData(run))
        return;
    // From the first object on, so that each object's position already counts the room of
    // those before it.
    for (const QSGenericRange<int>& object : FindObjects(text, paragraph))
        run.TextChanged(object.GetLength(), object.start);
}
