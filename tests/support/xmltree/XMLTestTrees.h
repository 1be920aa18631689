// Trees from text and text from trees, for the XML tests.
#pragma once

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "support/core/QSStreamBytes.h"
#include "support/xmltree/XMLTextShapes.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

inline bool ParseText(QSXML& xml, const std::string& text) {
    QSMemObject memory(0, 256);
    QSFillMemory(memory, text);
    return xml.Parse(memory);
}

inline std::unique_ptr<QSXML> NewTree() {
    return QSXMLFactory::Instance()->Create();
}

// A tree parsed from the text, with the cursor on its root element.
inline std::unique_ptr<QSXML> ParsedTree(const std::string& text) {
    std::unique_ptr<QSXML> xml = NewTree();
    const bool parsed = ParseText(*xml, text);
    EXPECT_TRUE(parsed) << text << ": " << xml->GetParseError().message;
    return xml;
}

// The whole tree as Write produces it.
inline std::string WrittenText(QSXML& xml) {
    QSMemObject memory(0, 256);
    {
        QSOStream stream(&memory);
        xml.Write(stream);
    }
    return std::string(memory.GetData(), static_cast<size_t>(memory.GetLength()));
}

// The written elements, without the XML declaration and the layout.
inline std::string WrittenElements(QSXML& xml) {
    const std::string text = WrittenText(xml);
    const size_t declarationEnd = text.find("?>");
    return WithoutLayout(declarationEnd == std::string::npos
                             ? std::string_view(text)
                             : std::string_view(text).substr(declarationEnd + 2));
}
