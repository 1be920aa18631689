/*
 * Relies on ApplyTheme returning the theme it replaces, which the destructor then applies again.
 */
#include "printing/StPrintingTheme.h"

#include "core/prefs/QSThemes.h"
#include "enginetext/text/QSRozavText.h"

StPrintingTheme::StPrintingTheme(QSRozavText& text)
    : mText(text), mPrevious(text.Appearance().ApplyTheme(QSThemes::kPrintingMode)) {}

StPrintingTheme::~StPrintingTheme() {
    mText.Appearance().ApplyTheme(mPrevious);
}
