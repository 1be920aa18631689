/*
 * Carries tags through the clipboard as keyed members: categories, pairs of tag number and
 * definition, and definitions. When copying, AddRange collects what a range uses and the write
 * functors look it up in the manager. When pasting, PasteTags reads the item, the read functors
 * fill the target manager and mElementInstances, and PostRead then gives the pasted runs new
 * numbers. PostRead needs the old numbers still standing in the pasted text, since they are the
 * only tie between a run and its definitions.
 */
#include "script/tags/QSTagsDataStream.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagStreamID.h"
#include "script/tags/QSTagTextRuns.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <tuple>

namespace {
// These values mark the members in the stream, so a changed value would make copies written before
// it unreadable or misread.
enum Key : std::int32_t { kCategoryKey = 0, kInstanceKey = 1, kDefinitionKey = 2 };
} // namespace

void QSTagsDataStream::AddElementInstance(std::uint16_t number, const QSUUID& id) {
    mElementInstances.emplace_back(number, id);
}

void QSTagsDataStream::AddCategoryID(const QSUUID& id) {
    mCategoryIDs.insert(id);
}

// Records a pair for each definition of each tagged run. Two runs with the same number give the
// same pair twice; the reading side drops the repeat.
void QSTagsDataStream::AddRange(QSRozavText& text, const QSGenericRange<int>& range) {
    std::set<QSUUID> direct;
    for (const QSTagTextRun& run : QSListTagTextRuns(text, range)) {
        if (!QSTagManager::IsValidTagNumber(run.number))
            continue;
        for (const QSUUID& id : mManager.GetDefinitionIDsForTagNumber(run.number)) {
            if (const QSTagDefinition* definition = mManager.FindDefinition(id)) {
                AddElementInstance(run.number, id);
                AddCategoryID(definition->GetCategoryID());
                direct.insert(id);
            }
        }
    }
    // What the copied definitions link to travels too, once, and no text carries it.
    std::set<QSUUID> met = direct;
    // A work list that follows links of links. The met set ends cycles: if A is copied and A and B
    // link to each other, B is added once and its link back to A is refused.
    std::vector<QSUUID> pending(direct.begin(), direct.end());
    while (!pending.empty()) {
        const QSTagDefinition* definition = mManager.FindDefinition(pending.back());
        pending.pop_back();
        if (!definition)
            continue;
        for (const QSUUID& link : definition->GetLinks()) {
            const QSTagDefinition* linked = mManager.FindDefinition(link);
            if (!linked || !met.insert(link).second)
                continue;
            // Under number 0 the pair matches no run in PostRead, which looks only at valid
            // numbers, yet the definition is still written.
            AddElementInstance(0, link);
            AddCategoryID(linked->GetCategoryID());
            pending.push_back(link);
        }
    }
}

std::vector<QSStructuredStream::ReadFunctor> QSTagsDataStream::GetReadFunctors() {
    return {
        {kCategoryKey,
         [this](QSIStream& stream) {
             QSTagCategory category;
             stream.ReadObject(category);
             // The order from the source script is not carried over.
             category.SetSortOrder(0);
             mManager.AddCategoryCopy(category);
         }},
        {kInstanceKey,
         [this](QSIStream& stream) {
             std::int16_t number = 0;
             if (stream.CanRead())
                 stream.ReadInt16(number);
             const QSUUID id = QSReadTagStreamID(stream);
             // Undoes the signed cast of the writer: 65535 travels as -1 and is 65535 again here.
             const ElementInstance instance(static_cast<std::uint16_t>(number), id);
             if (std::find(mElementInstances.begin(), mElementInstances.end(), instance) ==
                 mElementInstances.end())
                 mElementInstances.push_back(instance);
         }},
        {kDefinitionKey,
         [this](QSIStream& stream) {
             QSTagDefinition definition;
             stream.ReadObject(definition);
             mManager.AddDefinitionCopy(definition);
         }},
    };
}

// The functors keep pointers into the manager, so they must run before its categories or
// definitions change.
std::vector<QSStructuredStream::WriteFunctor> QSTagsDataStream::GetWriteFunctors() const {
    std::vector<WriteFunctor> members;
    // IDs naming nothing in the manager are not written.
    for (const QSUUID& id : mCategoryIDs)
        if (const QSTagCategory* category = mManager.FindCategory(id))
            members.push_back(
                {kCategoryKey, [category](QSOStream& stream) { stream.WriteObject(*category); }});
    for (const ElementInstance& instance : mElementInstances) {
        const QSTagDefinition* definition = mManager.FindDefinition(instance.second);
        if (!definition)
            continue;
        members.push_back({kInstanceKey, [instance](QSOStream& stream) {
                               stream.WriteInt16(static_cast<std::int16_t>(instance.first));
                               stream << instance.second;
                           }});
        members.push_back(
            {kDefinitionKey, [definition](QSOStream& stream) { stream.WriteObject(*definition); }});
    }
    return members;
}

// Gives each pasted run its own new number: old number 3 at two places may become 20 and 21, both
// with the definitions 3 stood for in the copy.
void QSTagsDataStream::PostRead(const QSGenericRange<int>& range, QSTextInterface* text) {
    auto* script = dynamic_cast<QSSPText*>(text);
    if (!script || !script->GetScript())
        return;
    QSTagManager& manager = script->GetScript()->GetTagManager();
    // Ordered by the old number, then by position; one record per number and position.
    std::set<std::tuple<std::uint16_t, int, int>> records;
    // Collected in full before any stamping, so that a new number equal to some old one is not
    // taken for a run still to be handled.
    for (const QSTagTextRun& run : QSListTagTextRuns(*script, range))
        if (QSTagManager::IsValidTagNumber(run.number))
            records.emplace(run.number, run.range.start, run.range.end);
    script->SuspendDrawing();
    for (const auto& [old, start, end] : records) {
        std::uint16_t number = 0;
        for (const ElementInstance& instance : mElementInstances) {
            // A definition the paste could not add names nothing.
            if (instance.first != old || !manager.FindDefinition(instance.second))
                continue;
            // The first known definition takes the new number and the later ones join it, so no
            // number is used up for a run without known definitions.
            if (number == 0) {
                number = manager.TakeNewTagNumber();
                if (number == 0)
                    break;
                manager.AddTag(number, instance.second, false);
            } else {
                manager.AddDefinitionToTagNumber(instance.second, number);
            }
        }
        if (number != 0)
            manager.ApplyTagNumber({number, QSGenericRange<int>(start, end)});
        else
            manager.RaiseHighestTagNumber(old);
    }
    script->ResumeDrawing(true);
}

void QSTagsDataStream::PasteTags(const QSMemObject& item, QSTextInterface* text,
                                 const QSGenericRange<int>& range, std::int32_t stepCode) {
    auto* script = dynamic_cast<QSSPText*>(text);
    if (!script || !script->GetScript() || item.GetLength() > kMaxItemSize)
        return;
    QSScript& owner = *script->GetScript();
    // Comes before the read, which already adds categories and definitions to the manager.
    owner.SetUndoValue(stepCode, reinterpret_cast<std::intptr_t>(&owner));
    QSTagsDataStream stream(owner.GetTagManager());
    QSMemObject copy(0, item.GetLength() + 1);
    {
        // The inner block ends the output stream before the copy is opened for reading.
        QSOStream out(&copy);
        out.WriteBytes(item.GetData(), item.GetLength());
    }
    try {
        QSIStream in(&copy);
        in.ReadObject(stream);
    } catch (const std::exception& e) {
        // What was read before the damage stays, and renumbers the runs it names.
        std::cerr << "Pasted tags: " << e.what() << std::endl;
    }
    stream.PostRead(range, text);
}
