// Opening a script walks every node of its "Content" through the reader framework: a 120-page
// script is about 2,400 paragraphs, each with a text run, and the white space between them.
#include "xml/base/QSNullXMLNodeReader.h"
#include "xml/base/QSXMLNodeReader.h"
#include "xml/base/QSXMLNodeReaderFactory.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kParagraphs = 2400;

// Reads one attribute, as the smallest real reader does.
class AttributeReader : public QSXMLNodeReader {
public:
    AttributeReader(QSXMLNodeReaderFactory& factory, QSXML& xml, const char* attribute)
        : QSXMLNodeReader(factory, xml), mAttribute(attribute) {}

protected:
    void ReadAttributes() override { benchmark::DoNotOptimize(GetXML().GetAttribute(mAttribute)); }
    void ReadElement() override {}
    void Apply() override {}

private:
    const char* mAttribute;
};

class ScriptFactory : public QSXMLNodeReaderFactory {
public:
    explicit ScriptFactory(QSXML& xml) : mXML(xml) {}

    std::unique_ptr<QSXMLNodeReader> CreateReader() override {
        const std::string name = mXML.GetName();
        if (name == "Paragraph")
            return std::make_unique<AttributeReader>(*this, mXML, "Type");
        if (name == "Text")
            return std::make_unique<AttributeReader>(*this, mXML, "Style");
        return std::make_unique<QSNullXMLNodeReader>(*this, mXML);
    }

private:
    QSXML& mXML;
};

// The script as a parsed file holds it: pretty-printed, so with white space between elements.
std::unique_ptr<QSXML> ParsedScript() {
    std::unique_ptr<QSXML> built = QSXMLFactory::Instance()->Create();
    built->CreateDocument("Content");
    for (int i = 0; i < kParagraphs; ++i) {
        built->AddElement("Paragraph");
        built->SetAttribute("Type", std::string(i % 2 ? "Action" : "Dialogue"));
        built->AddElement("Text");
        built->SetAttribute("Style", std::string(i % 4 == 0 ? "AllCaps" : ""));
        built->AddText("She crosses to the window and looks out at the rain.");
        built->MoveToParent();
        built->MoveToParent();
    }
    QSMemObject memory(0, 256);
    {
        QSOStream stream(&memory);
        built->Write(stream);
    }
    std::unique_ptr<QSXML> parsed = QSXMLFactory::Instance()->Create();
    parsed->Parse(memory);
    return parsed;
}

void BM_ReadScriptContent(benchmark::State& state) {
    std::unique_ptr<QSXML> xml = ParsedScript();
    ScriptFactory factory(*xml);
    for (auto _ : state)
        factory.CreateReader()->ReadNode();
    state.SetItemsProcessed(state.iterations() * kParagraphs);
}
BENCHMARK(BM_ReadScriptContent)->Unit(benchmark::kMillisecond);

} // namespace
