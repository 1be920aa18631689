/*
 * Checks that a node writer opens its element when it is built and closes it when the last owner
 * of its node handle lets go. Write only fills the element that the constructor has opened, so the
 * lifetime of the writer, not the call, decides where later elements land.
 */
#include "xml/base/QSXMLNodeWriter.h"

#include "support/xmltree/XMLTestTrees.h"
#include "xml/base/QSXMLNewNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Writes a "Paragraph" with a number and one "Text" child; it can fail after the text.
class ParagraphWriter : public QSXMLNodeWriter {
public:
    ParagraphWriter(QSXML& xml, int number, bool fail = false)
        : QSXMLNodeWriter(xml, "Paragraph"), mNumber(number), mFail(fail) {}

    void Write() override {
        // This must come before the Text handle: once that handle has moved the cursor, the
        // attribute would land on Text.
        GetXML().SetAttribute("Number", mNumber);
        QSXMLNewNode text(GetXML(), "Text");
        text.AddText("line " + std::to_string(mNumber));
        if (mFail)
            throw std::runtime_error("the writer failed");
    }

    // Shares ownership of the handle, so a caller can hold the element open after the writer is
    // gone.
    std::shared_ptr<QSXMLNewNode> KeepNode() const { return GetNode(); }

private:
    int mNumber;
    bool mFail;
};

std::unique_ptr<QSXML> ContentTree() {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Content");
    return xml;
}

} // namespace

TEST(QSXMLNodeWriterTest, WritersInSiblingScopesWriteSiblingsAndInOneScopeNest) {
    std::unique_ptr<QSXML> xml = ContentTree();
    for (int number = 1; number <= 2; ++number) {
        ParagraphWriter writer(*xml, number);
        EXPECT_EQ(xml->GetName(), "Paragraph");
        writer.Write();
    }
    EXPECT_EQ(xml->GetName(), "Content");
    {
        ParagraphWriter outer(*xml, 3);
        outer.Write();
        // The Text handle of the outer writer closed when its Write returned, so the cursor is on
        // Paragraph 3 and this paragraph follows that Text as a sibling.
        ParagraphWriter inner(*xml, 4);
        inner.Write();
    }
    EXPECT_EQ(xml->GetName(), "Content");
    EXPECT_EQ(WrittenElements(*xml),
              "<Content><Paragraph Number=\"1\"><Text>line 1</Text></Paragraph>"
              "<Paragraph Number=\"2\"><Text>line 2</Text></Paragraph>"
              "<Paragraph Number=\"3\"><Text>line 3</Text>"
              "<Paragraph Number=\"4\"><Text>line 4</Text></Paragraph></Paragraph></Content>");
}

TEST(QSXMLNodeWriterTest, AKeptHandleKeepsTheElementOpenUntilItIsReleased) {
    std::unique_ptr<QSXML> xml = ContentTree();
    std::shared_ptr<QSXMLNewNode> kept;
    {
        ParagraphWriter writer(*xml, 1);
        writer.Write();
        kept = writer.KeepNode();
    }
    EXPECT_EQ(xml->GetName(), "Paragraph");
    kept.reset();
    EXPECT_EQ(xml->GetName(), "Content");
}

TEST(QSXMLNodeWriterTest, AWriterThatFailsStillClosesItsElement) {
    std::unique_ptr<QSXML> xml = ContentTree();
    const auto writeFailing = [&xml] {
        ParagraphWriter writer(*xml, 1, true);
        // The throw leaves Write with Text still open; its handle closes first, then the writer's
        // own.
        writer.Write();
    };
    EXPECT_THROW(writeFailing(), std::runtime_error);
    EXPECT_EQ(xml->GetName(), "Content");
}
