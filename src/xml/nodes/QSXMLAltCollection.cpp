/*
 * Saves each alternate text with its number as an "Alt" element and loads them back. Each text
 * read is built with the caller's tracker, filled from the element at the cursor and then handed
 * over to the manager.
 */
#include "xml/nodes/QSXMLAltCollection.h"

#include "enginetext/text/QSRozavText.h"
#include "script/text/QSAltManager.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/paragraphs/QSXMLText.h"
#include "xmltree/QSXML.h"

#include <iostream>
#include <memory>

namespace {
constexpr const char* kAltCollection = "AltCollection";
constexpr const char* kAlt = "Alt";
constexpr const char* kId = "Id";
} // namespace

void QSXMLAltCollection::Write() {
    const QSXMLNewNode collection(mXML, kAltCollection);
    for (const int id : mManager.GetAltIds())
        if (QSRozavText* text = mManager.FindAlt(id))
            QSXMLText(mXML, *text, nullptr).Save(kAlt, {{kId, id}});
}

void QSXMLAltCollection::Read(QSChangeTracker* tracker) {
    const QSXMLReadNode collection(mXML, kAltCollection);
    if (!collection.IsValid() || !mXML.MoveToChild(kAlt))
        return;
    int skipped = 0;
    do {
        auto text = std::make_shared<QSRozavText>(nullptr, nullptr, tracker, false);
        // The -1 marks an "Id" that was not read, which the range test below rejects.
        QSXMLAttributeValues values{{kId, -1}};
        // Standing on an "Alt", the read takes its "Id" and its paragraphs.
        QSXMLText(mXML, *text, nullptr).Read(kAlt, values);
        const int id = values.front().second;
        if (id < 0 || id > QSAltManager::kMaxId) {
            ++skipped;
            // In a do-while loop this jumps to the condition, so the cursor still moves to the
            // next "Alt".
            continue;
        }
        mManager.SetAlt(id, std::move(text));
        mManager.NoteUsedId(id);
    } while (mXML.MoveToNextSibling(kAlt));
    // Undoes MoveToChild, so that the collection node closes from the level at which it was
    // opened.
    mXML.MoveToParent();
    if (skipped > 0)
        std::cerr << "Quillstone: " << skipped
                  << " alternate texts without a usable \"Id\" were left out.\n";
}
