#include "xml/base/QSXMLAsyncNodeBase.h"

#include "core/base/QSException.h"
#include "script/document/QSScript.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xmltree/QSXML.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

using namespace qs::test;

namespace {

// The script's target length as "Pages", with one child per ten pages.
class TargetNode : public QSXMLScriptAsyncNode<TargetNode> {
public:
    using QSXMLScriptAsyncNode::QSXMLScriptAsyncNode;
    const char* GetNodeName() const override { return "Target"; }
    void Read() override {
        const QSXMLReadNode element(GetXML(), GetNodeName());
        if (element.IsValid())
            GetScript()->SetTargetScriptLength(GetXML().GetIntAttribute("Pages"));
    }

protected:
    void WriteContent() override {
        const int pages = GetScript()->GetTargetScriptLength();
        GetXML().SetAttribute("Pages", pages);
        for (int ten = 0; ten < pages / 10; ++ten) {
            QSXMLNewNode tens(GetXML(), "Ten");
            tens.AddText(std::to_string(ten));
        }
    }
};

// Writes a child, then fails.
class FailingNode : public QSXMLAsyncNode<FailingNode> {
public:
    FailingNode(QSXML& xml, void*) : QSXMLAsyncNode(xml) {}
    const char* GetNodeName() const override { return "Failing"; }
    void Read() override {}

protected:
    void WriteContent() override {
        const QSXMLNewNode half(GetXML(), "Half");
        throw QSException("no room for the rest", 7);
    }
};

std::atomic<bool> gReleaseSlowNode{false};
std::atomic<bool> gSlowNodeFinished{false};

// Writes once the test lets it.
class SlowNode : public QSXMLAsyncNode<SlowNode> {
public:
    SlowNode(QSXML& xml, void*) : QSXMLAsyncNode(xml) {}
    const char* GetNodeName() const override { return "Slow"; }
    void Read() override {}

protected:
    void WriteContent() override {
        while (!gReleaseSlowNode)
            std::this_thread::yield();
        GetXML().SetAttribute("Done", "Yes");
        gSlowNodeFinished = true;
    }
};

class QSXMLAsyncNodeTest : public XMLDocumentTest {
protected:
    // A document tree with the cursor on the second of two children of its root.
    static std::unique_ptr<QSXML> DocumentTree() {
        std::unique_ptr<QSXML> xml =
            ParsedTree("<Quillstone><First/><Second a=\"1\"/></Quillstone>");
        xml->MoveToChild("Second");
        return xml;
    }

    QSScript& Script() { return mDocument.Get().GetScript(); }

    ScriptDocument mDocument;
};

TEST_F(QSXMLAsyncNodeTest, WritingOnAThreadGivesTheSameElementAtTheSamePlace) {
    Script().SetTargetScriptLength(35);
    std::unique_ptr<QSXML> direct = DocumentTree();
    TargetNode(*direct, &Script()).Write();
    EXPECT_EQ(direct->GetName(), "Second");

    std::unique_ptr<QSXML> launched = DocumentTree();
    {
        TargetNode node(*launched, &Script());
        node.LaunchWriteAsync();
        node.WaitForWriteAsync();
        // A second wait has nothing left to graft.
        node.WaitForWriteAsync();
    }
    EXPECT_EQ(launched->GetName(), "Second");
    EXPECT_EQ(WrittenText(*launched), WrittenText(*direct));
    EXPECT_NE(WrittenText(*direct).find("<Ten>2</Ten>"), std::string::npos);
}

TEST_F(QSXMLAsyncNodeTest, WhatWasWrittenOnAThreadReadsBack) {
    Script().SetTargetScriptLength(120);
    std::unique_ptr<QSXML> xml = DocumentTree();
    {
        TargetNode node(*xml, &Script());
        node.LaunchWriteAsync();
        node.WaitForWriteAsync();
    }
    Script().SetTargetScriptLength(0);
    TargetNode(*xml, &Script()).Read();
    EXPECT_EQ(Script().GetTargetScriptLength(), 120);
    EXPECT_EQ(xml->GetName(), "Second");
}

TEST_F(QSXMLAsyncNodeTest, WaitingWithoutALaunchAddsNothing) {
    std::unique_ptr<QSXML> xml = DocumentTree();
    const std::string before = WrittenText(*xml);
    TargetNode(*xml, &Script()).WaitForWriteAsync();
    EXPECT_EQ(WrittenText(*xml), before);
}

TEST_F(QSXMLAsyncNodeTest, AFailedWriteIsThrownOnTheCallersThreadAndAddsNothing) {
    std::unique_ptr<QSXML> xml = DocumentTree();
    const std::string before = WrittenText(*xml);
    FailingNode node(*xml, nullptr);
    node.LaunchWriteAsync();
    try {
        node.WaitForWriteAsync();
        ADD_FAILURE() << "the failure was lost";
    } catch (const QSException& failure) {
        EXPECT_EQ(failure.GetMessage(), "no room for the rest");
        EXPECT_EQ(failure.GetCode(), 7);
    }
    EXPECT_EQ(WrittenText(*xml), before);
    EXPECT_EQ(xml->GetName(), "Second");
}

TEST_F(QSXMLAsyncNodeTest, AFailedDirectWriteKeepsWhatItWroteAndClosesTheElement) {
    std::unique_ptr<QSXML> xml = DocumentTree();
    EXPECT_THROW(FailingNode(*xml, nullptr).Write(), QSException);
    EXPECT_EQ(xml->GetName(), "Second");
    EXPECT_NE(WrittenText(*xml).find("<Failing>"), std::string::npos);
}

TEST_F(QSXMLAsyncNodeTest, ReleasingANodeWaitsForItsWriteAndLeavesTheTree) {
    gReleaseSlowNode = false;
    gSlowNodeFinished = false;
    std::unique_ptr<QSXML> xml = DocumentTree();
    const std::string before = WrittenText(*xml);
    std::thread releaser;
    {
        SlowNode node(*xml, nullptr);
        node.LaunchWriteAsync();
        releaser = std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            gReleaseSlowNode = true;
        });
    }
    EXPECT_TRUE(gSlowNodeFinished);
    releaser.join();
    EXPECT_EQ(WrittenText(*xml), before);
}

TEST_F(QSXMLAsyncNodeTest, TakeWrittenTreeEmptiesTheFuture) {
    std::unique_ptr<QSXML> tree = NewTree();
    tree->CreateDocument("Images");
    std::promise<std::unique_ptr<QSXML>> promise;
    QSXMLAsyncNodeBase::WrittenTree written = promise.get_future();
    promise.set_value(std::move(tree));
    const std::unique_ptr<QSXML> taken = QSXMLAsyncNodeBase::TakeWrittenTree(written);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetName(), "Images");
    EXPECT_FALSE(written.valid());
    EXPECT_EQ(QSXMLAsyncNodeBase::TakeWrittenTree(written), nullptr);
}

} // namespace
