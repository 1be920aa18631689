// Shows a text in the printing colours for the life of the scope, and in the theme it had
// before afterwards, however the scope ends.
#pragma once

#include <string>

class QSRozavText;

class StPrintingTheme {
public:
    explicit StPrintingTheme(QSRozavText& text);
    ~StPrintingTheme();

    StPrintingTheme(const StPrintingTheme&) = delete;
    StPrintingTheme& operator=(const StPrintingTheme&) = delete;

private:
    QSRozavText& mText;
    std::string mPrevious;
};
