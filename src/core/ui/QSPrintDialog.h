// The print dialog of a print command: the platform's print panel over a document's print
// settings, with hooks before and after it that a document's own dialog fills in.
#pragma once

#include "core/ui/QSPrintSpec.h"

#include <string>

class QSPrintDialog {
public:
    static constexpr const char* kTextDocumentType = "com.quillstone.print.documenttype.text";
    static constexpr const char* kScreenplayDocumentType =
        "com.quillstone.print.documenttype.screenplay";

    virtual ~QSPrintDialog() = default;

    // The print panel over the settings; true when the user asked to print.
    virtual bool Run(const QSPrintSpec& spec) { return RunPrintPanel(spec, true); }
    // False for empty settings or settings that are not the platform's.
    virtual bool RunPrintPanel(const QSPrintSpec& spec, bool flag) = 0;
    virtual bool GetOption() const { return mOption; }
    virtual void SetOption(bool option) { mOption = option; }
    // Runs before the panel is made.
    virtual void PrepareSpec(const QSPrintSpec&) {}
    // Runs after the panel closed, with whether the user confirmed it.
    virtual void FinishSpec(const QSPrintSpec&, bool) {}
    virtual std::string GetDocumentType() const { return kTextDocumentType; }

private:
    bool mOption = false;
};
