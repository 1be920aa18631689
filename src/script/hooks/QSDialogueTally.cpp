/*
 * Walks a script text in bounded steps of paragraphs and keeps one entry for each character name,
 * with its number of cues and the heading offsets of its scenes. The walk remembers the last
 * heading it passed, and cues are filed under that scene, so the steps must run in order from
 * offset 0. Cues, dual dialogue columns and silent cast members all end in Count, which finds or
 * adds the entry. The sorts reorder the entries in place, and two further methods match them
 * against the completion list and a set of suggestions. The text is held weakly and locked for
 * each use.
 */
#include "script/hooks/QSDialogueTally.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "core/strings/QSStringUtils.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSEmbeddedRef.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

std::string Upper(const std::string& name) {
    std::string upper = name;
    QSStringUtils::ToUpper(upper);
    return upper;
}

// Byte by byte, as the default locale upper-cases ASCII.
std::string UpperBytes(const std::string& name) {
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

QSGenericRange<int> ParagraphText(QSRozavText& text, int offset) {
    return text.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset, offset)));
}

} // namespace

QSDialogueTally::QSDialogueTally(std::weak_ptr<QSSPText> text) : mText(std::move(text)) {
    GatherAll();
    bool byDialogues = false;
    int32_t listOrder = 0;
    // Without preferences (the conversion, benchmarks) the tally keeps the order names were met.
    if (QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr) {
        QSPreference preferences;
        preferences.GetBool(QSRavuzArazMgr::kSortCharactersByDialoguesKey, byDialogues);
        preferences.GetInt(QSRavuzArazMgr::kListSortOrderKey, listOrder);
    }
    // Sorting by dialogues wins over the list order; with an order other than 1 the names stay as
    // the walk met them.
    if (byDialogues)
        SortByDialogueCount();
    else if (listOrder == 1)
        SortByName();
}

QSDialogueTally::QSDialogueTally(std::weak_ptr<QSSPText> text, Uncounted)
    : mText(std::move(text)) {}

std::pair<std::shared_ptr<QSSPText>, QSSPText*> QSDialogueTally::GetText() const {
    std::shared_ptr<QSSPText> text = mText.lock();
    // Read before the shared pointer is moved into the result.
    QSSPText* raw = text.get();
    return {std::move(text), raw};
}

void QSDialogueTally::CountCue(const std::string& cue) {
    // The extension is cut off first, so a cue with one counts for the same entry as the bare
    // name.
    Count(Upper(QSCharacterElement::GetNameWithoutExtension(cue, true)), true);
}

const QSDialogueTally::Entries& QSDialogueTally::GatherStep(int& offset) {
    // The lock is held for the whole step, so the text cannot go away between two paragraphs.
    const std::shared_ptr<QSSPText> text = mText.lock();
    if (!text)
        return mEntries;
    if (offset == 0)
        mEntries.clear();
    const int length = text->GetTextLength();
    // A text of 250 paragraphs takes three steps, of 100, 100 and 50.
    for (int step = 0; step < kParagraphsPerStep && offset < length; ++step) {
        const QSGenericRange<int> paragraph = ParagraphText(*text, offset);
        switch (text->Elements().GetElementTypeInRange(QSRangeSpec(offset, offset))) {
        case QSElement::kCharacter:
            CountCue(QSCharacterElement::ReadCue(*text, paragraph));
            break;
        case QSElement::kGeneral: {
            // Only an object at the offset itself is looked at, not one further on in the
            // paragraph.
            const QSRozavEmbeddedRef object = text->Embedded().GetEmbeddedRefAt(offset);
            if (object.IsEmpty() || object.GetKind() != QSEmbeddedRef::kDualDialogue)
                break;
            try {
                const QSEmbeddedDualDialogue dualDialogue(
                    text.get(), text->Embedded().GetEmbedRecordAt(offset));
                // Each column is a text of its own whose cue is read at its start; both count in
                // the current scene.
                for (QSRozavText* column :
                     {dualDialogue.GetLeftText(), dualDialogue.GetRightText()}) {
                    if (column == nullptr)
                        continue;
                    CountCue(QSCharacterElement::ReadCueAt(*column, 0));
                }
            } catch (const QSException&) {
                // A damaged object counts nobody.
            }
            break;
        }
        case QSElement::kSceneHeading:
            // Set before the cast is counted, as Count files names under it; the cues that follow
            // use it until the next heading.
            mCurrentScene = offset;
            if (QSScript* script = text->GetScript()) {
                const QSCastList cast =
                    script->GetScene(script->FindSceneIndex(offset)).GetCastList();
                // Speaking members are left out here because their cues count them when the walk
                // gets there.
                for (auto member = cast.Begin(); member != cast.End(); ++member)
                    if (!member->IsSpeaking())
                        Count(member->GetName(), false);
            }
            break;
        default:
            break;
        }
        const int end = text->ResolveRange(QSParagraphRangeSpec(QSRangeSpec(offset, offset))).end;
        // A paragraph always moves the walk on, even one the text answers oddly for.
        offset = std::max(end, offset + 1);
    }
    // An end beyond the text is cut back, so a finished walk leaves the offset at the length.
    offset = std::min(offset, length);
    return mEntries;
}

void QSDialogueTally::GatherAll() {
    int offset = 0;
    if (const std::shared_ptr<QSSPText> text = mText.lock()) {
        // The loop below does not run for an empty text, so entries from an earlier count are
        // cleared here.
        if (text->GetTextLength() == 0)
            mEntries.clear();
        // The loop ends because each step moves the offset on. That needs the lock held here: with
        // the text gone, GatherStep would leave the offset where it is.
        while (offset < text->GetTextLength())
            GatherStep(offset);
    }
}

void QSDialogueTally::Count(const std::string& name, bool dialogue) {
    const auto entry = FindOrAdd(name);
    if (entry == mEntries.end())
        return;
    // The sets hold a scene once: two cues under the heading at offset 340 raise the dialogue
    // count by 2 but add 340 a single time.
    entry->mAppearanceScenes.insert(mCurrentScene);
    if (dialogue) {
        ++entry->mDialogueCount;
        entry->mSpeakingScenes.insert(mCurrentScene);
    }
}

QSDialogueTally::Entries::iterator QSDialogueTally::FindOrAdd(const std::string& name) {
    if (name.empty())
        return mEntries.end();
    const auto found = std::find_if(mEntries.begin(), mEntries.end(), [&name](const Entry& e) {
        return QSStringUtils::CompareNoCase(e.mName, name) == 0;
    });
    if (found != mEntries.end())
        return found;
    // Growing the vector can move the entries, so iterators and references from earlier calls must
    // not be used after this.
    mEntries.push_back(Entry{Upper(name), 0, {}, {}});
    return std::prev(mEntries.end());
}

void QSDialogueTally::AddDialogue(const std::string& name) {
    // The cue is filed under the scene the walk last reached.
    Count(name, true);
    SortByDialogueCount();
}

void QSDialogueTally::SortByName() {
    std::stable_sort(mEntries.begin(), mEntries.end(),
                     [](const Entry& a, const Entry& b) { return a.mName < b.mName; });
}

void QSDialogueTally::SortByDialogueCount() {
    SortByName();
    // With BEN 3, CARL 5 and ANNA 3 the name sort gives ANNA, BEN, CARL, and this one CARL, ANNA,
    // BEN.
    std::stable_sort(mEntries.begin(), mEntries.end(), [](const Entry& a, const Entry& b) {
        return a.mDialogueCount > b.mDialogueCount;
    });
}

// Stable, so that equal counts keep the order in which the characters were met.
void QSDialogueTally::SortBySpeakingScenes(bool ascending) {
    std::stable_sort(mEntries.begin(), mEntries.end(), [ascending](const Entry& a, const Entry& b) {
        // The descending order has its own comparison, as negating the ascending one would be true
        // for equal sizes, which the sort does not allow.
        return ascending ? a.mSpeakingScenes.size() < b.mSpeakingScenes.size()
                         : a.mSpeakingScenes.size() > b.mSpeakingScenes.size();
    });
}

void QSDialogueTally::SortByAppearances(bool ascending) {
    std::stable_sort(mEntries.begin(), mEntries.end(), [ascending](const Entry& a, const Entry& b) {
        return ascending ? a.mAppearanceScenes.size() < b.mAppearanceScenes.size()
                         : a.mAppearanceScenes.size() > b.mAppearanceScenes.size();
    });
}

void QSDialogueTally::SyncWithCharacterList() {
    const std::shared_ptr<QSSPText> text = mText.lock();
    if (!text)
        return;
    // Starts with the names of the entries and loses those found on the list; what remains has to
    // go. With entries ANNA and BEN and a list of ANNA and CARL, CARL is added as present and BEN
    // is dropped.
    std::set<std::string> speakers;
    for (const Entry& entry : mEntries)
        speakers.insert(UpperBytes(entry.mName));
    for (const QSCharacter& character : text->GetTextData().GetRavuzArazLists().mCharacters) {
        if (speakers.erase(UpperBytes(character.GetName())) == 0)
            Count(character.GetName(), false);
    }
    mEntries.erase(std::remove_if(mEntries.begin(), mEntries.end(),
                                  [&speakers](const Entry& e) {
                                      return speakers.count(UpperBytes(e.mName)) != 0;
                                  }),
                   mEntries.end());
    SortByDialogueCount();
}

void QSDialogueTally::OrderSuggestions(std::vector<QSRavuzArazListItem>& items) {
    std::set<std::string> names;
    for (const QSRavuzArazListItem& item : items)
        names.insert(UpperBytes(item.GetName()));
    // With no suggestions the entries are not even sorted again.
    if (items.empty())
        return;
    std::size_t next = 0;
    for (const Entry& entry : mEntries) {
        if (next == items.size())
            break;
        // Erasing marks the name as placed, so only the suggestions without an entry are left for
        // the loops below.
        if (names.erase(entry.mName) != 0)
            items[next++].SetName(entry.mName);
    }
    // Done after the walk over the entries, since Count may add to that vector. From now on these
    // names have entries of their own, without dialogues.
    for (const std::string& name : names)
        Count(name, false);
    SortByDialogueCount();
    for (const std::string& name : names) {
        if (next == items.size())
            break;
        items[next++].SetName(name);
    }
}
