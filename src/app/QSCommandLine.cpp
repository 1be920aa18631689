/*
 * Sorts the arguments into two kinds of run with one scan for the conversion's options, then hands
 * the whole list to ReadConversion or ReadFiles. Both leave their outcome in mAction, and mistakes
 * go through Fail, which keeps the first in mError. AnswerAlone and WriteUsageError turn that
 * state into output and an exit status without changing it.
 */
#include "app/QSCommandLine.h"

#include "app/QSMessageLine.h"

namespace {
// A further conversion option needs a place both in the constructor's list and among the branches
// of ReadConversion.
constexpr const char* kSourceOption = "--qsx-src";
constexpr const char* kDestinationOption = "--pdf-dest";
constexpr const char* kTitlePageOption = "--pdf-include-title-page";
constexpr const char* kHelpOption = "--help";
constexpr const char* kVersionOption = "--version";
} // namespace

QSCommandLine::QSCommandLine(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        for (const char* option :
             {kSourceOption, kDestinationOption, kTitlePageOption, kHelpOption, kVersionOption}) {
            // Only an exact match counts: "--qsx-src=a.qsx" alone leaves mConversion false, and
            // ReadFiles then reports it as an unknown option.
            if (argument == option)
                mConversion = true;
        }
    }
    if (mConversion)
        ReadConversion(arguments);
    else
        ReadFiles(arguments);
}

int QSCommandLine::WriteUsageError(std::ostream& out) const {
    QSWriteMessageLine(out, mError);
    out << kUsage << std::endl;
    return kQSExitUsage;
}

std::optional<int> QSCommandLine::AnswerAlone(std::ostream& out, std::ostream& errors) const {
    // A windowed run is left unanswered even when mAction is kUsageError: "-platform NAME" looks
    // unknown here, yet Qt may still take it out.
    if (!mConversion)
        return std::nullopt;
    switch (mAction) {
    case Action::kHelp:
        out << GetHelpText() << std::flush;
        return kQSExitSuccess;
    case Action::kVersion:
        out << GetVersionText() << std::flush;
        return kQSExitSuccess;
    case Action::kUsageError:
        return WriteUsageError(errors);
    // A valid conversion has to be run by the caller. ReadConversion never sets kOpen, which is
    // listed so that the switch names every action.
    case Action::kConvert:
    case Action::kOpen:
        break;
    }
    return std::nullopt;
}

std::string QSCommandLine::GetHelpText() {
    // kUsage ends without a newline, so one is added here, as std::endl does in WriteUsageError.
    return std::string(kUsage) +
           "\n"
           "Opens each FILE (a .qsx script or a .qsxt template) in a window of its own. Without\n"
           "FILE, it reopens the documents of the last session when \"Workspace\" is on, and\n"
           "shows the Open panel otherwise. Qt takes its own options (-platform NAME, -style\n"
           "NAME, ...) out of the arguments first.\n"
           "With --qsx-src, converts the script FILE (.qsx, or a .qsxt template) to a PDF file\n"
           "at PATH, with no window. PATH is replaced only once the PDF is complete.\n"
           "  --qsx-src FILE             the script to convert\n"
           "  --pdf-dest PATH            the PDF file to write\n"
           "  --pdf-include-title-page   print the script's title page before its first page\n"
           "  --help                     show this help\n"
           "  --version                  show the program's version\n"
           "Exit status: 0 when the PDF is complete or the program was quit, 1 when the\n"
           "conversion failed or no display could be reached, 2 when the arguments are wrong.\n"
           "SOURCE_DATE_EPOCH (seconds since 1970) fixes the dates written.\n";
}

std::string QSCommandLine::GetVersionText() {
    return std::string("quillstone ") + QS_VERSION + "\n";
}

void QSCommandLine::ReadConversion(const std::vector<std::string>& arguments) {
    bool sourceGiven = false;
    bool destinationGiven = false;
    bool titlePageGiven = false;
    bool helpAsked = false;
    bool versionAsked = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Captures i by reference, so taking a value also moves the loop past it. In "--qsx-src
        // --help" the second argument becomes the source and never reaches the help test.
        const auto takeValue = [&](bool& given, std::string& value) {
            if (given)
                Fail("option " + argument + " is given more than once");
            if (i + 1 == arguments.size() || arguments[i + 1].empty())
                Fail("option " + argument + " needs a value");
            given = true;
            // The value is consumed even after a mistake, so that it is not read as an option or a
            // stray argument of its own. The bounds are tested again because Fail returns.
            if (i + 1 < arguments.size())
                value = arguments[++i];
        };
        if (argument == kHelpOption) {
            helpAsked = true;
        } else if (argument == kVersionOption) {
            versionAsked = true;
        } else if (argument == kSourceOption) {
            takeValue(sourceGiven, mRequest.mSource);
        } else if (argument == kDestinationOption) {
            takeValue(destinationGiven, mRequest.mDestination);
        } else if (argument == kTitlePageOption) {
            if (titlePageGiven)
                Fail("option " + argument + " is given more than once");
            titlePageGiven = true;
            mRequest.mIncludeTitlePage = true;
        } else if (argument.starts_with("-")) {
            Fail("unknown option '" + argument + "'");
        } else {
            Fail("unexpected argument '" + argument + "'");
        }
    }
    // Help, then the version, wins over any mistake beside it; a value that reads "--help" is
    // only a value.
    if (helpAsked || versionAsked) {
        mAction = helpAsked ? Action::kHelp : Action::kVersion;
        // A mistake may have been recorded before or after "--help" was met, so its text is
        // cleared along with the action.
        mError.clear();
        return;
    }
    // Without a mistake mAction keeps its initial kConvert. With both options absent, only the
    // missing source is reported, since Fail ignores the second call.
    if (!sourceGiven)
        Fail(std::string("missing option ") + kSourceOption);
    if (!destinationGiven)
        Fail(std::string("missing option ") + kDestinationOption);
}

void QSCommandLine::ReadFiles(const std::vector<std::string>& arguments) {
    // Set before the loop, because Fail replaces it; set afterwards, it would hide a usage error.
    mAction = Action::kOpen;
    for (const std::string& argument : arguments) {
        // Reading goes on after an unknown option: "a.qsx -x b.qsx" reports "-x" and still lists
        // both files.
        if (argument.starts_with("-"))
            Fail("unknown option '" + argument + "'");
        else
            mFiles.push_back(argument);
    }
}

void QSCommandLine::Fail(std::string error) {
    // The first mistake is the one reported.
    if (mAction == Action::kUsageError)
        return;
    mAction = Action::kUsageError;
    mError = std::move(error);
}
