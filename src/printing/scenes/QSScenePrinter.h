// The printing of a script's scenes as its scene panes show them: a print command (the print
// dialog, then the pages) and the page loop of its job at once. It cuts the scenes into pages,
// draws each page's header line (the job name, the page number) and its grey background, and
// leaves the drawing of each scene's item to the outline's and the cards' printers.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "printing/QSPrintMgr.h"
#include "printing/QSPrintObject.h"
#include "text/formats/QSFontSpec.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class QSScript;

// Geometry is in whole points, y growing downwards from the top of the paper.
class QSScenePrinter : public QSPrintMgr, public QSPrintObject {
public:
    static const QSColor kGreyBackground;

    // The print settings belong to this command; the script is not owned.
    QSScenePrinter(const QSPrintSpec& printSpec, const std::string& jobName, QSScript& script,
                   const std::vector<int32_t>& selectedScenes);

    // The print command: the dialog, then the pages. The page loop is the print object's.
    using QSPrintMgr::Print;

    // The print command with the process-wide printing flag set meanwhile; a failure is
    // alerted. False when printing failed.
    bool RunPrintCommand();
    // The title of the document that shows the script, for the job name; empty without one.
    static std::string GetScriptTitle(QSScript& script);

    // The plain print dialog; false without one or when cancelled. Its option is whether only
    // the selected scenes print.
    bool RunDialog() override;
    // Nothing without pages; else a new job on the settings' destination. Raises a QSException
    // when the job could not be opened or ended.
    void DoPrint() override;

    bool PrintPage(int index) override;
    // The scenes (only the selected ones with the option) over the items a page holds.
    int GetPageCount() override;

    virtual bool HasGreyBackground() { return false; }
    // At least 1.
    virtual int GetItemsPerPage() = 0;
    virtual void PreparePage(QSGraphics&) {}
    virtual void DrawItem(QSGraphics& graphics, int32_t sceneIndex, int position) = 0;
    // Where a page's items lie: the content area below the header line.
    virtual QSGenericRect<int> GetItemArea(QSGraphics& graphics);

    // The scene indexes page k shows, in order.
    std::vector<int32_t> GetScenesOfPage(int page);
    // Only the selected scenes print.
    bool GetOption() const { return mOption; }
    void SetOption(bool option) { mOption = option; }

    // The paper of the job inset by half an inch on every side.
    QSGenericRect<int> GetContentArea();
    // The top line of the content area, as tall as a line of the header font.
    QSGenericRect<int> GetHeaderLine(QSGraphics& graphics);
    static QSFontSpec GetHeaderFont();

protected:
    QSScript& GetScript() const { return mScript; }
    // The font the script's index cards show.
    QSFontSpec GetCardFont() const;

private:
    void DrawHeader(QSGraphics& graphics, int page);

    std::set<int32_t> mSelected;
    QSScript& mScript;
    bool mOption = false;
};
