#include "platform/Files.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kel::files {

fs::path fsPath(const QString& path)
{
#ifdef _WIN32
    return fs::path(path.toStdWString());
#else
    return fs::path(path.toStdString());
#endif
}

fs::path fsPath(const std::string& utf8Path)
{
#ifdef _WIN32
    return fsPath(QString::fromStdString(utf8Path));
#else
    return fs::path(utf8Path);
#endif
}

fs::path fsPath(const char* utf8Path)
{
    return fsPath(std::string(utf8Path ? utf8Path : ""));
}

QString pathText(const fs::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QString::fromStdString(path.string());
#endif
}

std::string utf8Path(const fs::path& path)
{
#ifdef _WIN32
    return pathText(path).toStdString();
#else
    return path.string();
#endif
}

namespace {
WriteFault g_writeFault;

// A C stream on the file, its name taken as fsPath() takes it.
std::FILE* openStream(const std::string& path, const char* mode)
{
#ifdef _WIN32
    const std::wstring wmode(mode, mode + std::strlen(mode));
    return ::_wfopen(fsPath(path).c_str(), wmode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

void removeQuietly(const std::string& path)
{
    std::error_code ec;
    fs::remove(fsPath(path), ec);
}

#ifdef _WIN32
// The system's text for a Windows error code, trimmed as osErrorText trims.
QString windowsErrorText(DWORD err)
{
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, err, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString t = n && text ? QString::fromWCharArray(text, int(n)) : QStringLiteral("Error %1").arg(err);
    if (text)
        ::LocalFree(text);
    while (!t.isEmpty() && (t.back() == u' ' || t.back() == u'\r' || t.back() == u'\n' || t.back() == u'.'))
        t.chop(1);
    return t;
}
#endif

QString openError(const std::string& path, const QString& text)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(absolutePath(path), text);
}

QString createError(const std::string& path, const QString& text)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(absolutePath(path), text);
}

// The system's text for a failed file-system call, trimmed as osErrorText trims.
QString errorText(const std::error_code& ec)
{
    QString t = QString::fromLocal8Bit(ec.message().c_str());
    while (!t.isEmpty() && (t.back() == u' ' || t.back() == u'\r' || t.back() == u'\n' || t.back() == u'.'))
        t.chop(1);
    return t;
}

// A new file beside `path` is named "<path>.~" and this many lowercase hex digits.
constexpr int kTempDigits = 8;

std::string tempNameBeside(const std::string& path)
{
    static std::mt19937 rng{std::random_device{}()};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".~%0*x", kTempDigits, unsigned(rng()));
    return path + suffix;
}

// True when `name` is what tempNameBeside makes of a file named `target`.
template <class String>
bool isTempNameOf(const String& name, const String& target)
{
    const std::size_t n = target.size();
    if (name.size() != n + 2 + kTempDigits || name.compare(0, n, target) != 0)
        return false;
    if (name[n] != '.' || name[n + 1] != '~')
        return false;
    return std::all_of(name.begin() + std::ptrdiff_t(n + 2), name.end(),
                       [](auto c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The folder holding `path`: "." for a bare file name.
fs::path folderHolding(const std::string& path)
{
    fs::path folder = fsPath(path).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Syncs the folder holding `path`, so that a file renamed into it stays renamed
// after a power cut. Where the system cannot (Windows, a file system that
// refuses to sync a folder) nothing more is done: the file's bytes are on disc.
void syncFolderHolding(const std::string& path)
{
#ifndef _WIN32
    const int fd = ::open(folderHolding(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
#else
    (void)path;   // MoveFileExW wrote the rename through
#endif
}

// How much the first read of a file asks for: one byte more than its size at
// opening (so that a file read whole is known to be at its end), or a block
// when the size is unknown or absurd.
std::size_t firstReadSize(std::uint64_t expected)
{
    return expected > 0 && expected < (std::uint64_t(1) << 40) ? std::size_t(expected) + 1 : 65536;
}

} // namespace

bool fileExists(const std::string& path)
{
    std::error_code ec;
    const auto st = fs::status(fsPath(path), ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

bool dirExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(fsPath(path), ec);
}

QString absolutePath(const std::string& path)
{
    std::error_code ec;
    fs::path p = fs::absolute(fsPath(path), ec);
    if (ec)
        p = fsPath(path);
    return QDir::toNativeSeparators(pathText(p.lexically_normal()));
}

QString osErrorText(int err)
{
    QString t = QString::fromLocal8Bit(std::strerror(err));
    while (!t.isEmpty() && (t.back() == u' ' || t.back() == u'\r' || t.back() == u'\n' || t.back() == u'.'))
        t.chop(1);
    return t;
}

std::string readFile(const std::string& path)
{
    std::error_code ec;
    const fs::file_status st = fs::status(fsPath(path), ec);
    if (ec)
        throw Error(openError(path, errorText(ec)));
    if (fs::is_directory(st))
        throw Error(openError(path, errorText(std::make_error_code(std::errc::is_a_directory))));
    if (!fs::is_regular_file(st))
        throw Error(openError(path, QStringLiteral("Not a regular file")));
    // Read straight into the result, in one piece when the size known at the
    // check still holds; a file that grew meanwhile is read to its end.
    std::string out;
    std::size_t have = 0;
#ifndef _WIN32
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Error(openError(path, osErrorText(errno)));
    std::uint64_t expected = 0;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode))
        expected = std::uint64_t(opened.st_size);
    std::size_t want = firstReadSize(expected);
    for (;;) {
        out.resize(have + want);
        const ssize_t n = ::read(fd, out.data() + have, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            throw Error(openError(path, osErrorText(err)));
        }
        have += std::size_t(n);
        if (n == 0)
            break;
        // Read to the size it had when opened, with room to spare: at its end,
        // without asking once more.
        if (std::size_t(n) < want && have == expected)
            break;
        if (std::size_t(n) == want)
            want = std::max<std::size_t>(want, 65536);
    }
    ::close(fd);
    out.resize(have);
    return out;
#else
    std::FILE* f = openStream(path, "rb");
    if (!f)
        throw Error(openError(path, osErrorText(errno)));
    std::setvbuf(f, nullptr, _IONBF, 0);
    std::uint64_t expected = 0;
    struct _stat64 opened {};
    if (::_fstat64(::_fileno(f), &opened) == 0)
        expected = std::uint64_t(opened.st_size);
    std::size_t want = firstReadSize(expected);
    for (;;) {
        out.resize(have + want);
        const std::size_t n = std::fread(out.data() + have, 1, want, f);
        have += n;
        if (n < want)
            break;
        want = std::max<std::size_t>(want, 65536);
    }
    out.resize(have);
    const bool bad = std::ferror(f);
    const int err = errno;
    std::fclose(f);
    if (bad)
        throw Error(openError(path, osErrorText(err)));
    return out;
#endif
}

void setWriteFault(WriteFault fault) { g_writeFault = std::move(fault); }

void writeFileAtomic(const std::string& path, const std::string& bytes)
{
    // The target itself must be a file we may replace: a folder in its place or
    // a missing folder fails before anything is written.
    std::error_code ec;
    const fs::file_status st = fs::status(fsPath(path), ec);
    const bool exists = !ec && fs::exists(st);
    if (exists && fs::is_directory(st))
        throw Error(createError(path, errorText(std::make_error_code(std::errc::is_a_directory))));
    // A read-only file is not replaced (root may write anything; others may not):
    // opening it to append, without writing a byte, asks the system exactly that.
    if (exists && fs::is_regular_file(st)) {
        std::FILE* probe = openStream(path, "ab");
        if (!probe)
            throw Error(createError(path, osErrorText(errno)));
        std::fclose(probe);
    }
    const std::string tmp = tempNameBeside(path);
    std::FILE* f = openStream(tmp, "wb");
    if (!f)
        throw Error(createError(path, osErrorText(errno)));
    bool ok = true;
    if (exists)
        fs::permissions(fsPath(tmp), st.permissions(), fs::perm_options::replace, ec);
    if (g_writeFault && !g_writeFault(bytes.size()))
        ok = false;
    if (ok && !bytes.empty())
        ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (ok)
        ok = std::fflush(f) == 0;
#ifndef _WIN32
    if (ok)
        ok = ::fsync(fileno(f)) == 0;
#else
    if (ok)
        ok = ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(f)))) != 0;
#endif
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        removeQuietly(tmp);
        throw Error(QStringLiteral("Stream write error"));
    }
#ifndef _WIN32
    fs::rename(tmp, path, ec);
    if (ec) {
        removeQuietly(tmp);
        throw Error(createError(path, QString::fromLocal8Bit(ec.message().c_str())));
    }
#else
    // Written through: the new name is on disc when the call returns. A target
    // held open by another program without leave to delete it stays as it was.
    if (!::MoveFileExW(fsPath(tmp).c_str(), fsPath(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD err = ::GetLastError();
        removeQuietly(tmp);
        throw Error(createError(path, windowsErrorText(err)));
    }
#endif
    syncFolderHolding(path);
}

namespace {

// The name a temporary of writeFileAtomic() or copyFile() was made for: its
// name less ".~" and the hex digits. Empty: not such a name.
template <class String>
String tempTarget(const String& name)
{
    if (name.size() <= std::size_t(2 + kTempDigits))
        return {};
    const String target = name.substr(0, name.size() - 2 - kTempDigits);
    return isTempNameOf(name, target) ? target : String();
}

void removeStaleTemporariesWhere(const fs::path& folder, const std::function<bool(const fs::path& target)>& ours)
{
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return;
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    for (const fs::directory_iterator end; it != end;) {
        const fs::path& p = it->path();
        const fs::path::string_type target = tempTarget(p.filename().native());
        if (!target.empty() && ours(fs::path(target))) {
            std::error_code sec;
            // A link, a folder or anything else of such a name is not ours.
            if (fs::is_regular_file(it->symlink_status(sec))) {
                const auto modified = it->last_write_time(sec);
                if (!sec && modified < cutoff) {
#ifndef _WIN32
                    (void)::unlink(p.c_str());   // never a folder put there meanwhile
#else
                    fs::remove(p, sec);
#endif
                }
            }
        }
        it.increment(ec);
        if (ec)
            return;
    }
}

} // namespace

void removeStaleTemporaries(const std::string& path)
{
    const fs::path target = fsPath(path).filename();
    if (target.empty())
        return;
    removeStaleTemporariesWhere(folderHolding(path), [&](const fs::path& name) { return name == target; });
}

void removeStaleTemporariesIn(const std::string& folder, const std::function<bool(const std::string& name)>& ours)
{
    removeStaleTemporariesWhere(fsPath(folder), [&](const fs::path& name) { return ours(utf8Path(name)); });
}

bool copyFile(const std::string& from, const std::string& to)
{
    std::error_code ec;
    const fs::path source = fsPath(from);
    const fs::file_status own = fs::symlink_status(source, ec);
    const bool plainFile = !ec && fs::is_regular_file(own);
    if (!plainFile && !(fs::is_symlink(own) && fs::is_regular_file(source, ec)))
        return false;
#ifdef _WIN32
    // The old copy goes first, before anything is made: a copy held open by
    // another program (the player's current track) is not replaced, and a second
    // name made for its file could not be removed either while it is open. A
    // rename between two names of one file would do nothing and leave the new
    // name behind besides.
    if (!::DeleteFileW(fsPath(to).c_str()) && ::GetLastError() != ERROR_FILE_NOT_FOUND)
        return false;
#endif
    const std::string tmp = tempNameBeside(to);
    const fs::path staged = fsPath(tmp);
    // A file of its own (not a symbolic link, which would be linked itself) gets
    // a second name where the file system allows it: the same bytes, with
    // nothing read or written. Elsewhere (another device, a file system without
    // links, another user's file) the bytes are copied.
    bool made = false;
    if (plainFile) {
        fs::create_hard_link(source, staged, ec);
        made = !ec;
    }
    if (!made && !fs::copy_file(source, staged, fs::copy_options::none, ec)) {
        fs::remove(staged, ec);
        return false;
    }
#ifndef _WIN32
    // The old copy is unlinked before the new one takes its name: whoever still
    // reads it keeps reading it, and on file systems that flush a file renamed over
    // another (ext4) the copy does not start a write to disk.
    if (::unlink(to.c_str()) != 0 && errno != ENOENT) {
        fs::remove(staged, ec);
        return false;
    }
    fs::rename(staged, fsPath(to), ec);
    if (ec) {
        fs::remove(staged, ec);
        return false;
    }
#else
    if (!::MoveFileExW(staged.c_str(), fsPath(to).c_str(), MOVEFILE_REPLACE_EXISTING)) {
        fs::remove(staged, ec);
        return false;
    }
#endif
    return true;
}

bool removeFile(const std::string& path)
{
    std::error_code ec;
    const fs::path p = fsPath(path);
    if (fs::is_directory(p, ec))
        return false;
    return fs::remove(p, ec);
}

bool removeEmptyDir(const std::string& path)
{
    std::error_code ec;
    const fs::path p = fsPath(path);
    if (!fs::is_directory(p, ec))
        return false;
    if (!fs::is_empty(p, ec) || ec)
        return false;
    return fs::remove(p, ec);
}

bool makeDir(const std::string& path)
{
    std::error_code ec;
    fs::create_directory(fsPath(path), ec);
    return dirExists(path);
}

} // namespace kel::files
