// The menu commands that open, close and switch the navigator, and the help command. Each
// palette command withdraws the "Floating Palette" restore action of every display mode once
// it has acted, so a mode's end does not undo the writer's own choice.
#pragma once

#include "core/commands/QSCommand.h"
#include "views/modes/QSDisplayModeControlled.h"

#include <string>

class QSFloatingPalette;

class QSCommonPaletteCommand : public QSDisplayModeControlled, public QSCommandImp {
public:
    static constexpr const char* kControlName = "Floating Palette";

    std::string GetControlName() const override { return kControlName; }
    bool Execute() override;

protected:
    void ReportChanged();
};

class QSHideShowPaletteCommand : public QSCommonPaletteCommand {
public:
    // Hides a visible palette and shows a hidden one.
    bool Execute() override;
    // Always enabled; titled to hide while the palette is visible, to show otherwise.
    bool Update(QSCommandUIObject& element) override;

    virtual QSFloatingPalette* GetPalette() const = 0;
    virtual std::string GetHideText() const = 0;
    virtual std::string GetShowText() const = 0;
};

class QSShowHideNavigatorCommand : public QSHideShowPaletteCommand {
public:
    // The string resources of the two titles.
    static constexpr unsigned kHideTextID = 41006;
    static constexpr unsigned kShowTextID = 143;

    QSFloatingPalette* GetPalette() const override;
    std::string GetHideText() const override;
    std::string GetShowText() const override;
};

// Shows the navigator when it is hidden, then brings up one tab and its table.
class QSShowTabPaletteCommand : public QSCommonPaletteCommand {
public:
    explicit QSShowTabPaletteCommand(std::string tab) : mTab(std::move(tab)) {}
    bool Execute() override;
    const std::string& GetTab() const { return mTab; }

private:
    std::string mTab;
};

class QSShowSceneNavigatorCommand : public QSShowTabPaletteCommand {
public:
    QSShowSceneNavigatorCommand();
};

class QSShowNoteNavigatorCommand : public QSShowTabPaletteCommand {
public:
    QSShowNoteNavigatorCommand();
};

class QSShowCharacterNavigatorCommand : public QSShowTabPaletteCommand {
public:
    QSShowCharacterNavigatorCommand();
};

class QSShowTagsNavigatorCommand : public QSShowTabPaletteCommand {
public:
    QSShowTagsNavigatorCommand();
};
