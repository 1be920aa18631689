// Names one file or folder by its path; the empty spec names nothing. A folder's path names it
// with or without a closing "/": the file spec keeps it without.
#pragma once

#include <filesystem>
#include <string>

class QSDirectory;

class QSFileSpec {
public:
    QSFileSpec() = default;
    explicit QSFileSpec(std::filesystem::path path);
    // The file that a path or a "file:" URL names, as desktops pass files to programs: the URL's
    // path with its escapes decoded. A URL of another host names nothing; text that is no such
    // URL is a path.
    static QSFileSpec FromPathOrURL(const std::string& text);
    // The file of that name inside the folder.
    QSFileSpec(const QSDirectory& directory, const std::string& name);

    // False for the empty spec.
    bool Exists() const;
    bool IsEmpty() const { return mPath.empty(); }
    // The containing folder.
    QSDirectory GetDirectory() const;
    // The last path component.
    std::string GetName() const;
    // A locked file cannot be written by anyone: no write permission is left on it. False for
    // the empty spec; raises QSFileException when the file cannot be examined.
    bool IsLocked() const;
    // Locking takes every write permission away; unlocking gives the owner's back. Does
    // nothing for the empty spec; raises QSFileException when the file refuses the change.
    void SetLocked(bool locked) const;
    std::string GetPath() const { return mPath.string(); }
    const std::filesystem::path& GetFilesystemPath() const { return mPath; }

    bool operator==(const QSFileSpec& other) const = default;

private:
    std::filesystem::path mPath;
};
