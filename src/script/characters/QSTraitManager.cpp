/*
 * Holds a script's traits as maps linked by identifiers: a trait name leads to its identifier, a
 * value identifier to its name and its owning trait, and a character to pairs of trait and value
 * identifiers. Searches by name resolve the trait first, then walk the value owners. Since
 * characters hold identifiers and not names, a renamed trait keeps its values. A merge must bring
 * in traits, then values, then character values, as each step looks up what the one before stored.
 */
#include "script/characters/QSTraitManager.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"

#include <algorithm>

namespace {

// Line feeds are not in the set, so they stay in a name.
constexpr const char* kTrimSet = "\t\r ";

// The built-in traits by name, with their identifiers' text.
const std::map<std::string, std::string>& BuiltInTraits() {
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static const std::map<std::string, std::string> traits = {
        {"Role", "338d378b-5235-40ad-8102-0dbe0b32ff84"},
        {"Gender", "611965b7-ffab-41a1-a154-023ea8caf768"},
        {"Ethnicity", "4b987a9f-24dc-44ae-9bb5-0756485c1c80"},
        {"Orientation", "ecdbbc67-9a69-40dc-8e9f-745a665ab73a"},
        {"Disability", "6b3a0017-69de-4c7a-b6e8-1d0b4d2ad047"},
        {"Age", "a771e8a7-0c6f-401c-ab87-b50f83fc64b4"},
        {"Occupation", "9b51b304-a8c0-4277-a841-342b5f84fc65"},
    };
    return traits;
}

} // namespace

bool QSTraitManager::NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    // The map takes two keys as equal when neither is less: "Role" and "ROLE" compare as 0 both
    // ways, so they share one entry.
    return QSStringUtils::CompareNoCase(a, b) < 0;
}

std::string QSTraitManager::CleanTraitName(const std::string& name) {
    return QSStringUtils::Trim(name, kTrimSet);
}

std::string QSTraitManager::CleanValueName(const std::string& name) {
    return QSStringUtils::Trim(name, kTrimSet);
}

std::string QSTraitManager::CleanCharacterName(const std::string& name) {
    return QSStringUtils::Trim(name, kTrimSet);
}

bool QSTraitManager::DiffersNoCase(const std::string& a, const std::string& b) {
    return !QSStringUtils::EqualsNoCase(a, b);
}

bool QSTraitManager::LessNoCase(const std::string& a, const std::string& b) {
    return QSStringUtils::CompareNoCase(a, b) == -1;
}

bool QSTraitManager::GreaterNoCase(const std::string& a, const std::string& b) {
    return QSStringUtils::CompareNoCase(a, b) == 1;
}

QSUUID QSTraitManager::GetBuiltInTraitID(const std::string& name) {
    // This map compares exact bytes, unlike mTraits: "role" gives nil here, although
    // HasTrait("role") finds a stored "Role".
    const auto found = BuiltInTraits().find(name);
    QSUUID id = QSUUIDTools::Nil();
    if (found == BuiltInTraits().end() || !QSUUIDTools::FromString(found->second, id))
        return QSUUIDTools::Nil();
    return id;
}

bool QSTraitManager::AddTrait(const std::string& name) {
    // The name is stored as passed. Callers clean it first with CleanTraitName, or " Role" and
    // "Role" become two traits.
    if (name.empty() || HasTrait(name))
        return false;
    mTraits.emplace(name, QSUUIDTools::Generate());
    return true;
}

bool QSTraitManager::AddTraitWithID(const std::string& name, const QSUUID& id) {
    if (name.empty() || HasTrait(name) || id.is_nil())
        return false;
    mTraits.emplace(name, id);
    return true;
}

bool QSTraitManager::HasTrait(const std::string& name) const {
    return mTraits.find(name) != mTraits.end();
}

QSUUID QSTraitManager::GetTraitID(const std::string& name, bool create) {
    const auto found = mTraits.find(name);
    if (found != mTraits.end())
        return found->second;
    if (!create)
        return QSUUIDTools::Nil();
    const QSUUID id = QSUUIDTools::Generate();
    mTraits.emplace(name, id);
    return id;
}

QSUUID QSTraitManager::FindTraitID(const std::string& name) const {
    const auto found = mTraits.find(name);
    return found != mTraits.end() ? found->second : QSUUIDTools::Nil();
}

std::string QSTraitManager::GetTraitName(const std::string& name) const {
    const auto found = mTraits.find(name);
    return found != mTraits.end() ? found->first : std::string();
}

bool QSTraitManager::RenameTrait(const std::string& oldName, const std::string& newName) {
    // A trait the reader would refuse loses its values at the next open.
    if (CleanTraitName(newName).empty())
        return false;
    const QSUUID id = GetTraitID(oldName, true);
    if (id.is_nil())
        return false;
    // The search ignores case, so a mere change of spelling finds the trait itself. With "role"
    // stored, renaming "role" to "Role" finds "role", which equals oldName, and goes on. The
    // comparison with oldName is exact, so such a change needs the stored spelling.
    const auto clash = mTraits.find(newName);
    if (clash != mTraits.end() && clash->first != oldName)
        return false;
    // Map keys can't be changed in place. The old one must go first: for "role" to "Role" the keys
    // are equal to the map, and emplace would keep the old spelling. The identifier is carried
    // over, so values and characters need no update.
    mTraits.erase(oldName);
    mTraits.emplace(newName, id);
    return true;
}

bool QSTraitManager::DeleteTrait(const std::string& name) {
    const QSUUID id = GetTraitID(name, true);
    if (id.is_nil())
        return false;
    // erase answers the next element, so the loop steps forward itself only when it keeps one;
    // stepping after an erase would skip a character.
    for (auto character = mCharacters.begin(); character != mCharacters.end();) {
        character->second.erase(id);
        if (character->second.empty())
            character = mCharacters.erase(character);
        else
            ++character;
    }
    // FindValueID and GetValues start from the owners, so dropping these entries takes the values
    // out of both.
    for (auto value = mValueTraits.begin(); value != mValueTraits.end();) {
        if (value->second == id)
            value = mValueTraits.erase(value);
        else
            ++value;
    }
    mTraits.erase(name);
    return true;
}

bool QSTraitManager::AddValue(const std::string& valueName, const std::string& traitName,
                              QSUUID* valueId) {
    if (valueName.empty() || traitName.empty())
        return false;
    // Comes before the duplicate test, which needs the trait's identifier. A trait made here has
    // no values yet, so that test refuses only for a trait that was already there.
    const QSUUID traitId = GetTraitID(traitName, true);
    if (!FindValueID(traitName, valueName).is_nil())
        return false;
    const QSUUID id = QSUUIDTools::Generate();
    // Both maps use the value's identifier as key and are filled together: one gives the name, the
    // other the owning trait.
    mValueNames[id] = valueName;
    mValueTraits[id] = traitId;
    // Set on success only; a refusal leaves the caller's variable as it was.
    if (valueId != nullptr)
        *valueId = id;
    return true;
}

bool QSTraitManager::HasValue(const std::string& traitName, const std::string& valueName) const {
    return !traitName.empty() && !valueName.empty() &&
           !FindValueID(traitName, valueName).is_nil();
}

QSUUID QSTraitManager::FindValueID(const std::string& traitName,
                                   const std::string& valueName) const {
    const QSUUID traitId = FindTraitID(traitName);
    if (traitId.is_nil())
        return QSUUIDTools::Nil();
    // Owners are keyed by value, not by trait, so this walks the values of every trait.
    for (const auto& [valueId, owner] : mValueTraits) {
        if (owner != traitId)
            continue;
        const auto name = mValueNames.find(valueId);
        if (name != mValueNames.end() && QSStringUtils::EqualsNoCase(name->second, valueName))
            return valueId;
    }
    return QSUUIDTools::Nil();
}

void QSTraitManager::AddValueWithIDs(const std::string& valueName, const QSUUID& valueId,
                                     const QSUUID& traitId) {
    mValueNames[valueId] = valueName;
    mValueTraits[valueId] = traitId;
}

std::vector<std::string> QSTraitManager::GetValueNames(const std::string& traitName) const {
    std::vector<std::string> names;
    for (const auto& [id, name] : GetValues(traitName))
        names.push_back(name);
    // std::unique drops only neighbours, so the sort must come first: Tall, Short, Tall becomes
    // Short, Tall, Tall and then Short, Tall. Names differing in case both stay.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::map<QSUUID, std::string> QSTraitManager::GetValues(const std::string& traitName) const {
    std::map<QSUUID, std::string> values;
    const QSUUID traitId = FindTraitID(traitName);
    if (traitId.is_nil())
        return values;
    for (const auto& [valueId, owner] : mValueTraits) {
        if (owner != traitId)
            continue;
        const auto name = mValueNames.find(valueId);
        // A value with an owner but no name is still listed, with an empty name.
        values[valueId] = name != mValueNames.end() ? name->second : std::string();
    }
    return values;
}

std::string QSTraitManager::GetValueName(const QSUUID& valueId) const {
    const auto found = mValueNames.find(valueId);
    return found != mValueNames.end() ? found->second : std::string();
}

bool QSTraitManager::SetCharacterValue(const std::string& valueName, const std::string& traitName,
                                       const std::string& characterName) {
    if (traitName.empty())
        return false;
    const QSUUID traitId = FindTraitID(traitName);
    if (traitId.is_nil())
        return false;
    if (!valueName.empty()) {
        QSUUID valueId = FindValueID(traitName, valueName);
        // A value name new to the trait is added on the way, whereas a missing trait was refused
        // above.
        if (valueId.is_nil() && !AddValue(valueName, traitName, &valueId))
            return false;
        // Adds the character if new and replaces its earlier value, as a character has one value
        // per trait.
        mCharacters[characterName][traitId] = valueId;
    } else if (const auto character = mCharacters.find(characterName);
               character != mCharacters.end()) {
        // Found with find and not operator[], so clearing doesn't add an unknown character. The
        // character stays listed even if this was its last value.
        character->second.erase(traitId);
    }
    return true;
}

void QSTraitManager::SetCharacterValueByID(const QSUUID& valueId,
                                           const std::string& characterName) {
    // The value's owner tells which trait to set, so callers need not pass it.
    const auto trait = mValueTraits.find(valueId);
    if (trait == mValueTraits.end())
        return;
    mCharacters[characterName][trait->second] = valueId;
}

bool QSTraitManager::HasCharacter(const std::string& characterName) const {
    return mCharacters.find(characterName) != mCharacters.end();
}

std::string QSTraitManager::GetCharacterValue(const std::string& characterName,
                                              const std::string& traitName) const {
    // An empty answer can mean an unknown trait, an unknown character or no value set; callers
    // can't tell them apart.
    const QSUUID traitId = FindTraitID(traitName);
    if (traitId.is_nil())
        return std::string();
    const auto character = mCharacters.find(characterName);
    if (character == mCharacters.end())
        return std::string();
    const auto value = character->second.find(traitId);
    return value != character->second.end() ? GetValueName(value->second) : std::string();
}

void QSTraitManager::Clear() {
    // The remap table is not touched here; ClearRemaps empties it.
    mTraits.clear();
    mValueNames.clear();
    mCharacters.clear();
    mValueTraits.clear();
}

bool QSTraitManager::IsTraitIDUsed(const QSUUID& id) const {
    return std::any_of(mTraits.begin(), mTraits.end(),
                       [&id](const auto& trait) { return trait.second == id; });
}

bool QSTraitManager::MergeTrait(const std::string& name, const QSUUID& id) {
    if (name.empty() || id.is_nil() || HasTrait(name))
        return false;
    // The name is new here, so an identifier in use belongs to a trait of another name. Sharing it
    // would mix the values of both, so the incoming trait gets a fresh one.
    mTraits.emplace(name, IsTraitIDUsed(id) ? QSUUIDTools::Generate() : id);
    return true;
}

void QSTraitManager::MergeValue(const std::string& valueName, const QSUUID& valueId,
                                const std::string& traitName) {
    // Looked up by name because MergeTrait may have kept a local identifier or made a new one, so
    // the incoming script's own can't be relied on.
    const QSUUID traitId = FindTraitID(traitName);
    QSUUID chosen = valueId;
    const auto stored = mValueTraits.find(valueId);
    // The same identifier under the same trait is taken as the same value, and its name is
    // replaced. Under another trait it must not overwrite: if V belongs to "Role" and comes in for
    // "Age", a new W is stored for "Age" and V is remapped to W.
    if (stored != mValueTraits.end() && stored->second != traitId) {
        chosen = QSUUIDTools::Generate();
        mValueRemap[valueId] = chosen;
    }
    AddValueWithIDs(valueName, chosen, traitId);
}

bool QSTraitManager::MergeCharacterValue(const QSUUID& valueId,
                                         const std::string& characterName) {
    QSUUID id = valueId;
    // Must come before the owner lookup: a remapped V is still stored for the local trait, so
    // using it unmapped would set "Role" where the incoming script meant "Age".
    if (const auto remapped = mValueRemap.find(valueId); remapped != mValueRemap.end())
        id = remapped->second;
    const auto trait = mValueTraits.find(id);
    if (trait == mValueTraits.end())
        return false;
    // Reached only for a stored value, so an unknown one adds no empty character. A character
    // added here has no values, so the test below passes and it gets this one.
    CharacterValues& values = mCharacters[characterName];
    if (values.find(trait->second) != values.end())
        return false;
    values[trait->second] = id;
    return true;
}
