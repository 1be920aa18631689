// The program's command line: what it asks for, read from the arguments without looking at any
// file.
#pragma once

#include <optional>
#include <ostream>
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

// Two kinds of run share the command line. Any of the conversion's options, "--help" or
// "--version" makes it a conversion: options come in any order, each at most once, an option's
// value is the argument after it, whatever it looks like, and "--help" anywhere asks for the
// help, whatever else is wrong; "--version" likewise asks for the version, where no "--help"
// is given. Otherwise every argument is a file to open in a window (none opens the program
// alone), and one that starts with "-" is an unknown option: the windowed run reads the
// arguments again once Qt has taken its own options out of them.
class QSCommandLine {
public:
    enum class Action { kConvert, kHelp, kVersion, kOpen, kUsageError };

    static constexpr const char* kUsage =
        "usage: quillstone [FILE…]\n"
        "       quillstone --qsx-src FILE --pdf-dest PATH [--pdf-include-title-page]";

    // The arguments after the program's name.
    explicit QSCommandLine(const std::vector<std::string>& arguments);

    Action GetAction() const { return mAction; }
    // Whether the arguments ask for the conversion or its help rather than for windows, also
    // when they are wrong.
    bool IsConversion() const { return mConversion; }
    // What was wrong, for a usage error.
    const std::string& GetError() const { return mError; }
    const QSConversionRequest& GetRequest() const { return mRequest; }
    // The files to open, in the order given.
    const std::vector<std::string>& GetFiles() const { return mFiles; }

    // A usage error's line, then the usage; answers kQSExitUsage.
    int WriteUsageError(std::ostream& out) const;
    // Answers what needs nothing started, the help, the version and a conversion's usage error,
    // on out or errors, with the exit status; nothing for a conversion or a windowed run.
    std::optional<int> AnswerAlone(std::ostream& out, std::ostream& errors) const;

    // The usage, what each option does and the exit statuses, as "--help" shows them.
    static std::string GetHelpText();
    // The program's name and version, as "--version" shows them.
    static std::string GetVersionText();

private:
    void ReadConversion(const std::vector<std::string>& arguments);
    void ReadFiles(const std::vector<std::string>& arguments);
    void Fail(std::string error);

    Action mAction = Action::kConvert;
    bool mConversion = false;
    std::string mError;
    QSConversionRequest mRequest;
    std::vector<std::string> mFiles;
};
