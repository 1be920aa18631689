#include "xml/base/QSXMLNodeReader.h"

#include "core/ui/QSProgressInterface.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xml/base/QSNullXMLNodeReader.h"
#include "xml/base/QSXMLNodeReaderFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The factory of these tests gives the listed element names readers that log each step with
// the cursor's element, and every other node a null reader.
struct ReaderLog {
    // "Paragraph 1 attributes": the step, with the name and "id" of the cursor's element.
    std::vector<std::string> mSteps;
    // The name of every node handed to the factory, in order.
    std::vector<std::string> mDispatched;
    int mLiveReaders = 0;
};

class RecordingReader : public QSXMLNodeReader {
public:
    RecordingReader(QSXMLNodeReaderFactory& factory, QSXML& xml, ReaderLog& log,
                    std::function<void()> onApply)
        : QSXMLNodeReader(factory, xml), mLog(log), mOnApply(std::move(onApply)) {
        ++mLog.mLiveReaders;
    }
    ~RecordingReader() override { --mLog.mLiveReaders; }

protected:
    void ReadAttributes() override { Log("attributes"); }
    void ReadElement() override { Log("element"); }
    void Apply() override {
        Log("apply");
        if (mOnApply)
            mOnApply();
    }

private:
    void Log(const char* step) {
        const std::string id = GetXML().GetAttribute("id");
        mLog.mSteps.push_back(GetXML().GetName() + (id.empty() ? "" : " " + id) + " " + step);
    }

    ReaderLog& mLog;
    std::function<void()> mOnApply;
};

class RecordingFactory : public QSXMLNodeReaderFactory {
public:
    RecordingFactory(QSXML& xml, std::set<std::string> listed)
        : mXML(xml), mListed(std::move(listed)) {}

    std::unique_ptr<QSXMLNodeReader> CreateReader() override {
        const std::string name = mXML.GetName();
        mLog.mDispatched.push_back(name);
        if (mListed.count(name))
            return std::make_unique<RecordingReader>(*this, mXML, mLog,
                                                     name == mFailingName ? Fail : nullptr);
        return std::make_unique<QSNullXMLNodeReader>(*this, mXML);
    }

    // Readers of this element throw from Apply.
    void FailOn(const std::string& name) { mFailingName = name; }
    const ReaderLog& Log() const { return mLog; }

private:
    static void Fail() { throw std::runtime_error("the reader failed"); }

    QSXML& mXML;
    std::set<std::string> mListed;
    std::string mFailingName;
    ReaderLog mLog;
};

// A progress display that keeps the steps it was told to advance by.
class RecordingProgress : public QSProgressInterface {
public:
    void SetRange(const QSGenericRange<int>&) override {}
    void Increment(int step) override { mSteps.push_back(step); }
    void SetCaption(const std::string& caption) override { mCaptions.push_back(caption); }
    void SetPercent(int) override {}

    std::vector<int> mSteps;
    std::vector<std::string> mCaptions;
};

// The three steps that a recording reader logs for each of the elements, in order.
std::vector<std::string> StepsOf(const std::vector<std::string>& elements) {
    std::vector<std::string> steps;
    for (const std::string& element : elements)
        for (const char* step : {" attributes", " element", " apply"})
            steps.push_back(element + step);
    return steps;
}

// Reads the tree's current node with a reader from the factory, as a parent's walk does.
void ReadCurrent(RecordingFactory& factory) {
    factory.CreateReader()->ReadNode();
}

// "<Root>" with that many "Item" children, read with "Item" listed.
void ReadItems(int count) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Root");
    for (int i = 0; i < count; ++i) {
        xml->AddElement("Item");
        xml->MoveToParent();
    }
    RecordingFactory factory(*xml, {"Item"});
    ReadCurrent(factory);
}

// The count of elements is shared by the whole process: read single elements until one of them
// completes a step, so that the next read starts a fresh count.
void StartAFreshCount() {
    RecordingProgress progress;
    for (int i = 0; i < 20 && progress.mSteps.empty(); ++i)
        ReadItems(1);
    ASSERT_EQ(progress.mSteps.size(), 1u);
}

} // namespace

TEST(QSXMLNodeReaderTest, TheWalkReadsEveryListedElementDepthFirstInDocumentOrder) {
    std::unique_ptr<QSXML> xml = ParsedTree(R"(<Content>
  <Paragraph id="1"><Text id="a">Hi</Text><Text id="b"/></Paragraph>
  <Wrapper id="w"><Paragraph id="2"/></Wrapper>
  <!-- a note -->
  <Paragraph id="3"/>
</Content>)");
    RecordingFactory factory(*xml, {"Paragraph", "Text"});
    ReadCurrent(factory);

    EXPECT_EQ(xml->GetName(), "Content");
    // An unlisted wrapper is read through: its paragraph as if it were not there.
    const std::vector<std::string> steps =
        StepsOf({"Paragraph 1", "Text a", "Text b", "Paragraph 2", "Paragraph 3"});
    EXPECT_EQ(factory.Log().mSteps, steps);
    // White space, text and comments reach the factory too, and their readers do nothing.
    const std::vector<std::string> dispatched = {
        "Content", "#text",     "Paragraph", "Text",     "#text", "Text",      "#text",
        "Wrapper", "Paragraph", "#text",     "#comment", "#text", "Paragraph", "#text",
    };
    EXPECT_EQ(factory.Log().mDispatched, dispatched);
    EXPECT_EQ(factory.Log().mLiveReaders, 0);
}

TEST(QSXMLNodeReaderTest, AnElementWithoutChildrenRunsItsStepsAndTheParentGoesOn) {
    std::unique_ptr<QSXML> xml =
        ParsedTree(R"(<Alts><AltId id="1"/><AltId id="2">3</AltId></Alts>)");
    RecordingFactory factory(*xml, {"AltId"});
    ReadCurrent(factory);
    const std::vector<std::string> steps = StepsOf({"AltId 1", "AltId 2"});
    EXPECT_EQ(factory.Log().mSteps, steps);
    const std::vector<std::string> dispatched = {"Alts", "AltId", "AltId", "#text"};
    EXPECT_EQ(factory.Log().mDispatched, dispatched);
    EXPECT_EQ(xml->GetName(), "Alts");
}

TEST(QSXMLNodeReaderTest, EveryTwentiethListedElementAdvancesTheProgressByTwenty) {
    StartAFreshCount();
    RecordingProgress progress;
    ReadItems(39);
    EXPECT_EQ(progress.mSteps, std::vector<int>({20}));
    // The count goes on from where the last read left it: one more completes the second step.
    ReadItems(1);
    EXPECT_EQ(progress.mSteps, std::vector<int>({20, 20}));
    ReadItems(40);
    EXPECT_EQ(progress.mSteps, std::vector<int>({20, 20, 20, 20}));
    // The increments keep the caption shown.
    EXPECT_TRUE(progress.mCaptions.empty());
}

TEST(QSXMLNodeReaderTest, UnlistedElementsTextAndWhiteSpaceDoNotCount) {
    StartAFreshCount();
    RecordingProgress progress;
    std::string document = "<Root>\n";
    for (int i = 0; i < 30; ++i)
        document += "  <Other>text</Other>\n  <!-- note -->\n";
    std::unique_ptr<QSXML> xml = ParsedTree(document + "</Root>");
    RecordingFactory factory(*xml, {"Item"});
    ReadCurrent(factory);
    EXPECT_TRUE(progress.mSteps.empty());
    ReadItems(19);
    EXPECT_TRUE(progress.mSteps.empty());
    ReadItems(1);
    EXPECT_EQ(progress.mSteps, std::vector<int>({20}));
}

TEST(QSXMLNodeReaderTest, AFailingChildReaderPassesItsExceptionOutAndIsDeleted) {
    std::unique_ptr<QSXML> xml =
        ParsedTree(R"(<Content><Paragraph id="1"/><Paragraph id="2"><Text id="a"/></Paragraph>
<Paragraph id="3"/></Content>)");
    RecordingFactory factory(*xml, {"Paragraph", "Text"});
    factory.FailOn("Text");
    EXPECT_THROW(ReadCurrent(factory), std::runtime_error);
    EXPECT_EQ(factory.Log().mLiveReaders, 0);
    EXPECT_EQ(factory.Log().mSteps.back(), "Text a apply");
    // Nothing after the failure was read, and the cursor stayed where the failure happened.
    EXPECT_EQ(xml->GetName(), "Text");
}
