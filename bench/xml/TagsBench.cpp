// The tags of a synthetic 120-page script: its "TagData" of 2,000 definitions written and read,
// and 200 tagged runs copied into another script (the tags item written, read and renumbered).
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagsDataStream.h"
#include "support/script/SyntheticScript.h"
#include "xml/nodes/QSXMLTagDataNode.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Times two ways in which tags travel between scripts: as XML nodes, and as a binary item in
// memory. Both benchmarks fill a source script through the same helper, which creates the
// definitions, links some of them and tags the opening characters of successive paragraphs. The
// receiving script is rebuilt with the clock stopped in each iteration, so that reading never
// meets the tags of an earlier pass. It is declared outside the loop because the closing counters
// are taken from the last one filled.
constexpr int kParagraphs = 3000;
constexpr int kDefinitions = 2000;
constexpr int kTaggedRuns = 200;

// Ten categories of 200 definitions; each of the first runs carries two definitions.
void AddTags(QSScript& script, int runs) {
    // The default categories must be added first, as the definitions below index ten of them by n
    // % 10; definition 23 goes to the fourth.
    QSTagManager& tags = script.GetTagManager();
    tags.AddDefaultCategories();
    std::vector<QSUUID> categories;
    for (const auto& [id, category] : tags.GetCategories())
        if (categories.size() < 10)
            categories.push_back(id);
    std::vector<QSUUID> definitions;
    for (int n = 0; n < kDefinitions; ++n)
        definitions.push_back(tags.CreateDefinition("item " + std::to_string(n),
                                                    categories[static_cast<size_t>(n % 10)]));
    // Links 1 to 0, 8 to 7, 15 to 14 and so on up to 1996 to 1995: 286 separate pairs, with no
    // definition in two of them.
    for (int n = 1; n < kDefinitions; n += 7)
        tags.AddLink(definitions[static_cast<size_t>(n)], definitions[static_cast<size_t>(n - 1)]);
    QSSPText& text = *script.GetSPText();
    int at = 0;
    for (int run = 0; run < runs; ++run) {
        const QSGenericRange<int> word(at, at + 4);
        // Run 3 takes definitions 6 and 7. The remainder only matters beyond 1,000 runs, when the
        // definitions would start over.
        tags.AddTag(definitions[static_cast<size_t>(run * 2 % kDefinitions)], word, false);
        tags.AddTag(definitions[static_cast<size_t>((run * 2 + 1) % kDefinitions)], word, false);
        // The end of this paragraph is where the next run's word begins, so the text needs at
        // least as many paragraphs as runs.
        at = text.GetParagraphRange(at).end;
    }
}

void BM_TagDataOf2000DefinitionsWrittenAndRead(benchmark::State& state) {
    const std::unique_ptr<QSScript> source = qs::bench::BuildScript(kParagraphs);
    // With two definitions to a run, 1,000 runs use all 2,000 exactly once.
    AddTags(*source, 1000);
    std::unique_ptr<QSScript> target = qs::bench::BuildScript(0);
    for (auto _ : state) {
        std::unique_ptr<QSXML> xml = QSXMLFactory::Instance()->Create();
        xml->CreateDocument("Quillstone");
        QSXMLTagDataNode(*xml, *source).Write();
        state.PauseTiming();
        // The assignment also destroys the previous target, which is likewise kept out of the
        // measured time.
        target = qs::bench::BuildScript(0);
        state.ResumeTiming();
        // Reads from the tree just written, so no XML text is produced or parsed in between.
        QSXMLTagDataNode(*xml, *target).Read();
    }
    state.counters["definitions"] = target->GetTagManager().GetDefinitionCount();
    state.SetLabel("target <= 30 ms");
}
BENCHMARK(BM_TagDataOf2000DefinitionsWrittenAndRead)->Unit(benchmark::kMillisecond);

void BM_Copy200TaggedRunsIntoAnotherScript(benchmark::State& state) {
    const std::unique_ptr<QSScript> source = qs::bench::BuildScript(kTaggedRuns);
    AddTags(*source, kTaggedRuns);
    QSSPText& sourceText = *source->GetSPText();
    const QSGenericRange<int> whole(0, sourceText.GetTextLength());
    std::unique_ptr<QSScript> target;
    for (auto _ : state) {
        state.PauseTiming();
        // The pasted text as the paste leaves it: the source's numbers on the runs.
        target = qs::bench::BuildScript(kTaggedRuns);
        target->GetTagManager().AddDefaultCategories();
        QSSPText& targetText = *target->GetSPText();
        int at = 0;
        for (int run = 0; run < kTaggedRuns; ++run) {
            // The position is stepped through the target but also looks up the source's tag
            // number, which works because both scripts are built by the same call with the same
            // size. The qualified name calls the base class's version directly, without virtual
            // dispatch.
            targetText.QSRozavText::ApplyFontSpec(
                QSFontDesc::MakeTagNumber(
                    sourceText.GetFontSpec(QSRangeSpec(at, at + 1)).GetTagNumber()),
                QSRangeSpec(at, at + 4), false);
            at = targetText.GetParagraphRange(at).end;
        }
        state.ResumeTiming();
        QSMemObject item(0, 1 << 16);
        {
            // The inner block ends the output stream's life before the item is read back.
            QSTagsDataStream copied(source->GetTagManager());
            copied.AddRange(sourceText, whole);
            QSOStream out(&item);
            out.WriteObject(copied);
        }
        QSTagsDataStream pasted(target->GetTagManager());
        QSIStream in(&item);
        in.ReadObject(pasted);
        // Comes after the read, and covers the whole target text because the tagged runs are
        // spread from its start to its end.
        pasted.PostRead(QSGenericRange<int>(0, targetText.GetTextLength()), &targetText);
    }
    state.counters["numbers"] = target->GetTagManager().GetTagNumberCount();
    state.SetLabel("target <= 10 ms");
}
BENCHMARK(BM_Copy200TaggedRunsIntoAnotherScript)->Unit(benchmark::kMillisecond);

} // namespace
