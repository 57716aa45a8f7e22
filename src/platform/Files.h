#pragma once
// File services: existence tests, whole-file reads, staging copies, writes that
// never leave a half-written file, deletion. Paths are relative to the working
// directory and use "/" (accepted on every platform). A path held in a
// std::string is UTF-8 text (what QString::toStdString() gives); fsPath() is
// the one way such a path, or a QString, becomes a file-system path.
#include <QString>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace kel::files {

// A path as the file system takes it: built from the text's UTF-16 form on
// Windows (a narrow path there is read byte by byte, so "Сборка" would name a
// folder "Ð¡Ð±Ð¾ÑÐºÐ°"), from its UTF-8 form elsewhere.
std::filesystem::path fsPath(const QString& path);
std::filesystem::path fsPath(const std::string& utf8Path);
std::filesystem::path fsPath(const char* utf8Path);
// Back again: the path's text, and that text as UTF-8.
QString pathText(const std::filesystem::path& path);
std::string utf8Path(const std::filesystem::path& path);

// A file exists when a directory entry of that name is found that is not a folder.
bool fileExists(const std::string& path);
bool dirExists(const std::string& path);

// The path made absolute against the working directory, in the platform's form.
QString absolutePath(const std::string& path);

// The operating system's text for an error number, without trailing spaces,
// line breaks and full stops.
QString osErrorText(int err);

// Reads a whole file. A missing or unreadable file, and a path that is not a
// regular file (a folder, a FIFO, a device: never opened, so nothing blocks),
// fail with: Cannot open file "<absolute path>". <system text>
std::string readFile(const std::string& path);

// Writes a whole file without ever leaving it half-written: the bytes go to a
// new file in the same folder, "<path>.~<8 lowercase hex digits>", are flushed
// to disc (fsync; FlushFileBuffers on Windows), the new file is renamed over
// the old one (on Windows with MoveFileExW, written through before it returns),
// and then the folder itself is synced where the system allows (a folder that
// cannot be synced is no failure). A target that cannot be created fails with
// Cannot create file "<absolute path>". <system text>  before anything is written;
// a failure while writing fails with "Stream write error", leaving the old file
// byte for byte as it was and no temporary file behind.
void writeFileAtomic(const std::string& path, const std::string& bytes);

// Removes what writes cut short (a crash, a kill) left beside `path`: in the
// folder holding it, the files named exactly as writeFileAtomic names its new
// files for `path` that are regular files last modified more than a minute ago
// (a newer one may be another instance's write in progress). Nothing else is
// touched. The folder is listed once, and only names of that form are looked at
// further. Failures are ignored: a file that cannot be removed stays.
void removeStaleTemporaries(const std::string& path);
// The same for the temporaries copyFile() and writeFileAtomic() make beside
// every file of `folder` whose name `ours` accepts. A copy's temporary that is
// a second name of its source has the source's time: one being made right now
// by another instance counts as old, and that copy of the other's is not made.
void removeStaleTemporariesIn(const std::string& folder, const std::function<bool(const std::string& name)>& ours);

// Test support: when set, called with the number of bytes about to be written;
// returning false makes the write fail midway.
using WriteFault = std::function<bool(std::size_t)>;
void setWriteFault(WriteFault fault);

// Copies a file, replacing an earlier copy. The copy is made under a new name
// and renamed into place, so a reader of the old copy keeps its bytes. Where the
// file system allows, the copy is a second name for the same file (a hard link)
// rather than a second file: nothing ever writes to a copy, it is only read,
// replaced or removed. An old copy still open elsewhere where the system keeps
// an open file's name (Windows) is not replaced: false, and nothing made.
// Failures are not reported; later existence tests and opens decide.
bool copyFile(const std::string& from, const std::string& to);

bool removeFile(const std::string& path);       // failures ignored by callers
bool removeEmptyDir(const std::string& path);   // succeeds only on an empty folder
bool makeDir(const std::string& path);          // an existing folder is no error

} // namespace kel::files
