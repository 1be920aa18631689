/*
 * Holds three registered themes in a list and answers colour lookups from the current one or from
 * a theme the caller supplies. The constructor reads the saved theme name, builds the list and
 * then selects by name; the destructor writes the name and colours back. A theme's default map
 * decides which keys can be loaded, and stored text replaces a default when it parses to a valid
 * colour. Colour changes stay in memory until Save runs at destruction.
 */
#include "core/prefs/QSThemes.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"

#include <iostream>
#include <map>

namespace {

QSColor Gray(int32_t level) {
    return QSColor(level, level, level);
}

// Without preferences (tools, tests) the themes keep their defaults and store nothing.
bool HasPreferences() {
    return QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr;
}

} // namespace

// A key needs an entry here to be loadable: LoadColors walks the keys a theme already has and
// ignores other stored ones.
QSThemes::ColorMap QSThemes::QSTheme::FileModeColors() {
    return {
        {kBackgroundColor, Gray(60652)},
        {kPageColor, Gray(65535)},
        {kTextColor, QSColor::kBlack},
        {kBoardBkgColor, QSColor(61937, 61937, 62194)},
        {kBoardForeColor, Gray(56283)},
        {kRulerBkgColor, Gray(60652)},
        {kRulerOutlineColor, Gray(34952)},
        {kBeatBkgColor, Gray(65535)},
        {kBorderStrokeColor, Gray(50886)},
        {kConnectionBkgColor, QSColor(0, 1, 0)},
        {kControlTextColor, QSColor(32896, 30840, 30840)},
        {kStateBoxBgColor, QSColor::kWhite.Scale(0.975)},
    };
}

// Covers the same twelve keys as FileModeColors. A key missing here would read as black in this
// theme, since GetColor does not fall back to another theme's map.
QSThemes::ColorMap QSThemes::QSTheme::NightModeColors() {
    // Named because the state box colour is scaled from it; changing this level moves both.
    const QSColor page = Gray(17646);
    return {
        {kBackgroundColor, Gray(8823)},
        {kPageColor, page},
        {kTextColor, Gray(65535)},
        {kBoardBkgColor, Gray(8823)},
        {kBoardForeColor, Gray(17646)},
        {kRulerBkgColor, Gray(8823)},
        {kRulerOutlineColor, Gray(17646)},
        {kBeatBkgColor, Gray(39185)},
        {kBorderStrokeColor, QSColor::kBlack},
        {kConnectionBkgColor, QSColor(65535, 65534, 65535)},
        {kControlTextColor, Gray(31868)},
        {kStateBoxBgColor, page.Scale(1.1)},
    };
}

QSThemes::QSTheme::QSTheme() : QSTheme(kFileMode) {}

// Starts from the "File-Mode" colours whatever the name is, and reads no preferences.
QSThemes::QSTheme::QSTheme(const std::string& name) : mName(name), mColors(FileModeColors()) {}

QSThemes::QSTheme::QSTheme(const std::string& name, const ColorMap& colors)
    : mName(name), mColors(colors) {
    LoadColors();
}

QSColor QSThemes::QSTheme::GetColor(const std::string& key) const {
    // A plain find keeps the lookup from adding an entry, which SaveColors would later write out.
    const auto found = mColors.find(key);
    return found == mColors.end() ? QSColor::kBlack : found->second;
}

QSColor QSThemes::QSTheme::SetColor(const std::string& key, const QSColor& color) {
    // try_emplace leaves an existing entry alone, so the old colour can still be read below before
    // it is replaced. A returned kBlack can mean either a new key or a colour that really was
    // black.
    const auto [entry, added] = mColors.try_emplace(key, color);
    if (added)
        return QSColor::kBlack;
    const QSColor previous = entry->second;
    entry->second = color;
    return previous;
}

void QSThemes::QSTheme::LoadColors() {
    if (!HasPreferences())
        return;
    QSStringMap stored;
    QSPreference().GetStringMap(mName, stored);
    // Each key is judged by itself: an absent, empty or unparsable text keeps that key's colour
    // while the others still load.
    for (auto& [key, color] : mColors) {
        const auto text = stored.find(key);
        if (text == stored.end() || text->second.empty())
            continue;
        const QSColor parsed = QSColor::FromHexString(text->second);
        if (parsed != QSColor::kInvalid)
            color = parsed;
    }
}

void QSThemes::QSTheme::SaveColors() const {
    // "File-Mode" colours are left out of the preferences, so the registered theme of that name
    // starts from its defaults in each run.
    if (mName == kFileMode || !HasPreferences())
        return;
    QSStringMap stored;
    for (const auto& [key, color] : mColors)
        stored[key] = color.ToHexString();
    QSPreference().SetStringMap(mName, stored);
}

QSThemes& QSThemes::The() {
    return QSAbstractSingleton<QSThemes>::The();
}

QSThemes::QSThemes() {
    std::string stored;
    if (HasPreferences())
        QSPreference().GetString(kCurrentThemeKey, stored);
    // Must stay the first entry: SetCurrentTheme and GetCurrentThemeName fall back to the front of
    // the list.
    mThemes.emplace_back(kFileMode);
    // Printing always starts from the "File-Mode" colours; its stored colours are not read.
    mThemes.emplace_back(kPrintingMode);
    mThemes.emplace_back(kNightMode, QSTheme::NightModeColors());
    // Has to be set before SetCurrentTheme, which begins by asking for the current name through
    // this iterator. List iterators stay valid when entries are added.
    mCurrent = mThemes.begin();
    if (!stored.empty())
        SetCurrentTheme(stored);
}

QSThemes::~QSThemes() {
    // Runs at exit: a preference store that fails then must not end the program abnormally.
    try {
        Save();
    } catch (const std::exception& failure) {
        std::cerr << "The themes could not be saved: " << failure.what() << '\n';
    }
}

void QSThemes::Save() const {
    if (!HasPreferences())
        return;
    QSPreference().SetString(kCurrentThemeKey, GetCurrentThemeName());
    for (const QSTheme& theme : mThemes)
        theme.SaveColors();
}

std::string QSThemes::GetCurrentThemeName() const {
    if (mCurrent == mThemes.end())
        return mThemes.empty() ? std::string() : mThemes.front().GetName();
    return mCurrent->GetName();
}

std::string QSThemes::SetCurrentTheme(const std::string& name) {
    // Also covers an empty list asked for the empty name.
    if (GetCurrentThemeName() == name)
        return name;
    // Moving to the front first makes it the result when no name matches.
    mCurrent = mThemes.begin();
    for (auto theme = mThemes.begin(); theme != mThemes.end(); ++theme) {
        if (theme->GetName() == name) {
            mCurrent = theme;
            break;
        }
    }
    return GetCurrentThemeName();
}

QSColor QSThemes::GetColor(const QSTheme* theme, const std::string& key) const {
    // With "File-Mode" current, a text object of that name answers with its own colours. With
    // "Night-Mode" current its name no longer matches, and the registry's night colours are used
    // instead.
    if (theme != nullptr && theme->GetName() == GetCurrentThemeName())
        return theme->GetColor(key);
    if (mCurrent == mThemes.end())
        return QSColor::kBlack;
    return mCurrent->GetColor(key);
}

void QSThemes::SetThemeColor(QSTheme* theme, const std::string& themeName, const std::string& key,
                             const QSColor& color) {
    // The given theme takes the colour alone; the registered theme of the same name is not changed
    // with it.
    if (theme != nullptr && theme->GetName() == themeName) {
        theme->SetColor(key, color);
        return;
    }
    for (QSTheme& registered : mThemes) {
        if (registered.GetName() == themeName)
            registered.SetColor(key, color);
    }
}

// Ignores which theme is current: a given "File-Mode" theme answers first, then the registered
// one, so the result is the same while "Night-Mode" is on.
QSColor QSThemes::GetFileModeColor(const QSTheme* theme, const std::string& key) const {
    if (theme != nullptr && theme->GetName() == kFileMode)
        return theme->GetColor(key);
    for (const QSTheme& registered : mThemes) {
        if (registered.GetName() == kFileMode)
            return registered.GetColor(key);
    }
    return QSColor::kBlack;
}
