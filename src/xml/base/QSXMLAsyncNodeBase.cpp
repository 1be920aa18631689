#include "xml/base/QSXMLAsyncNodeBase.h"

#include "xml/base/QSXMLNewNode.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include <string>

void QSXMLAsyncNodeBase::Write() {
    const QSXMLNewNode element(mXML, GetNodeName());
    WriteContent();
}

void QSXMLAsyncNodeBase::LaunchWriteAsync() {
    // The holders answer the main thread only: the task gets the factory, the name and the
    // writer from here, and nothing of the node.
    QSXMLFactory& factory = QSXMLFactory::The();
    const std::string name = GetNodeName();
    ContentWriter writer = GetContentWriter();
    WrittenTree launched =
        std::async(std::launch::async, [&factory, name, writer = std::move(writer)] {
            std::unique_ptr<QSXML> tree = factory.Create();
            tree->CreateDocument(name);
            writer(*tree);
            return tree;
        });
    // Replacing a write still running waits for it and discards its tree.
    mPendingWrite = std::move(launched);
}

void QSXMLAsyncNodeBase::WaitForWriteAsync() {
    const std::unique_ptr<QSXML> tree = TakeWrittenTree(mPendingWrite);
    if (tree != nullptr)
        mXML.ImportNode(*tree);
}

std::unique_ptr<QSXML> QSXMLAsyncNodeBase::TakeWrittenTree(WrittenTree& written) {
    if (!written.valid())
        return nullptr;
    return written.get();
}
