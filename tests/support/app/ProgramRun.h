// Runs the built program as its users do: a child process in a folder of its own, with the
// environment the test gives it, and its standard output and error captured.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <grp.h>

extern char** environ;

struct ProgramResult {
    // The exit status, or 128 and the signal that ended the program.
    int mStatus = -1;
    std::string mOutput;
    std::string mErrors;
};

// The unprivileged user that stands in for an ordinary one when the tests run as root, whom
// permission bits do not bind.
inline constexpr uid_t kNobody = 65534;
// What the child writes when it cannot start the program at all.
inline constexpr char kNotStarted[] = "the program could not be started\n";

// The caller's environment without the display, the Qt platform, the data folder the test
// main chose and the user's folders, which point at the user folder instead (the cache, where
// fontconfig keeps its own, at the cache folder). Each extra entry "NAME=value" sets a variable;
// an entry "NAME" alone removes it.
inline std::vector<std::string> ProgramEnvironment(const std::filesystem::path& user,
                                                   const std::filesystem::path& cache,
                                                   const std::vector<std::string>& extra = {}) {
    static const char* const kDropped[] = {
        "DISPLAY",         "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QUILLSTONE_DATA_DIR", "HOME",
        "XDG_CONFIG_HOME", "XDG_DATA_HOME",   "XDG_CACHE_HOME",  "SOURCE_DATE_EPOCH"};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (std::find(std::begin(kDropped), std::end(kDropped), name) == std::end(kDropped))
            environment.push_back(text);
    }
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        environment.push_back(std::string(name) + "=" + user.string());
    environment.push_back("XDG_CACHE_HOME=" + cache.string());
    for (const std::string& entry : extra) {
        if (entry.find('=') != std::string::npos) {
            environment.push_back(entry);
            continue;
        }
        std::erase_if(environment,
                      [&](const std::string& text) { return text.starts_with(entry + "="); });
    }
    return environment;
}

inline std::string ReadWhole(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, count);
    return text;
}

// Runs the command (its first word the program's path) in the folder. Unprivileged, a test that
// runs as root runs it as kNobody; the folder and what the command reads must be open to that
// user.
inline ProgramResult RunCommand(std::vector<std::string> words,
                                const std::filesystem::path& folder,
                                const std::vector<std::string>& environment,
                                bool unprivileged = false) {
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> entries = environment;
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string folderPath = folder.string();
    const bool dropPrivileges = unprivileged && ::geteuid() == 0;

    // Unnamed files in the system's temporary folder: nothing appears in the test's folders.
    std::FILE* output = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    if (output == nullptr || errors == nullptr) {
        ADD_FAILURE() << "no files for the program's output";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Only calls that are safe between fork and exec.
        if (::dup2(::fileno(output), STDOUT_FILENO) < 0 ||
            ::dup2(::fileno(errors), STDERR_FILENO) < 0 || ::chdir(folderPath.c_str()) != 0)
            ::_exit(125);
        if (dropPrivileges &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
             ::setresuid(kNobody, kNobody, kNobody) != 0))
            ::_exit(125);
        ::execve(argv[0], argv.data(), envp.data());
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, kNotStarted, sizeof kNotStarted - 1);
        ::_exit(127);
    }
    ProgramResult result;
    int status = 0;
    // A program that hangs fails its test instead of holding up the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    pid_t ended = 0;
    while (child > 0 && (ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (child > 0 && ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        ADD_FAILURE() << "the program did not end";
    }
    if (child < 0)
        ADD_FAILURE() << "fork failed";
    else
        result.mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.mOutput = ReadWhole(output);
    result.mErrors = ReadWhole(errors);
    std::fclose(output);
    std::fclose(errors);
    return result;
}

// Runs the built program with the arguments, as RunCommand does.
inline ProgramResult RunProgram(const std::vector<std::string>& arguments,
                                const std::filesystem::path& folder,
                                const std::vector<std::string>& environment,
                                bool unprivileged = false) {
    std::vector<std::string> words = {QS_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return RunCommand(std::move(words), folder, environment, unprivileged);
}

// What a folder holds, by names relative to it: each file's bytes, and a word for what is not
// a file, so that two listings differ when anything was added, removed or changed.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink()) {
            contents[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            contents[name] = "folder";
        } else if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            contents[name] = std::string(std::istreambuf_iterator<char>(in), {});
        } else {
            contents[name] = "special file";
        }
    }
    return contents;
}
