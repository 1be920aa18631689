/*
 * Takes a watermark's opacity, position, dynamic text, distribution names and image through the
 * Watermarking element and back. Written gives the XML of a watermark, and Read feeds such an
 * element to another one under a new root, so the tests can compare both objects and strings. A
 * separate check, IsOwnForm, tells whether the root holds this form of the element at all.
 */
#include "xml/nodes/QSXMLWatermarkNode.h"

#include "enginetext/pages/QSWatermark.h"
#include "enginetext/text/QSRozavText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

class QSXMLWatermarkNodeTest : public EngineTextTest {
protected:
    // Reads a "Quillstone" root with the children, as a document reads its sections: the cursor
    // is back on the root afterwards.
    void Read(QSWatermark& watermark, const std::string& children) {
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
        QSXMLWatermarkNode(*xml, watermark).Read();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_TRUE(xml->MoveToChild("Next"));
    }
    std::string Written(QSWatermark& watermark) {
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Quillstone");
        QSXMLWatermarkNode(*xml, watermark).Write();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        return WrittenElements(*xml);
    }
    static std::string TextOf(const QSWatermark& watermark) {
        return watermark.GetText().GetText(qs::textinterface::range::DOCUMENT, 0);
    }
};

} // namespace

TEST_F(QSXMLWatermarkNodeTest, ANewWatermarkIsWrittenInItsOrderAndReadsBackUnchanged) {
    QSWatermark fresh;
    // Reading the element turns HasSettings on even when every value in it is a default, so the
    // flag tells an untouched watermark from one that a file brought.
    EXPECT_FALSE(fresh.HasSettings());
    const std::string written = Written(fresh);
    // Only the parts around the dynamic text are compared, since the XML of that text itself is
    // not pinned here.
    for (const char* part :
         {"<Watermarking Opacity=\"70\" Position=\"Diagonal Descending\"><DynamicContent>",
          "</DynamicContent><Distribution/><WatermarkImage Height=\"144\"/></Watermarking>"})
        EXPECT_NE(written.find(part), std::string::npos) << written;

    QSWatermark read;
    // Cuts out the Watermarking element, from its start tag up to the root's end tag, as Read adds
    // a root of its own.
    Read(read, written.substr(written.find("<Watermarking"),
                              written.find("</Quillstone>") - written.find("<Watermarking")));
    EXPECT_EQ(read.GetOpacity(), 70);
    EXPECT_EQ(read.GetPosition(), "Diagonal Descending");
    EXPECT_EQ(read.GetImageHeight(), 144);
    EXPECT_EQ(read.GetImageData(), "");
    EXPECT_TRUE(read.GetDistribution().empty());
    EXPECT_EQ(TextOf(read), "");
    // Read from a file, it is saved again.
    EXPECT_TRUE(read.HasSettings());
}

TEST_F(QSXMLWatermarkNodeTest, EverySettingRoundTripsInOrder) {
    QSWatermark watermark;
    watermark.SetOpacity(35);
    watermark.SetPosition("Horizontal");
    watermark.SetImageHeight(200);
    watermark.SetImageData("iVBORw0KGgo=");
    // The names are not in alphabetical order, so a list that got sorted on the way would fail.
    watermark.SetDistribution({"Wardrobe", "Camera", "Art Department"});
    watermark.GetText().InsertText("DRAFT", qs::textinterface::range::DOCUMENT, false, false);
    const std::string written = Written(watermark);
    EXPECT_NE(written.find("<Distribution><Name>Wardrobe</Name><Name>Camera</Name><Name>Art "
                           "Department</Name></Distribution>"),
              std::string::npos)
        << written;

    QSWatermark read;
    const size_t from = written.find("<Watermarking");
    Read(read, written.substr(from, written.find("</Quillstone>") - from));
    EXPECT_EQ(read.GetOpacity(), 35);
    EXPECT_EQ(read.GetPosition(), "Horizontal");
    EXPECT_EQ(read.GetImageHeight(), 200);
    EXPECT_EQ(read.GetImageData(), "iVBORw0KGgo=");
    EXPECT_EQ(read.GetDistribution(),
              (std::vector<std::string>{"Wardrobe", "Camera", "Art Department"}));
    EXPECT_EQ(TextOf(read), "DRAFT");
    // Writing the copy again must give the same string, which also covers the order and whatever
    // the single checks leave out.
    EXPECT_EQ(Written(read), written);
}

TEST_F(QSXMLWatermarkNodeTest, WhatTheElementLacksKeepsItsValueAndNonNumbersReadAsMinusOne) {
    QSWatermark watermark;
    watermark.SetImageHeight(99);
    watermark.SetImageData("kept");
    watermark.SetDistribution({"Cast"});
    // Opacity is there but is no number, which gives -1 instead of the default 70. The absent
    // Position and child elements are not touched.
    Read(watermark, "<Watermarking Opacity=\"many\"/>");
    EXPECT_EQ(watermark.GetOpacity(), -1);
    EXPECT_EQ(watermark.GetPosition(), "Diagonal Descending");
    EXPECT_EQ(watermark.GetImageHeight(), 99);
    EXPECT_EQ(watermark.GetImageData(), "kept");
    EXPECT_EQ(watermark.GetDistribution(), std::vector<std::string>{"Cast"});

    // A child that is present counts even when empty: Distribution clears the names, and
    // WatermarkImage without Height or data gives -1 and an empty image, unlike the missing child
    // above.
    Read(watermark, "<Watermarking><Distribution/><WatermarkImage/></Watermarking>");
    EXPECT_TRUE(watermark.GetDistribution().empty());
    EXPECT_EQ(watermark.GetImageHeight(), -1);
    EXPECT_EQ(watermark.GetImageData(), "");

    // Without the element nothing changes.
    watermark.SetOpacity(12);
    Read(watermark, "");
    EXPECT_EQ(watermark.GetOpacity(), 12);
}

TEST_F(QSXMLWatermarkNodeTest, OnlyAnElementOfThisFormIsReadTheRestIsKept) {
    struct Case {
        const char* children;
        bool own;
    } cases[] = {
        {"<Watermarking Text=\"DRAFT\" Visible=\"Yes\"/>", false},
        {"<Watermarking Opacity=\"70\"/>", true},
        {"<Watermarking><WatermarkImage Height=\"1\"/></Watermarking>", true},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        std::unique_ptr<QSXML> xml = ParsedTree(std::string("<Quillstone>") + c.children +
                                                "</Quillstone>");
        // Opacity or a WatermarkImage child marks the form; an element with just Text and Visible
        // does not qualify, nor does a root without the element. The cursor has to stay on the
        // root, where Read starts.
        EXPECT_EQ(QSXMLWatermarkNode::IsOwnForm(*xml), c.own);
        EXPECT_EQ(xml->GetName(), "Quillstone");
    }
}
