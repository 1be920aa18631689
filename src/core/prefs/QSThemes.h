// The registry of the program's themes: named sets of colours, one of which is current. Views
// ask it for the colour of a key; text objects are themes of their own for "File-Mode".
#pragma once

#include "core/prefs/QSColor.h"

#include <list>
#include <string>
#include <unordered_map>

class QSThemes {
public:
    static constexpr const char* kBackgroundColor = "BackgroundColor";
    static constexpr const char* kTextColor = "TextColor";
    static constexpr const char* kPageColor = "PageColor";
    static constexpr const char* kBoardBkgColor = "BoardBkgColor";
    static constexpr const char* kBoardForeColor = "BoardForeColor";
    static constexpr const char* kRulerBkgColor = "RulerBkgColor";
    static constexpr const char* kRulerOutlineColor = "RulerOutlineColor";
    static constexpr const char* kBeatBkgColor = "BeatBkgColor";
    static constexpr const char* kConnectionBkgColor = "ConnectionBkgColor";
    static constexpr const char* kBorderStrokeColor = "BorderStrokeColor";
    static constexpr const char* kControlTextColor = "ControlTextColor";
    static constexpr const char* kStateBoxBgColor = "StateBoxBgColor";

    // The preference that holds the current theme's name.
    static constexpr const char* kCurrentThemeKey = "Current Theme";

    static constexpr const char* kNightMode = "Night-Mode";
    static constexpr const char* kFileMode = "File-Mode";
    static constexpr const char* kPrintingMode = "Printing-Mode";

    using ColorMap = std::unordered_map<std::string, QSColor>;

    // One named set of colours. The engine text object derives from it, so that a document
    // keeps its own page and text colours in "File-Mode".
    class QSTheme {
    public:
        QSTheme();
        explicit QSTheme(const std::string& name);
        // The given colours, then those stored in the preferences under the name.
        QSTheme(const std::string& name, const ColorMap& colors);

        const std::string& GetName() const { return mName; }
        // kBlack when the key is missing.
        QSColor GetColor(const std::string& key) const;
        // Answers the previous colour, or kBlack when there was none.
        QSColor SetColor(const std::string& key, const QSColor& color);

        void LoadColors();
        void SaveColors() const;

        static ColorMap FileModeColors();
        static ColorMap NightModeColors();

    private:
        std::string mName;
        ColorMap mColors;
    };

    // The process-wide registry, held by QSAbstractSingleton<QSThemes>: built from the
    // preferences on first use; when it goes (at exit) it stores the current theme's name and
    // the colours of the themes other than "File-Mode".
    static QSThemes& The();

    QSThemes();
    ~QSThemes();
    QSThemes(const QSThemes&) = delete;
    QSThemes& operator=(const QSThemes&) = delete;

    std::string GetCurrentThemeName() const;
    // Answers the name of the theme that is current afterwards; an unknown name makes
    // "File-Mode" current.
    std::string SetCurrentTheme(const std::string& name);

    // From `theme` when it is given and is the current theme, otherwise from the registry's
    // current theme.
    QSColor GetColor(const QSTheme* theme, const std::string& key) const;
    // Into `theme` when it is given and named `themeName`, otherwise into every registered theme
    // of that name.
    void SetThemeColor(QSTheme* theme, const std::string& themeName, const std::string& key,
                       const QSColor& color);
    QSColor GetFileModeColor(const QSTheme* theme, const std::string& key) const;

private:
    void Save() const;

    std::list<QSTheme> mThemes;
    std::list<QSTheme>::iterator mCurrent;
};
