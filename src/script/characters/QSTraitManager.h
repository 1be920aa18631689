// The character traits of one script: named traits ("Role", "Gender"...), the values each may
// take, and every character's value per trait, all keyed by names and identifiers. It never
// looks into the script text; characters are the names callers pass. Nothing here throws for bad
// input: refused names and clashes answer false or an empty result.
#pragma once

#include "core/base/QSUUID.h"

#include <map>
#include <string>
#include <vector>

struct QSTableColumnSetting;

class QSTraitManager {
public:
    // Orders trait names ignoring case, so that names differing only in case are one trait.
    struct NoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    using Traits = std::map<std::string, QSUUID, NoCaseLess>;
    using CharacterValues = std::map<QSUUID, QSUUID>;
    using Characters = std::map<std::string, CharacterValues>;

    // The column type of the navigator's trait columns.
    static constexpr const char* kTraitColumnType = "TraitColumnType";

    // --- Names, cleaned of leading and trailing tabs, returns and blanks before they are used.
    static std::string CleanTraitName(const std::string& name);
    static std::string CleanValueName(const std::string& name);
    static std::string CleanCharacterName(const std::string& name);
    static std::string NoneValue() { return std::string(); }
    static bool IsNone(const std::string& value) { return value.empty(); }
    static bool DiffersNoCase(const std::string& a, const std::string& b);
    static bool LessNoCase(const std::string& a, const std::string& b);
    static bool GreaterNoCase(const std::string& a, const std::string& b);
    // The identifier a built-in trait ("Role", "Gender", "Ethnicity", "Orientation",
    // "Disability", "Age", "Occupation") has in every script; nil for another name.
    static QSUUID GetBuiltInTraitID(const std::string& name);

    // --- Traits.
    bool AddTrait(const std::string& name);
    // Refuses a nil identifier.
    bool AddTraitWithID(const std::string& name, const QSUUID& id);
    bool HasTrait(const std::string& name) const;
    // With `create`, a missing trait is added under a new identifier.
    QSUUID GetTraitID(const std::string& name, bool create);
    // Nil for none.
    QSUUID FindTraitID(const std::string& name) const;
    // The stored spelling of the trait; empty for none.
    std::string GetTraitName(const std::string& name) const;
    // A missing old trait is added first. Refuses a new name that is empty or another trait's.
    bool RenameTrait(const std::string& oldName, const std::string& newName);
    // Takes the trait's values from every character, and the characters left without values.
    bool DeleteTrait(const std::string& name);
    const Traits& GetTraits() const { return mTraits; }
    // The trait columns of the navigator's Characters table: each becomes a trait unless one of
    // its name is there, the built-in ones under their fixed identifiers. Defined with the
    // script that keeps the columns (script/document/QSTraitManagerColumns.cpp).
    void AddBuiltInTraits(const std::vector<QSTableColumnSetting>& columns);

    // --- Values.
    // Adds the trait when missing; refuses empty names and a name the trait has.
    bool AddValue(const std::string& valueName, const std::string& traitName,
                  QSUUID* valueId = nullptr);
    bool HasValue(const std::string& traitName, const std::string& valueName) const;
    // The trait's first value of the name in any case, in identifier order; nil for none.
    QSUUID FindValueID(const std::string& traitName, const std::string& valueName) const;
    // Stores the value as given, replacing what the identifier held.
    void AddValueWithIDs(const std::string& valueName, const QSUUID& valueId,
                         const QSUUID& traitId);
    // Sorted by bytes, each name once.
    std::vector<std::string> GetValueNames(const std::string& traitName) const;
    std::map<QSUUID, std::string> GetValues(const std::string& traitName) const;
    // The value's name; empty for an unknown identifier.
    std::string GetValueName(const QSUUID& valueId) const;

    // --- Characters, by their exact names.
    // An empty value name clears the character's value for the trait. False for a trait that
    // is not stored.
    bool SetCharacterValue(const std::string& valueName, const std::string& traitName,
                           const std::string& characterName);
    // Nothing for a value that is not stored.
    void SetCharacterValueByID(const QSUUID& valueId, const std::string& characterName);
    bool HasCharacter(const std::string& characterName) const;
    std::string GetCharacterValue(const std::string& characterName,
                                  const std::string& traitName) const;
    const Characters& GetCharacters() const { return mCharacters; }

    void Clear();

    // --- Merging another script's traits: ClearRemaps, then any number of the three Merge
    // calls, then EndMerge. The local spelling and identifier of a trait win; an incoming value
    // whose identifier another trait uses gets a new one, which later character values follow.
    void ClearRemaps() { mValueRemap.clear(); }
    bool MergeTrait(const std::string& name, const QSUUID& id);
    void MergeValue(const std::string& valueName, const QSUUID& valueId,
                    const std::string& traitName);
    // The first value read for a character's trait wins.
    bool MergeCharacterValue(const QSUUID& valueId, const std::string& characterName);
    void EndMerge() {}

private:
    bool IsTraitIDUsed(const QSUUID& id) const;

    Traits mTraits;
    std::map<QSUUID, std::string> mValueNames;
    std::map<QSUUID, QSUUID> mValueTraits;
    Characters mCharacters;
    std::map<QSUUID, QSUUID> mValueRemap;
};
