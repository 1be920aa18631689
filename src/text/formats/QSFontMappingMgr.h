// The font substitution manager: turns any font name a document asks for into the name of an
// installed font, by dropping a style suffix, by a stored list of substitutions, and finally by
// falling back to the script font. The list lives in the preferences under "FmaP".
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/streams/QSStreamObject.h"
#include "core/strings/QSDefaultFontNames.h"
#include "text/formats/QSFontMapObject.h"

#include <memory>
#include <string>
#include <vector>

class QSFontTable;

class QSFontMappingMgr : public QSStreamObject {
public:
    // The font every lookup falls back to.
    static constexpr const char* kScriptFontName = QSDefaultFontNames::kScriptFont;
    static constexpr const char* kPreferenceKey = "FmaP";

    // The built-in substitutions, looked up in the installed font table.
    QSFontMappingMgr();
    // The built-in substitutions, looked up in the given table, which must outlive the manager.
    explicit QSFontMappingMgr(const QSFontTable& table);
    QSFontMappingMgr(const QSFontMappingMgr&) = delete;
    QSFontMappingMgr& operator=(const QSFontMappingMgr&) = delete;

    // The default creator of the singleton holder.
    [[nodiscard]] static std::unique_ptr<QSFontMappingMgr> Create();

    void ResetToDefaults();
    // Empties the list; with `reset`, the built-in substitutions come back.
    void Clear(bool reset);

    // An installed font for the requested name. A substitution whose replacement is not
    // installed is removed from the list on the way, for good.
    virtual std::string GetMappedFontName(const std::string& requestedName);
    // Replaces `name` by its substitution and answers true when the list has one whose
    // replacement is installed.
    bool FindSubstitution(std::string& name);

    const std::vector<QSFontMapObject>& GetSubstitutions() const { return mSubstitutions; }

    // A damaged list leaves the manager's list as it was.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // The list stays as it is when the preferences hold none.
    void LoadFromPreferences();
    void SaveToPreferences();

private:
    const QSFontTable& GetTable();

    const QSFontTable* mTable = nullptr; // the table given, else the installed one at each lookup
    std::vector<QSFontMapObject> mSubstitutions;
};

template <> struct QSSingletonCreator<QSFontMappingMgr> {
    static std::unique_ptr<QSFontMappingMgr> Create() { return QSFontMappingMgr::Create(); }
};
