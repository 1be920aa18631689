/*
 * Carries the locked-page manager's page runs to the file and back, one element per run. Reading
 * first collects the acceptable runs in a reader of its own, then hands them to the manager in one
 * step, and only then has the text laid out again. A failure while the elements are read therefore
 * leaves the manager's pages untouched.
 */
#include "xml/nodes/QSXMLLockedPagesNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/pages/QSLockedPageText.h"
#include "text/ranges/QSRangeConstants.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xmltree/QSXML.h"

#include <vector>

namespace {

// Collects the "LockedPage" children whose position lies in the text.
class QSXMLLockedPageCollectionNodeReader : public QSXMLCollectionReader {
public:
    QSXMLLockedPageCollectionNodeReader(QSXML& xml, int highestPosition)
        : QSXMLCollectionReader(xml), mHighestPosition(highestPosition) {}

    std::vector<QSPageRun>& GetPageRuns() { return mPageRuns; }

protected:
    void ReadItem() override {
        const QSXML& xml = GetXML();
        const std::string position = xml.GetAttribute("Position");
        // A text that is no number reads as -1 and is refused with the other negatives.
        const int start = QSStringUtils::ToInt(position);
        // The highest position itself is still accepted: with 500, a page at "500" is kept and one
        // at "501" is dropped.
        if (position.empty() || start < 0 || start > mHighestPosition)
            return;
        // The index within the level comes before the level here, while WritePage writes them the
        // other way round. Both are plain numbers, so a swap would still compile.
        QSPageRun run(start, QSXMLLockedPagesNode::ToCount(xml.GetAttribute("LevelIndex")),
                      QSXMLLockedPagesNode::ToCount(xml.GetAttribute("LockLevel")), std::string());
        run.mLabel = xml.GetAttribute("PageNumber");
        const std::string revision = xml.GetAttribute("RevisionIDAtPageCreation");
        // A missing revision must become -1 and not the 0 that ToCount gives for an empty text,
        // because WritePage treats 0 as a real revision and writes it.
        run.mRevisionID = revision.empty() ? -1 : QSXMLLockedPagesNode::ToCount(revision);
        run.mRemovedAfter = QSXMLLockedPagesNode::ToCount(xml.GetAttribute("Deleted"));
        mPageRuns.push_back(std::move(run));
    }

private:
    std::vector<QSPageRun> mPageRuns;
    int mHighestPosition;
};

} // namespace

void QSXMLLockedPagesNode::Write() {
    // The named object keeps "LockedPages" open during the loop, so the pages land inside it.
    const QSXMLNewNode pages(mXML, "LockedPages");
    for (const QSPageRun& run : mManager.GetPageRuns())
        WritePage(run);
}

void QSXMLLockedPagesNode::WritePage(const QSPageRun& run) {
    QSXMLNewNode page(mXML, "LockedPage");
    page.SetAttribute("Position", QSStringUtils::FromInt(run.mStart));
    page.SetAttribute("LockLevel", QSStringUtils::FromInt(run.mLevel));
    page.SetAttribute("LevelIndex", QSStringUtils::FromInt(run.mOrdinal));
    page.SetAttribute("PageNumber", run.mLabel);
    if (run.mRevisionID >= 0)
        page.SetAttribute("RevisionIDAtPageCreation", QSStringUtils::FromInt(run.mRevisionID));
    // The file holds the count's low 32 bits.
    page.SetAttribute("Deleted", QSStringUtils::FromInt(static_cast<int32_t>(run.mRemovedAfter)));
}

void QSXMLLockedPagesNode::Read(int highestPosition) {
    std::vector<QSPageRun> runs;
    {
        const QSXMLReadNode pages(mXML, "LockedPages");
        // Only a missing element stops here; one without pages goes on and empties the manager's
        // list.
        if (!pages.IsValid())
            return;
        QSXMLLockedPageCollectionNodeReader reader(mXML, highestPosition);
        reader.ReadCollection("LockedPage");
        // The runs are moved out of the reader, which is not used again, and the block's end
        // leaves the element before the manager changes.
        runs = std::move(reader.GetPageRuns());
    }
    mManager.SetPageRuns(std::move(runs));
    // Pagination breaks at every locked page, so the pages move to the breaks just read.
    if (QSLockedPageText* text = mManager.GetText())
        text->RecomputeRange(qs::textinterface::range::DOCUMENT);
}

// For example "7" gives 7, "-1" stays -1 and "-2" becomes 0.
int QSXMLLockedPagesNode::ToCount(const std::string& text) {
    if (text.empty())
        return 0;
    const int number = QSStringUtils::ToInt(text);
    return number < -1 ? 0 : number;
}
