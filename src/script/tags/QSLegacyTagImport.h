// The tags of the older form, read from the user data of a document and of its paragraphs
// while it opens, and turned into categories, definitions, links and tagged text once it has
// finished loading.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericRange.h"
#include "core/prefs/QSColor.h"

#include <map>
#include <string>
#include <vector>

class QSTagManager;
class QSXML;

class QSLegacyTagImport {
public:
    struct ElementInstance {
        int mElementID = 0;
        int mParagraphStart = 0;
        int mOffset = 0;
        int mLength = 0;
    };
    struct Category {
        std::string mName;
        int mID = 0;
        int mSortOrder = 0;
        QSColor mTextColor;
        int mStyle = 0;
    };
    struct Element {
        std::string mName;
        int mElementID = 0;
        int mCategoryID = 0;
    };
    struct Link {
        int mElementID = 0;
        int mLinkedElementID = 0;
    };

    explicit QSLegacyTagImport(QSTagManager& manager) : mManager(manager) {}

    // Each reads the block at the XML object's current element and removes its tag part;
    // answers whether it found one.
    bool ReadDocumentData(QSXML& xml);
    bool ReadParagraphData(QSXML& xml, const QSGenericRange<int>& paragraph);
    // Adds what was read to the manager.
    void Apply();

    const std::vector<Category>& GetCategories() const { return mCategories; }
    const std::vector<Element>& GetElements() const { return mElements; }
    const std::vector<ElementInstance>& GetElementInstances() const { return mElementInstances; }
    const std::vector<Link>& GetLinks() const { return mLinks; }

private:
    void ReadCategories(QSXML& xml);
    void ReadElements(QSXML& xml);

    QSTagManager& mManager;
    std::vector<ElementInstance> mElementInstances;
    std::vector<Category> mCategories;
    std::vector<Element> mElements;
    std::map<int, QSUUID> mCategoryMap;
    std::map<int, QSUUID> mElementMap;
    std::vector<Link> mLinks;
};
