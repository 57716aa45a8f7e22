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
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kel::files {

namespace {
WriteFault g_writeFault;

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
    fs::path folder = fs::path(path).parent_path();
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
    (void)path;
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
    const auto st = fs::status(path, ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

bool dirExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

QString absolutePath(const std::string& path)
{
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec)
        p = fs::path(path);
    return QDir::toNativeSeparators(QString::fromStdString(p.lexically_normal().string()));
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
    const fs::file_status st = fs::status(path, ec);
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
    std::FILE* f = std::fopen(path.c_str(), "rb");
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
    const fs::file_status st = fs::status(path, ec);
    const bool exists = !ec && fs::exists(st);
    if (exists && fs::is_directory(st))
        throw Error(createError(path, errorText(std::make_error_code(std::errc::is_a_directory))));
    // A read-only file is not replaced (root may write anything; others may not):
    // opening it to append, without writing a byte, asks the system exactly that.
    if (exists && fs::is_regular_file(st)) {
        std::FILE* probe = std::fopen(path.c_str(), "ab");
        if (!probe)
            throw Error(createError(path, osErrorText(errno)));
        std::fclose(probe);
    }
    const std::string tmp = tempNameBeside(path);
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        throw Error(createError(path, osErrorText(errno)));
    bool ok = true;
    if (exists)
        fs::permissions(tmp, st.permissions(), fs::perm_options::replace, ec);
    if (g_writeFault && !g_writeFault(bytes.size()))
        ok = false;
    if (ok && !bytes.empty())
        ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (ok)
        ok = std::fflush(f) == 0;
#ifndef _WIN32
    if (ok)
        ok = ::fsync(fileno(f)) == 0;
#endif
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        std::remove(tmp.c_str());
        throw Error(QStringLiteral("Stream write error"));
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        std::remove(tmp.c_str());
        throw Error(createError(path, QString::fromLocal8Bit(ec.message().c_str())));
    }
    syncFolderHolding(path);
}

void removeStaleTemporaries(const std::string& path)
{
    const fs::path::string_type target = fs::path(path).filename().native();
    if (target.empty())
        return;
    std::error_code ec;
    fs::directory_iterator it(folderHolding(path), ec);
    if (ec)
        return;
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    for (const fs::directory_iterator end; it != end;) {
        const fs::path& p = it->path();
        if (isTempNameOf(p.filename().native(), target)) {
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

bool copyFile(const std::string& from, const std::string& to)
{
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(from, ec);
    const bool plainFile = !ec && fs::is_regular_file(own);
    if (!plainFile && !(fs::is_symlink(own) && fs::is_regular_file(from, ec)))
        return false;
    const std::string tmp = tempNameBeside(to);
    // A file of its own (not a symbolic link, which would be linked itself) gets
    // a second name where the file system allows it: the same bytes, with
    // nothing read or written. Elsewhere (another device, a file system without
    // links, another user's file) the bytes are copied.
    bool made = false;
    if (plainFile) {
        fs::create_hard_link(from, tmp, ec);
        made = !ec;
    }
    if (!made && !fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(tmp, ec);
        return false;
    }
    // The old copy is unlinked before the new one takes its name: whoever still
    // reads it keeps reading it, and on file systems that flush a file renamed over
    // another (ext4) the copy does not start a write to disk.
#ifndef _WIN32
    if (::unlink(to.c_str()) != 0 && errno != ENOENT) {
        fs::remove(tmp, ec);
        return false;
    }
#endif
    fs::rename(tmp, to, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool removeFile(const std::string& path)
{
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return false;
    return fs::remove(path, ec);
}

bool removeEmptyDir(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_directory(path, ec))
        return false;
    if (!fs::is_empty(path, ec) || ec)
        return false;
    return fs::remove(path, ec);
}

bool makeDir(const std::string& path)
{
    std::error_code ec;
    fs::create_directory(path, ec);
    return dirExists(path);
}

} // namespace kel::files
