// The built program on the command line: usage errors, help, and every failure that needs no
// document, each with its status, its one line and nothing written anywhere; and the
// conversion of the sample script, read back from its PDF.
#include "support/PDFReader.h"
#include "support/app/ProgramRun.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr const char* kUsage =
    "usage: quillstone [FILE…]\n"
    "       quillstone --qsx-src FILE --pdf-dest PATH [--pdf-include-title-page]";
constexpr const char* kNoDisplay =
    "quillstone: cannot open a window: no display is set (DISPLAY, WAYLAND_DISPLAY or "
    "QT_QPA_PLATFORM); the conversion (--qsx-src FILE --pdf-dest PATH) needs none\n";

std::vector<std::string> LinesOf(PDFContents contents);

// A work folder that the program runs in, with a script that passes every check and a PDF
// from an earlier run, and the user's folders, which must stay empty.
class QuillstoneCommandLineTest : public ::testing::Test {
protected:
    QuillstoneCommandLineTest() {
        // Open to the unprivileged user who stands in for an ordinary one under root.
        fs::permissions(mRoot.Path(), fs::perms::owner_all | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
        for (const fs::path& folder : {Work(), User(), Cache()})
            fs::create_directories(folder);
        Write("script.qsx", "<?xml version=\"1.0\"?>\n<Quillstone DocumentType=\"Script\"/>\n");
        Write("kept.pdf", "%PDF-1.4 an earlier conversion\n");
        fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "not-xml.txt", Work() / "not-xml.txt");
    }

    fs::path Work() const { return mRoot.Path() / "work"; }
    fs::path User() const { return mRoot.Path() / "user"; }
    fs::path Cache() const { return mRoot.Path() / "cache"; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Work() / name, std::ios::binary) << bytes;
    }

    ProgramResult Run(const std::vector<std::string>& arguments, bool unprivileged = false,
                      const std::vector<std::string>& extraEnvironment = {}) const {
        return RunProgram(arguments, Work(), ProgramEnvironment(User(), Cache(), extraEnvironment),
                          unprivileged);
    }

    // Status 1, one line on standard error and nothing else: no output, no file changed,
    // added or left behind, and nothing in the user's folders.
    void ExpectFailure(const std::vector<std::string>& arguments, const std::string& line,
                       bool unprivileged = false) const {
        const auto before = FolderContents(Work());
        const ProgramResult result = Run(arguments, unprivileged);
        EXPECT_EQ(result.mStatus, 1);
        EXPECT_EQ(result.mErrors, "quillstone: " + line + "\n");
        EXPECT_EQ(result.mOutput, "");
        EXPECT_EQ(FolderContents(Work()), before);
        EXPECT_TRUE(fs::is_empty(User()));
    }

    // The cues of the work folder's "cues.qsx" as its conversion prints them: the lines that
    // start with one of the names, less the action lines that name them (they hold a comma).
    std::vector<std::string> PrintedCues(const std::vector<std::string>& names) const {
        const ProgramResult result = Run({"--qsx-src", "cues.qsx", "--pdf-dest", "cues.pdf"});
        EXPECT_EQ(result.mStatus, 0);
        EXPECT_EQ(result.mErrors, "");
        const PDFContents contents = ReadPDF((Work() / "cues.pdf").string());
        EXPECT_TRUE(contents.mLoaded);
        std::vector<std::string> cues;
        for (const std::string& line : LinesOf(contents)) {
            const bool named = std::any_of(names.begin(), names.end(), [&line](const auto& name) {
                return line.starts_with(name);
            });
            if (named && line.find(',') == std::string::npos)
                cues.push_back(line);
        }
        return cues;
    }

    QSTemporaryFolder mRoot;
};

// The words of every page, in order.
std::vector<std::string> WordsOf(const PDFContents& contents) {
    std::vector<std::string> words;
    for (const PDFWord& word : contents.mWords)
        words.push_back(word.mText);
    return words;
}

// The text of every printed line, in page order: the words of a page that stand at one height
// (within half a point), left to right, one space between.
std::vector<std::string> LinesOf(PDFContents contents) {
    std::stable_sort(contents.mWords.begin(), contents.mWords.end(),
                     [](const PDFWord& a, const PDFWord& b) {
                         if (a.mPage != b.mPage)
                             return a.mPage < b.mPage;
                         if (std::abs(a.mTop - b.mTop) > 0.5)
                             return a.mTop < b.mTop;
                         return a.mLeft < b.mLeft;
                     });
    std::vector<std::string> lines;
    const PDFWord* first = nullptr;
    for (const PDFWord& word : contents.mWords) {
        if (first != nullptr && word.mPage == first->mPage &&
            std::abs(word.mTop - first->mTop) <= 0.5) {
            lines.back() += " " + word.mText;
            continue;
        }
        first = &word;
        lines.push_back(word.mText);
    }
    return lines;
}
} // namespace

TEST_F(QuillstoneCommandLineTest, AUsageErrorSaysWhatWasWrongThenTheUsage) {
    const struct Case {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"script.qsx", "-x", "--also"}, "unknown option '-x'"},
        {{"-h"}, "unknown option '-h'"},
        {{"--qsx-src", "script.qsx"}, "missing option --pdf-dest"},
        {{"--pdf-dest", "out.pdf", "--pdf-include-title-page"}, "missing option --qsx-src"},
        {{"--pdf-dest", "out.pdf", "--qsx-src"}, "option --qsx-src needs a value"},
        {{"--qsx-src", "", "--pdf-dest", "out.pdf"}, "option --qsx-src needs a value"},
        {{"--qsx-src", "script.qsx", "--pdf-dest"}, "option --pdf-dest needs a value"},
        {{"--qsx-src", "script.qsx", "--pdf-dest", "a.pdf", "--qsx-src", "script.qsx"},
         "option --qsx-src is given more than once"},
        {{"--pdf-dest", "a.pdf", "--qsx-src", "script.qsx", "--pdf-dest", "b.pdf"},
         "option --pdf-dest is given more than once"},
        {{"--pdf-include-title-page", "--qsx-src", "script.qsx", "--pdf-dest", "a.pdf",
          "--pdf-include-title-page"},
         "option --pdf-include-title-page is given more than once"},
        {{"script.qsx", "--qsx-src", "script.qsx", "--pdf-dest", "out.pdf"},
         "unexpected argument 'script.qsx'"},
        // A value is the next argument, whatever it looks like.
        {{"--qsx-src", "--pdf-dest", "out.pdf"}, "unexpected argument 'out.pdf'"},
        // The first mistake is the one reported.
        {{"--bogus", "stray"}, "unknown option '--bogus'"},
        // A line break in an argument does not break the message's line.
        {{"--bo\ngus\x1b[2J"}, "unknown option '--bo gus?[2J'"},
    };
    const auto before = FolderContents(Work());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const ProgramResult result = Run(c.arguments);
        EXPECT_EQ(result.mStatus, 2);
        EXPECT_EQ(result.mErrors, "quillstone: " + std::string(c.error) + "\n" + kUsage + "\n");
        EXPECT_EQ(result.mOutput, "");
    }
    EXPECT_EQ(FolderContents(Work()), before);
    EXPECT_TRUE(fs::is_empty(User()));
}

// Without the conversion's options every argument is a file to open in a window; Qt takes its
// own options first, and what starts with "-" after them is unknown.
TEST_F(QuillstoneCommandLineTest, WindowsNeedADisplayAndQtTakesItsOwnOptionsFirst) {
    const struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        int status;
        std::string errors;
    } cases[] = {
        // No arguments now opens the program, which needs a display.
        {{}, {}, 1, kNoDisplay},
        {{"script.qsx", "missing.qsx"}, {}, 1, kNoDisplay},
        {{"script.qsx"}, {"DISPLAY="}, 1, kNoDisplay},
        // Arguments that are wrong are reported before the display is missed.
        {{"script.qsx", "--bogus"}, {}, 2, "quillstone: unknown option '--bogus'\n"},
        {{"-platform", "offscreen", "-style", "fusion", "--bogus"},
         {},
         2,
         "quillstone: unknown option '--bogus'\n"},
        {{"--platform", "offscreen", "script.qsx", "-x"},
         {},
         2,
         "quillstone: unknown option '-x'\n"},
        {{"-reverse", "--bogus"},
         {"QT_QPA_PLATFORM=offscreen"},
         2,
         "quillstone: unknown option '--bogus'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "none" : c.arguments.back());
        const auto before = FolderContents(Work());
        const ProgramResult result = Run(c.arguments, false, c.environment);
        EXPECT_EQ(result.mStatus, c.status);
        EXPECT_EQ(result.mErrors, c.status == 2 ? c.errors + kUsage + "\n" : c.errors);
        EXPECT_EQ(result.mOutput, "");
        EXPECT_EQ(FolderContents(Work()), before);
    }
}

TEST_F(QuillstoneCommandLineTest, HelpGoesToStandardOutputWhateverElseIsWrong) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"},
          {"--bogus", "--help", "stray"},
          {"--qsx-src", "script.qsx", "--pdf-dest", "out.pdf", "--help"}}) {
        SCOPED_TRACE(arguments.size());
        const ProgramResult result = Run(arguments);
        EXPECT_EQ(result.mStatus, 0);
        EXPECT_TRUE(result.mOutput.starts_with(kUsage)) << result.mOutput;
        EXPECT_NE(result.mOutput.find("--pdf-include-title-page"), std::string::npos);
        EXPECT_EQ(result.mErrors, "");
    }
    EXPECT_FALSE(fs::exists(Work() / "out.pdf"));
}

TEST_F(QuillstoneCommandLineTest, TheVersionGoesToStandardOutputAndHelpWinsOverIt) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--version"},
          {"--bogus", "--version"},
          {"--qsx-src", "script.qsx", "--version", "--pdf-dest", "out.pdf"}}) {
        SCOPED_TRACE(arguments.size());
        const ProgramResult result = Run(arguments);
        EXPECT_EQ(result.mStatus, 0);
        EXPECT_EQ(result.mOutput, std::string("quillstone ") + QS_VERSION + "\n");
        EXPECT_EQ(result.mErrors, "");
    }
    EXPECT_FALSE(fs::exists(Work() / "out.pdf"));
    EXPECT_TRUE(Run({"--version", "--help"}).mOutput.starts_with(kUsage));
}

TEST_F(QuillstoneCommandLineTest, ASourceThisBuildCannotConvertNamesTheFileAndTheCause) {
    fs::create_directory(Work() / "folder.qsx");
    ASSERT_EQ(::mkfifo((Work() / "pipe.qsx").c_str(), 0644), 0);
    Write("script", "no extension");
    Write("qsx", "a name, not an extension");
    const struct Case {
        const char* source;
        const char* cause;
    } cases[] = {
        {"missing.qsx", "No such file or directory"},
        {"folder.qsx", "Is a directory"},
        // Opening a pipe to read it would wait for a writer that never comes.
        {"pipe.qsx", "not a regular file"},
        {"not-xml.txt", "this build converts only .qsx scripts and .qsxt templates"},
        {"script", "this build converts only .qsx scripts and .qsxt templates"},
        {"qsx", "this build converts only .qsx scripts and .qsxt templates"},
        {"not-xml.txt/script.qsx", "Not a directory"},
        // The value of --qsx-src is the argument after it.
        {"--help", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ExpectFailure({"--qsx-src", c.source, "--pdf-dest", "kept.pdf"},
                      "cannot convert '" + std::string(c.source) + "': " + c.cause);
    }
}

TEST_F(QuillstoneCommandLineTest, ADestinationThatCannotBeWrittenNamesThePathAndTheCause) {
    fs::create_directory(Work() / "folder.pdf");
    ASSERT_EQ(::mkfifo((Work() / "pipe.pdf").c_str(), 0644), 0);
    fs::create_symlink("script.qsx", Work() / "link.pdf");
    Write("locked.pdf", "%PDF-1.4 kept where it is");
    fs::permissions(Work() / "locked.pdf", fs::perms::owner_read | fs::perms::group_read |
                                               fs::perms::others_read);
    const struct Case {
        const char* destination;
        const char* cause;
    } cases[] = {
        {"missing/out.pdf", "No such file or directory"},
        {"not-xml.txt/out.pdf", "Not a directory"},
        {"folder.pdf", "Is a directory"},
        {"pipe.pdf", "not a regular file"},
        {"script.qsx", "it is the script being converted"},
        {"./script.qsx", "it is the script being converted"},
        {"link.pdf", "it is the script being converted"},
        // Not to be replaced, also by the superuser, whom the mode does not stop.
        {"locked.pdf", "the file is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        ExpectFailure({"--pdf-dest", c.destination, "--qsx-src", "script.qsx"},
                      "cannot write '" + std::string(c.destination) + "': " + c.cause);
    }
}

TEST_F(QuillstoneCommandLineTest, PermissionsRefusedToTheUserAreReportedAsTheSystemSaysThem) {
    Write("locked.qsx", "<Quillstone/>");
    fs::permissions(Work() / "locked.qsx", fs::perms::none);
    fs::create_directory(Work() / "read-only");
    Write("read-only/old.pdf", "%PDF-1.4 kept where it is");
    // Writing through a link writes in the folder of the file it points to.
    fs::create_symlink("read-only/old.pdf", Work() / "link.pdf");
    fs::permissions(Work() / "read-only", fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
    const ProgramResult probe = Run({"--help"}, true);
    if (probe.mErrors == kNotStarted)
        GTEST_SKIP() << "the program's folder is out of an unprivileged user's reach";

    ExpectFailure({"--qsx-src", "locked.qsx", "--pdf-dest", "out.pdf"},
                  "cannot convert 'locked.qsx': Permission denied", true);
    ExpectFailure({"--qsx-src", "script.qsx", "--pdf-dest", "read-only/out.pdf"},
                  "cannot write 'read-only/out.pdf': Permission denied", true);
    ExpectFailure({"--qsx-src", "script.qsx", "--pdf-dest", "link.pdf"},
                  "cannot write 'link.pdf': Permission denied", true);
    // So that the folder can be removed by a user who is not root.
    fs::permissions(Work() / "read-only", fs::perms::owner_all);
}

TEST_F(QuillstoneCommandLineTest, AFileThatIsNoReadableScriptIsRefusedAndTheOldPDFStays) {
    Write("text.qsx",
          "<?xml version=\"1.0\"?>\n<Quillstone DocumentType=\"Text\" Version=\"1\"/>\n");
    Write("cut.qsx", "<?xml version=\"1.0\"?>\n<Quillstone DocumentType=\"Script\" Vers");
    // A rich-text document, a cut file, and a script without a version.
    for (const std::string source : {"text.qsx", "cut.qsx", "script.qsx"}) {
        SCOPED_TRACE(source);
        const auto before = FolderContents(Work());
        const ProgramResult result = Run({"--qsx-src", source, "--pdf-dest", "kept.pdf"});
        EXPECT_EQ(result.mStatus, 1);
        EXPECT_TRUE(result.mErrors.starts_with("quillstone: cannot convert '" + source + "': "))
            << result.mErrors;
        EXPECT_EQ(std::count(result.mErrors.begin(), result.mErrors.end(), '\n'), 1);
        EXPECT_EQ(result.mOutput, "");
        EXPECT_EQ(FolderContents(Work()), before);
    }
}

TEST_F(QuillstoneCommandLineTest, AScriptNestedTooDeeplySaysSoAndWhere) {
    std::string script = "<?xml version=\"1.0\"?>\n<Quillstone DocumentType=\"Script\" "
                         "Version=\"5\">\n";
    for (int level = 0; level < 300; ++level)
        script += "<Paragraph>";
    Write("deep.qsx", script + "\n");
    ExpectFailure({"--qsx-src", "deep.qsx", "--pdf-dest", "kept.pdf"},
                  "cannot convert 'deep.qsx': its elements are nested more than 256 levels deep "
                  "at line 3");
}

TEST_F(QuillstoneCommandLineTest, TheSampleBecomesASearchablePDFWithItsTitlePageWhenAsked) {
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Work() / "sample.qsx");
    // Options in any order, and a platform the program must not use: it needs no display.
    const struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        size_t titlePages;
    } cases[] = {
        {{"--qsx-src", "sample.qsx", "--pdf-dest", "kept.pdf"}, {}, 0},
        {{"--pdf-include-title-page", "--pdf-dest", "kept.pdf", "--qsx-src", "sample.qsx"},
         {"QT_QPA_PLATFORM=xcb", "DISPLAY=:99"},
         1},
        // Qt's warning about the missing runtime folder is not the program's to print.
        {{"--pdf-dest", "new.pdf", "--qsx-src", "sample.qsx"},
         {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-99", "SOURCE_DATE_EPOCH=0",
          "XDG_RUNTIME_DIR"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const ProgramResult result = Run(c.arguments, false, c.environment);
        EXPECT_EQ(result.mStatus, 0);
        EXPECT_EQ(result.mErrors, "");
        EXPECT_EQ(result.mOutput, "");
        const fs::path pdf = Work() / *(std::find(c.arguments.begin(), c.arguments.end(),
                                                  "--pdf-dest") + 1);
        const PDFContents contents = ReadPDF(pdf.string());
        ASSERT_TRUE(contents.mLoaded);
        ASSERT_EQ(contents.mPageSizes.size(), 1 + c.titlePages);
        EXPECT_EQ(contents.mPageSizes.back(), (std::pair<double, double>{612, 792}));
        std::string text;
        for (const PDFWord& word : contents.mWords)
            if (word.mPage == static_cast<int>(c.titlePages))
                text += word.mText + " ";
        for (const char* line : {"INT. LIGHTHOUSE KITCHEN - NIGHT", "MARA", "(without turning)",
                                 "You're late. The lamp won't light itself.", "TOMAS",
                                 "EXT. LIGHTHOUSE GALLERY - CONTINUOUS", "CUT TO:"})
            EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
        EXPECT_TRUE(fs::is_empty(User()));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(Work()), fs::directory_iterator()), 5);
}

TEST(QuillstoneProgramTest, TheProgramsDataLiesBesideIt) {
    const fs::path data =
        fs::path(QS_PROGRAM).parent_path() / ".." / "share" / "quillstone" / "Data";
    // Without the desktop entry, the MIME types and the icon, which the desktop's folders take.
    auto resources = FolderContents(fs::path(QS_SOURCE_DIR) / "resources");
    for (const char* file : {"quillstone.desktop", "quillstone.xml", "quillstone.svg"})
        EXPECT_EQ(resources.erase(file), 1u) << file;
    // With the names database the build makes from its list.
    auto contents = FolderContents(data);
    EXPECT_GT(contents.erase("Names/Name Database.qsdat"), 0u);
    EXPECT_EQ(contents, resources);
}

TEST_F(QuillstoneCommandLineTest, AnOmittedScenePrintsAsItsHeadingWithoutItsText) {
    fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "omitted-scene.qsx", Work() / "omitted.qsx");
    const ProgramResult result = Run({"--qsx-src", "omitted.qsx", "--pdf-dest", "omitted.pdf"});
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_EQ(result.mErrors, "");
    const PDFContents contents = ReadPDF((Work() / "omitted.pdf").string());
    ASSERT_TRUE(contents.mLoaded);
    const std::vector<std::string> words = WordsOf(contents);
    const auto at = [&](const std::string& word) {
        return std::find(words.begin(), words.end(), word) - words.begin();
    };
    // The placeholder stands between the scenes around it, on a line of its own.
    ASSERT_LT(at("OMITTED"), static_cast<long>(words.size()));
    EXPECT_LT(at("cooks."), at("OMITTED"));
    EXPECT_LT(at("OMITTED"), at("GARDEN"));
    for (const char* hidden : {"ATTIC", "Dust", "everywhere."})
        EXPECT_EQ(at(hidden), static_cast<long>(words.size())) << hidden;
    const PDFWord& placeholder = contents.mWords[at("OMITTED")];
    const PDFWord& garden = contents.mWords[at("GARDEN")];
    EXPECT_LT(placeholder.mBottom, garden.mTop);
}

TEST_F(QuillstoneCommandLineTest, TheDualDialogueExampleConvertsQuietlyWithItsPlaceholder) {
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/dual-dialogue.qsx", Work() / "dual.qsx");
    const ProgramResult result = Run({"--qsx-src", "dual.qsx", "--pdf-dest", "dual.pdf"});
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_EQ(result.mErrors, "");
    const PDFContents contents = ReadPDF((Work() / "dual.pdf").string());
    ASSERT_TRUE(contents.mLoaded);
    const std::vector<std::string> words = WordsOf(contents);
    const auto has = [&](const std::string& word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    EXPECT_TRUE(has("OMITTED"));
    for (const char* hidden : {"PARK", "spare"})
        EXPECT_FALSE(has(hidden)) << hidden;
}

// The fixture's DONNA speaks twice in voice-over, which never continues, then opens the next
// scene with a CONT'D she typed (continuing across the cut) and speaks again with another typed
// one. The program draws its own mark with curly quotes, as the script's smart quotes ask, while
// typed text keeps its straight apostrophe: so the lines show which mark is whose.
TEST_F(QuillstoneCommandLineTest, EveryCueThatContinuesPrintsOneMarkTypedOrAutomatic) {
    std::ifstream fixture(fs::path(QS_TEST_DATA_DIR) / "cues-with-extensions.qsx");
    const std::string script{std::istreambuf_iterator<char>(fixture), {}};
    const std::string automaticOn = "AutomaticCharacterContinueds=\"Yes\"";
    ASSERT_NE(script.find(automaticOn), std::string::npos);
    const struct Case {
        const char* setting;
        std::vector<std::string> cues;
    } cases[] = {
        {"Yes",
         {"DONNA (V.O.)", "DONNA (V.O.)", "DONNA (CONT'D)", "DONNA (CONT\u2019D)"}},
        {"No", {"DONNA (V.O.)", "DONNA (V.O.)", "DONNA (CONT'D)", "DONNA (CONT'D)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        std::string variant = script;
        variant.replace(variant.find(automaticOn), automaticOn.size(),
                        std::string("AutomaticCharacterContinueds=\"") + c.setting + "\"");
        Write("cues.qsx", variant);
        EXPECT_EQ(PrintedCues({"DONNA"}), c.cues);
    }
}

// A voice-over speaks for no one: it never continues, and the cue after it continues nothing,
// in a dual dialogue's column as in a cue of its own; any other extension is no part of the name.
TEST_F(QuillstoneCommandLineTest, VoiceOverCuesNeitherContinueNorAreContinuedInPrint) {
    fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "voice-over-cues.qsx", Work() / "cues.qsx");
    EXPECT_EQ(PrintedCues({"TOMAS", "ANA"}),
              (std::vector<std::string>{"TOMAS (V.O.)", "TOMAS (V.O.)", "TOMAS",
                                        "TOMAS (O.S.) (CONT\u2019D)", "TOMAS (V.O.) ANA",
                                        "ANA (CONT\u2019D)", "ANA"}));
}

// A conversion loads none of the libraries only the windows or an import use, which the dynamic
// linker's own report shows: PDFs are read by a module that the program opens on the first
// import, and the windows, with Qt's widgets and print support, spelling and the
// collaboration's TLS, are another module.
TEST_F(QuillstoneCommandLineTest, AConversionLoadsNoLibraryOfTheWindowsOrOfImports) {
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Work() / "sample.qsx");
    const ProgramResult result =
        Run({"--qsx-src", "sample.qsx", "--pdf-dest", "sample.pdf"}, false, {"LD_DEBUG=files"});
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_NE(result.mErrors.find("file=libQt6Gui.so"), std::string::npos) << result.mErrors;
    EXPECT_NE(result.mErrors.find("qs_conversion.so"), std::string::npos) << result.mErrors;
    for (const char* library : {"poppler", "qs_pdf_reader", "qs_program", "libQt6Widgets",
                                "libQt6PrintSupport", "libhunspell", "libmythes", "libssl"})
        EXPECT_EQ(result.mErrors.find(library), std::string::npos) << library;
    EXPECT_TRUE(fs::is_regular_file(Work() / "sample.pdf"));
}

// The help and the version are answered before the program module is opened: neither it nor
// Qt is loaded for them.
TEST_F(QuillstoneCommandLineTest, TheHelpAndTheVersionLoadNeitherTheProgramModuleNorQt) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const ProgramResult result = Run({option}, false, {"LD_DEBUG=files"});
        EXPECT_EQ(result.mStatus, 0);
        EXPECT_FALSE(result.mOutput.empty());
        EXPECT_NE(result.mErrors.find("file=libc.so"), std::string::npos) << result.mErrors;
        EXPECT_EQ(result.mErrors.find("qs_program"), std::string::npos) << result.mErrors;
        EXPECT_EQ(result.mErrors.find("libQt6"), std::string::npos) << result.mErrors;
    }
}

// A program whose modules are missing (copied alone elsewhere) still answers its version, and a
// conversion or the windows fail with the loader's reason, touching nothing.
TEST_F(QuillstoneCommandLineTest, WithoutItsModulesTheProgramSaysWhyItCannotStart) {
    fs::create_directories(mRoot.Path() / "alone" / "bin");
    const fs::path program = mRoot.Path() / "alone" / "bin" / "quillstone";
    fs::copy_file(QS_PROGRAM, program);
    const auto environment = ProgramEnvironment(User(), Cache());
    const ProgramResult version = RunCommand({program.string(), "--version"}, Work(), environment);
    EXPECT_EQ(version.mStatus, 0);
    EXPECT_EQ(version.mOutput, std::string("quillstone ") + QS_VERSION + "\n");

    const auto before = FolderContents(Work());
    const ProgramResult result = RunCommand(
        {program.string(), "--qsx-src", "script.qsx", "--pdf-dest", "kept.pdf"}, Work(),
        environment);
    EXPECT_EQ(result.mStatus, 1);
    EXPECT_TRUE(result.mErrors.starts_with("quillstone: cannot start: ")) << result.mErrors;
    EXPECT_NE(result.mErrors.find("qs_conversion.so"), std::string::npos) << result.mErrors;
    EXPECT_EQ(std::count(result.mErrors.begin(), result.mErrors.end(), '\n'), 1);
    EXPECT_EQ(FolderContents(Work()), before);

    const ProgramResult windows = RunCommand({program.string(), "script.qsx"}, Work(), environment);
    EXPECT_EQ(windows.mStatus, 1);
    EXPECT_TRUE(windows.mErrors.starts_with("quillstone: cannot start: ")) << windows.mErrors;
    EXPECT_NE(windows.mErrors.find("qs_program.so"), std::string::npos) << windows.mErrors;
    EXPECT_EQ(FolderContents(Work()), before);
}

TEST_F(QuillstoneCommandLineTest, TheBoardsExampleConvertsQuietly) {
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/boards.qsx", Work() / "boards.qsx");
    const ProgramResult result = Run({"--qsx-src", "boards.qsx", "--pdf-dest", "boards.pdf"});
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_EQ(result.mErrors, "");
    const PDFContents contents = ReadPDF((Work() / "boards.pdf").string());
    ASSERT_TRUE(contents.mLoaded);
    const std::vector<std::string> words = WordsOf(contents);
    EXPECT_NE(std::find(words.begin(), words.end(), "HARBOUR"), words.end());
}
