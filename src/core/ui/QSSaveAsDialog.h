// A save panel that saves a document in one of several formats: the platform half shows the
// panel, and before it saves it runs the chosen format's notice.
#pragma once

class QSSaveAsDialog {
public:
    // The preference, followed by a format's name, that says whether its notice is still due.
    static constexpr const char* kShowExportToKey = "Show Export To ";

    virtual ~QSSaveAsDialog() = default;

    // Runs the panel and saves what it chose; true after a successful save.
    virtual bool Run() = 0;
};
