/*
 * Saves and restores what a document's spelling checker passes over, as one child element for
 * ranges and one for words. Writing leaves out the whole element when there is nothing to keep.
 * Reading gathers a list through a collection reader and only then replaces the data's own, each
 * list by itself, so a missing child leaves its counterpart in the data as it was.
 */
#include "xml/nodes/QSXMLSpellCheckIgnoreListsNode.h"

#include "text/spelling/QSSpellCheckDocData.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLStringVectorCollectionReader.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kElement = "SpellCheckIgnoreLists";
constexpr const char* kRanges = "IgnoredRanges";
constexpr const char* kRange = "Range";
constexpr const char* kStart = "Start";
constexpr const char* kEnd = "End";
constexpr const char* kWords = "IgnoredWords";
constexpr const char* kWord = "Word";

} // namespace

// The "Range" children of "IgnoredRanges" that make a range of the text.
class QSXMLSpellCheckIgnoreListRangeReader : public QSXMLCollectionReader {
public:
    using QSXMLCollectionReader::QSXMLCollectionReader;

    const std::vector<QSGenericRange<int>>& GetRanges() const { return mRanges; }

protected:
    void ReadItem() override {
        const int start = GetXML().GetIntAttribute(kStart);
        const int end = GetXML().GetIntAttribute(kEnd);
        // An empty or reversed range covers no text: 5 to 8 is kept, while 5 to 5 and 8 to 5 are
        // dropped.
        if (start >= 0 && start < end)
            mRanges.emplace_back(start, end, false);
    }

private:
    std::vector<QSGenericRange<int>> mRanges;
};

void QSXMLSpellCheckIgnoreListsNode::Write() {
    // A document that ignores nothing saves the bytes it always did.
    const bool anyWord = std::any_of(mData.mIgnoredWords.begin(), mData.mIgnoredWords.end(),
                                     [](const std::string& word) { return !word.empty(); });
    // Empty words do not count, because the loop below would skip them and leave an element with
    // nothing in it.
    if (mData.mIgnoredRanges.GetRanges().empty() && !anyWord)
        return;
    const QSXMLNewNode element(mXML, kElement);
    {
        // The inner block closes the ranges element before the words element is opened; without it
        // the words would be nested inside the ranges.
        const QSXMLNewNode ranges(mXML, kRanges);
        for (const QSGenericRange<int>& range : mData.mIgnoredRanges.GetRanges()) {
            QSXMLNewNode item(mXML, kRange);
            item.SetAttribute(kStart, std::to_string(range.start));
            item.SetAttribute(kEnd, std::to_string(range.end));
        }
    }
    const QSXMLNewNode words(mXML, kWords);
    for (const std::string& word : mData.mIgnoredWords) {
        if (word.empty())
            continue;
        QSXMLNewNode item(mXML, kWord);
        item.AddText(word);
    }
}

void QSXMLSpellCheckIgnoreListsNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return;
    {
        // The block matters here too: the cursor has to be back on the outer element before the
        // words are looked up as its child.
        const QSXMLReadNode ranges(mXML, kRanges);
        if (ranges.IsValid()) {
            QSXMLSpellCheckIgnoreListRangeReader reader(mXML);
            reader.ReadCollection(kRange);
            mData.mIgnoredRanges.Clear();
            for (const QSGenericRange<int>& range : reader.GetRanges())
                mData.mIgnoredRanges.Add(range);
        }
    }
    const QSXMLReadNode words(mXML, kWords);
    if (words.IsValid()) {
        QSXMLStringVectorCollectionReader reader(mXML);
        reader.ReadCollection(kWord);
        // An empty words element, which Write() adds when there are only ranges, clears the words
        // already in the data.
        mData.mIgnoredWords.clear();
        mData.mIgnoredWords.insert(reader.GetStrings().begin(), reader.GetStrings().end());
    }
}
