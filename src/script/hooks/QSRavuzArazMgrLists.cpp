// How the RavuzAraz lists of a script text learn, are rebuilt, renamed and matched.
#include "script/text/QSRavuzArazMgr.h"

#include "script/continueds/QSMoreContinued.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneHeading.h"
#include "script/text/QSTextElement.h"
#include "text/ranges/QSPositionSpec.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

namespace {

// The extension is learnt unless it is the script's dialogue continuation mark.
void AddExtension(const std::string& extension, QSSPText& text) {
    // Only the comparison uses straight quotes, so a continuation mark typed with a curly
    // apostrophe is recognised too; an extension that is learnt keeps its quotes as typed.
    std::string straight = extension;
    QSStringUtils::StraightenQuotes(straight);
    if (QSStringUtils::EqualsNoCase(
            straight, text.BreakSettings().GetMoreContinued().GetDialogueContinuedText()))
        return;
    QSRavuzArazMgr::AddNameIfAbsent(extension, text.GetTextData().GetRavuzArazLists().mExtensions);
}

void AddLocation(const std::string& location, QSSPText& text) {
    // LearnParagraph and SetList both add locations through here, so neither a typed heading nor a
    // rebuild can bring this one in, whatever its case.
    if (QSStringUtils::EqualsNoCase(location, QSRavuzArazMgr::kNeverLearntLocation))
        return;
    QSRavuzArazMgr::AddNameIfAbsent(location, text.GetTextData().GetRavuzArazLists().mLocations);
}

// The element a list is rebuilt from.
int32_t ScannedType(int which) {
    // The comparisons rely on the order of the list numbers: the lists taken from cues come first,
    // then those taken from scene headings, then the transitions.
    if (which <= QSRavuzArazMgr::kExtensionList)
        return QSElement::kCharacter;
    if (which <= QSRavuzArazMgr::kTimeOfDayList)
        return QSElement::kSceneHeading;
    return QSElement::kTransition;
}

// The part of a paragraph that a list holds.
std::string PartFor(int which, const std::string& paragraph, const QSSPText& text) {
    // The separators belong to the text, so the same heading can split differently in two scripts.
    const std::string& intro = text.GetTextData().GetRavuzArazLists().mSceneIntroSeparator;
    const std::string& time = text.GetTextData().GetRavuzArazLists().mTimeOfDaySeparator;
    switch (which) {
    case QSRavuzArazMgr::kCharacterList:
        return QSCharacterElement::GetNameWithoutExtension(paragraph, true);
    case QSRavuzArazMgr::kExtensionList:
        return QSCharacterElement::ExtractExtension(paragraph, true);
    case QSRavuzArazMgr::kSceneIntroList:
        return QSSceneHeading::ExtractIntro(paragraph, intro, true);
    case QSRavuzArazMgr::kLocationList:
        return QSSceneHeading::ExtractLocation(paragraph, intro, time, true);
    case QSRavuzArazMgr::kTimeOfDayList:
        return QSSceneHeading::ExtractTimeOfDay(paragraph, time);
    default:
        // A transition has no parts; the whole trimmed paragraph is the entry.
        return QSTextElement::TrimText(paragraph, true);
    }
}

// The text with every occurrence of the old text, bytes compared in lower case, replaced by the
// new one; upper-cased where the occurrence begins with two capitals.
std::string ReplaceAllNoCase(const std::string& text, const std::string& oldText,
                             const std::string& newText) {
    // An empty old text would match at every place without moving on, and the loop below would
    // never end.
    if (oldText.empty() || oldText.size() > text.size())
        return text;
    auto lower = [](char c) {
        // The cast matters: std::tolower is undefined for the negative values a plain char can
        // have.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    std::string upperNew = newText;
    QSStringUtils::ToUpper(upperNew);
    std::string result;
    size_t at = 0;
    while (at < text.size()) {
        // The length is tested first, so the comparison never runs past the end of the text.
        const bool found =
            at + oldText.size() <= text.size() &&
            std::equal(oldText.begin(), oldText.end(), text.begin() + static_cast<long>(at),
                       [&](char a, char b) { return lower(a) == lower(b); });
        if (!found) {
            result += text[at++];
            continue;
        }
        // A single capital may just begin a name, so two are asked for; the size test also keeps
        // the second one inside the match. Replacing "Ann" by "Beth" turns "ANN and Ann" into
        // "BETH and Beth", and, as matches within words count, "Joanne" into "JoBethe".
        const bool capitals = oldText.size() >= 2 &&
                              std::isupper(static_cast<unsigned char>(text[at])) &&
                              std::isupper(static_cast<unsigned char>(text[at + 1]));
        result += capitals ? upperNew : newText;
        // The search goes on behind the match and never looks at inserted text, so a new text that
        // contains the old one does no harm.
        at += oldText.size();
    }
    return result;
}

template <class Entry>
void RenameAll(std::vector<Entry>& list, const std::string& oldText, const std::string& newText) {
    for (Entry& entry : list) {
        const std::string renamed = ReplaceAllNoCase(entry.GetName(), oldText, newText);
        // An entry that the replacement would leave empty keeps its old name.
        if (!renamed.empty() && renamed != entry.GetName())
            entry.SetName(renamed);
    }
}

// Straight apostrophes and double quotes for their curly forms, and letters in lower case.
unsigned short Folded(unsigned short unit) {
    switch (unit) {
    case 0x2018:
    case 0x2019:
        return '\'';
    case 0x201C:
    case 0x201D:
        return '"';
    default:
        // ASCII is folded by hand, 'Q' (0x51) to 'q' (0x71); only units from 0x80 up need the call
        // to ToLower.
        if (unit < 0x80)
            return unit >= 'A' && unit <= 'Z' ? static_cast<unsigned short>(unit + 'a' - 'A')
                                              : unit;
        return QSStringUtils::ToLower(unit);
    }
}

// The units of a UTF-8 name, read only as far as the typed text reaches, so that no name is
// converted whole on each key; a byte that starts no character reads as U+FFFD.
bool StartsWithNoCase8(const std::string& entry, const QSStringUtils::UTF16String& typed) {
    // Two positions run side by side: bytes in the entry and UTF-16 units in the typed text.
    size_t at = 0;
    size_t unit = 0;
    const auto continuation = [&entry](size_t i) {
        return i < entry.size() && (static_cast<unsigned char>(entry[i]) & 0xC0) == 0x80;
    };
    while (unit < typed.size()) {
        // The entry ends before the typed text does, so it cannot start with it.
        if (at >= entry.size())
            return false;
        const unsigned char lead = static_cast<unsigned char>(entry[at]);
        // The first byte gives the length of the character. 0x80 to 0xC1 can start none and give
        // 0; bytes from 0xF5 up would lie beyond U+10FFFF and are refused below.
        const size_t length = lead < 0x80    ? 1
                              : lead >= 0xF0 ? 4
                              : lead >= 0xE0 ? 3
                              : lead >= 0xC2 ? 2
                                             : 0;
        uint32_t code = 0xFFFD;
        bool whole = length > 0 && length <= 4 && lead < 0xF5;
        // The helper checks the bounds as well, so a character cut off at the end of the entry
        // counts as damaged and is not read past.
        for (size_t i = 1; whole && i < length; ++i)
            whole = continuation(at + i);
        if (whole) {
            // The mask strips the length bits: for two bytes it is 0xFF >> 3, or 0x1F. The bytes
            // 0xC3 0x89 give 3, then 3 << 6 | 9, which is 0xC9.
            code = length == 1 ? lead : lead & (0xFF >> (length + 1));
            for (size_t i = 1; i < length; ++i)
                code = (code << 6) | (static_cast<unsigned char>(entry[at + i]) & 0x3F);
            at += length;
        } else {
            // Moving on by one byte only lets a good character right behind a damaged one still be
            // read.
            ++at;
        }
        unsigned short units[2] = {static_cast<unsigned short>(code), 0};
        size_t count = 1;
        // Characters above U+FFFF take two units in the typed text: U+1F600 leaves 0xF600, whose
        // upper bits give 0xD83D and lower ten bits 0xDE00.
        if (code >= 0x10000) {
            units[0] = static_cast<unsigned short>(0xD800 + ((code - 0x10000) >> 10));
            units[1] = static_cast<unsigned short>(0xDC00 + ((code - 0x10000) & 0x3FF));
            count = 2;
        }
        // The typed text may end between the two units of a pair; the loop then stops at what was
        // typed.
        for (size_t i = 0; i < count && unit < typed.size(); ++i, ++unit) {
            if (units[i] != typed[unit] && Folded(units[i]) != Folded(typed[unit]))
                return false;
        }
    }
    return true;
}

// The entries that start with the typed text, by the given test, as pop-up entries.
template <class Entry, class StartsWith>
std::vector<QSRavuzArazListItem> Matches(const std::vector<Entry>& list, const std::string& typed,
                                         bool allCaps, StartsWith startsWith) {
    // Converted once for the whole list rather than for each entry.
    const QSStringUtils::UTF16String typed16 = QSStringUtils::ToUTF16(typed);
    std::vector<QSRavuzArazListItem> items;
    for (const Entry& entry : list) {
        // With nothing typed yet the whole list is offered. This is decided here because
        // StartsWithNoCase answers false for an empty text.
        if (!typed16.empty() && !startsWith(entry, typed16))
            continue;
        std::string name = entry.GetName();
        if (allCaps)
            QSStringUtils::ToUpper(name);
        items.emplace_back(name);
    }
    // A single proposal that equals the typed text has nothing to add. The comparison comes after
    // the upper-casing and minds case: with capitals on, the entry "Anna" is dropped for a typed
    // "ANNA" but still offered for "anna".
    if (items.size() == 1 && items.front().GetName() == typed)
        items.clear();
    return items;
}

} // namespace

bool QSRavuzArazMgr::IsKnownCharacter(QSSPText* text, const std::string& name) {
    if (!text)
        return false;
    // The name may be a whole cue; the list holds names without extensions, so the extension is
    // removed before comparing.
    const std::string bare = QSCharacterElement::GetNameWithoutExtension(name, true);
    const std::vector<QSCharacter>& characters =
        text->GetTextData().GetRavuzArazLists().mCharacters;
    return std::any_of(characters.begin(), characters.end(), [&bare](const QSCharacter& c) {
        return QSStringUtils::EqualsNoCase(c.GetName(), bare);
    });
}

void QSRavuzArazMgr::LearnParagraph(const std::string& paragraph, QSSPText* text, int32_t type) {
    if (!text)
        return;
    QSRavuzArazLists& lists = text->GetTextData().GetRavuzArazLists();
    switch (type) {
    case QSElement::kSceneHeading:
        // One heading feeds three lists, each with its own part; locations take the way through
        // AddLocation and its exception.
        AddLocation(PartFor(kLocationList, paragraph, *text), *text);
        AddNameIfAbsent(PartFor(kSceneIntroList, paragraph, *text), lists.mSceneIntros);
        AddNameIfAbsent(PartFor(kTimeOfDayList, paragraph, *text), lists.mTimesOfDay);
        break;
    case QSElement::kTransition:
        AddNameIfAbsent(PartFor(kTransitionList, paragraph, *text), lists.mTransitions);
        break;
    case QSElement::kCharacter:
        // The name goes through AddCharacter rather than straight into the list, so that the rules
        // for characters apply.
        AddCharacter(PartFor(kCharacterList, paragraph, *text), text);
        AddExtension(PartFor(kExtensionList, paragraph, *text), *text);
        break;
    default:
        break;
    }
}

// Counts how often each part occurs in the paragraphs of the element's style, then lets SetList
// replace the old list with the names, the most frequent first.
void QSRavuzArazMgr::RebuildLists(QSSPText* text, int which) {
    if (!text)
        return;
    // Each list is rebuilt by a walk of its own over the text.
    if (which == kAllLists) {
        for (int list = kCharacterList; list <= kTransitionList; ++list)
            RebuildLists(text, list);
        return;
    }
    if (which < kCharacterList || which > kTransitionList)
        return;
    std::vector<QSNameCount> counts;
    // Maps a part to its index in counts, which stays right when that vector grows. The key is the
    // exact text, so spellings that differ in case are counted apart.
    std::unordered_map<std::string, size_t> byName;
    const QSElementList* elements = text->GetElementList();
    // Without such an element the counts stay empty, and SetList below still clears the list.
    const QSElement* element = elements ? elements->FindElementByType(ScannedType(which)) : nullptr;
    if (element) {
        const QSStyleSheetID style = element->GetParagraphSpec().GetStyleSheetID();
        std::string paragraph;
        for (int at = 0;;) {
            const int end =
                text->Formats().FindParagraphWithStyle(style, paragraph, QSPositionSpec(at));
            if (end < 0)
                break;
            // The search has filled in the paragraph's text, which serves for headings and
            // transitions. Cues are read from the script text instead, at end - 1, a position
            // within the paragraph just found.
            const std::string part = PartFor(which,
                                             ScannedType(which) == QSElement::kCharacter
                                                 ? QSCharacterElement::ReadCueAt(*text, end - 1)
                                                 : paragraph,
                                             *text);
            if (!part.empty()) {
                // The current size is the index a new part will get; for a part already known,
                // emplace changes nothing and returns the stored index.
                const auto [found, added] = byName.emplace(part, counts.size());
                if (added)
                    counts.emplace_back(part, 1);
                else
                    ++counts[found->second].mCount;
            }
            // A search that does not get past its starting position would find the same paragraph
            // for ever.
            if (end <= at)
                break;
            at = end;
        }
    }
    // Stable, so parts with equal counts stay in the order in which the text first uses them.
    std::stable_sort(counts.begin(), counts.end(), [](const QSNameCount& a, const QSNameCount& b) {
        return a.mCount > b.mCount;
    });
    std::vector<std::string> names;
    names.reserve(counts.size());
    for (const QSNameCount& count : counts)
        names.push_back(count.GetName());
    SetList(text, names, which);
}

void QSRavuzArazMgr::SetList(QSSPText* text, const std::vector<std::string>& names, int which) {
    if (!text || which < kCharacterList || which > kTransitionList)
        return;
    QSRavuzArazLists& lists = text->GetTextData().GetRavuzArazLists();
    if (which == kCharacterList) {
        // The old characters are set aside, not dropped, so that a name which is still in use gets
        // its earlier entry back instead of a fresh one.
        const std::vector<QSCharacter> earlier = std::move(lists.mCharacters);
        lists.mCharacters.clear();
        for (const std::string& name : names)
            AddCharacterIfAbsent(name, text, earlier);
        return;
    }
    // Indexed by list number less kExtensionList, so the order here must match that of the list
    // constants: extensions are at 0 and transitions at 4.
    std::vector<QSRavuzArazListItem>* const list[] = {&lists.mExtensions, &lists.mSceneIntros,
                                                      &lists.mLocations, &lists.mTimesOfDay,
                                                      &lists.mTransitions};
    list[which - kExtensionList]->clear();
    for (const std::string& name : names) {
        // Extensions and locations are added through their filters, so a rebuild keeps out the
        // same entries as learning does.
        if (which == kExtensionList)
            AddExtension(name, *text);
        else if (which == kLocationList)
            AddLocation(name, *text);
        else
            AddNameIfAbsent(name, *list[which - kExtensionList]);
    }
}

void QSRavuzArazMgr::AddCharacter(const std::string& name, QSSPText* text) {
    if (!text)
        return;
    // The list itself is the earlier entries: copied, as a found entry may be appended to it.
    const std::vector<QSCharacter> earlier = text->GetTextData().GetRavuzArazLists().mCharacters;
    // A name already listed is found both among the earlier entries and in the list itself, and
    // nothing is added.
    AddCharacterIfAbsent(name, text, earlier);
}

bool QSRavuzArazMgr::AddCharacterIfAbsent(const std::string& name, QSSPText* text,
                                          const std::vector<QSCharacter>& earlier) {
    if (!text || name.empty())
        return false;
    std::vector<QSCharacter>& characters = text->GetTextData().GetRavuzArazLists().mCharacters;
    // The inner test keeps only a reference to the wanted name, so it must be used while that
    // string lives, as the two searches below do.
    const auto sameName = [](const std::string& wanted) {
        return [&wanted](const QSCharacter& c) {
            return QSStringUtils::EqualsNoCase(c.GetName(), wanted);
        };
    };
    const auto found = std::find_if(earlier.begin(), earlier.end(), sameName(name));
    // A name with no earlier entry starts as a new one.
    if (found == earlier.end())
        return AddNameIfAbsent(name, characters);
    // Different spellings can lead to the same earlier entry: if that is "Anna", the names "ANNA"
    // and "anna" both find it, and only the first puts it back.
    if (std::any_of(characters.begin(), characters.end(), sameName(found->GetName())))
        return false;
    const QSCharacter copy = *found;
    // The earlier entry goes in as it was, with its own spelling rather than that of the name
    // asked for.
    characters.push_back(copy);
    return true;
}

void QSRavuzArazMgr::RenameCharacter(const std::string& oldText, const std::string& newText,
                                     QSSPText* text, std::vector<QSCharacter>& characters) {
    // The characters are a list the caller passes and need not be the text's own; the other lists
    // that are renamed along with it are the text's.
    if (!text || oldText.empty() || characters.empty())
        return;
    bool renamedAny = false;
    for (QSCharacter& character : characters) {
        const std::string renamed = ReplaceAllNoCase(character.GetName(), oldText, newText);
        if (renamed.empty() || renamed == character.GetName())
            continue;
        character.SetName(renamed);
        RenameInLists(oldText, newText, text);
        renamedAny = true;
    }
    // Only a rename calls for sorting by name; a list without a match keeps its order, such as the
    // order by frequency after a rebuild.
    if (renamedAny) {
        std::stable_sort(characters.begin(), characters.end(),
                         [](const QSCharacter& a, const QSCharacter& b) {
                             return QSStringUtils::CompareNoCase(a.GetName(), b.GetName()) < 0;
                         });
    }
}

void QSRavuzArazMgr::RenameInLists(const std::string& oldText, const std::string& newText,
                                   QSSPText* text) {
    if (!text || oldText.empty())
        return;
    // The characters are not among the lists changed here; RenameCharacter deals with those
    // itself.
    QSRavuzArazLists& lists = text->GetTextData().GetRavuzArazLists();
    RenameAll(lists.mSceneIntros, oldText, newText);
    RenameAll(lists.mLocations, oldText, newText);
    RenameAll(lists.mTransitions, oldText, newText);
    RenameAll(lists.mTimesOfDay, oldText, newText);
    RenameAll(lists.mExtensions, oldText, newText);
}

bool QSRavuzArazMgr::StartsWithNoCase(const QSStringUtils::UTF16String& entry,
                                      const QSStringUtils::UTF16String& typed) {
    // Folding turns one unit into one unit, so an entry shorter than the typed text can be ruled
    // out by length alone.
    if (typed.empty() || typed.size() > entry.size())
        return false;
    for (size_t i = 0; i < typed.size(); ++i) {
        // Equal units are passed without folding; only differing ones cost the two calls.
        if (entry[i] != typed[i] && Folded(entry[i]) != Folded(typed[i]))
            return false;
    }
    return true;
}

std::vector<QSRavuzArazListItem>
QSRavuzArazMgr::GetMatches(const std::vector<QSRavuzArazListItem>& list, const std::string& typed,
                           bool allCaps) {
    return Matches(list, typed, allCaps,
                   [](const QSRavuzArazListItem& item, const QSStringUtils::UTF16String& text) {
                       return StartsWithNoCase(item.GetText16(), text);
                   });
}

std::vector<QSRavuzArazListItem> QSRavuzArazMgr::GetMatches(const std::vector<QSCharacter>& list,
                                                            const std::string& typed,
                                                            bool allCaps) {
    // Characters are compared through their UTF-8 names, so this overload needs the test that
    // decodes while it compares.
    return Matches(list, typed, allCaps,
                   [](const QSCharacter& character, const QSStringUtils::UTF16String& text) {
                       return StartsWithNoCase8(character.GetName(), text);
                   });
}

namespace {

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The first digit after a "+" that follows a word character ("Ctrl+1", "Alt+Shift+2"); 0 for
// none. Read by hand: shortcut texts come from files and may be of any length.
char ShortcutDigit(const std::string& shortcut) {
    // The range leaves a neighbour on both sides of the plus. The bound is written as at + 1 <
    // size, as size - 1 would wrap round for an empty shortcut.
    for (size_t at = 1; at + 1 < shortcut.size(); ++at) {
        // "Ctrl+1" gives '1' and "Ctrl+12" also '1'; "Ctrl+F1" gives none, since a letter follows
        // the plus, and so does "Ctrl++1", where neither plus has both neighbours right.
        if (shortcut[at] == '+' && IsWordChar(shortcut[at - 1]) && IsDigit(shortcut[at + 1]))
            return shortcut[at + 1];
    }
    return 0;
}

} // namespace

std::vector<QSRavuzArazListItem>
QSRavuzArazMgr::BuildElementChooserItems(const QSElementList& elements) {
    std::unordered_set<char> taken;
    const auto take = [&taken](char c) -> char {
        // One byte holds the letter, so only ASCII characters can be one.
        if (c == 0 || static_cast<unsigned char>(c) >= 0x80)
            return 0;
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The insertion tests and reserves in one go: a character already in use gives 0, and the
        // caller tries the next.
        return taken.insert(upper).second ? upper : 0;
    };
    std::vector<QSRavuzArazListItem> items;
    for (const QSElement& element : elements.GetElements()) {
        const std::string name = element.GetLocalizedName();
        // The digit of the shortcut has first claim; failing that, the first character of the name
        // that is still free is used. With no digits, "Character" gets C, and a later "Cast" finds
        // C taken and gets A.
        char hotLetter = take(ShortcutDigit(element.GetShortcut()));
        for (size_t at = 0; hotLetter == 0 && at < name.size(); ++at)
            hotLetter = take(name[at]);
        // The hot letter is 0 when everything in the name was taken or outside ASCII; the element
        // is listed all the same.
        items.emplace_back(name, hotLetter);
    }
    return items;
}
