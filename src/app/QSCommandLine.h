// The program's command line: what it asks for, read from the arguments without looking at any
// file.
#pragma once

#include <string>
#include <vector>

// The exit statuses a script can trust.
inline constexpr int kQSExitSuccess = 0;
inline constexpr int kQSExitFailure = 1;
inline constexpr int kQSExitUsage = 2;

// The script to convert, where its PDF goes, and whether its title page comes first.
struct QSConversionRequest {
    std::string mSource;
    std::string mDestination;
    bool mIncludeTitlePage = false;
};

// Options come in any order, each at most once, and an option's value is the argument after
// it, whatever it looks like. "--help" anywhere asks for the help, whatever else is wrong.
class QSCommandLine {
public:
    enum class Action { kConvert, kHelp, kUsageError };

    static constexpr const char* kUsage =
        "usage: quillstone --qsx-src FILE --pdf-dest PATH [--pdf-include-title-page]";

    // The arguments after the program's name.
    explicit QSCommandLine(const std::vector<std::string>& arguments);

    Action GetAction() const { return mAction; }
    // What was wrong, for a usage error.
    const std::string& GetError() const { return mError; }
    const QSConversionRequest& GetRequest() const { return mRequest; }

    // The usage, what each option does and the exit statuses, as "--help" shows them.
    static std::string GetHelpText();

private:
    void Read(const std::vector<std::string>& arguments);
    void Fail(std::string error);

    Action mAction = Action::kConvert;
    std::string mError;
    QSConversionRequest mRequest;
};
