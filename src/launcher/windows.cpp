// kelvarra-launcher.exe: the installed game's launcher on Windows.
//
// The game writes beside itself (Config.ini, the save slot, Temp), and the
// installation folder is not the player's to write. So the launcher keeps a
// per-user copy of the installed game folder (<its own folder>\game) in
// %LOCALAPPDATA%\Kelvarra and plays there:
// - on every start, new and changed files are copied in and files that the
//   installed game no longer has are removed;
// - Config.ini and the save slot Data\02_s.dat are the player's own: copied
//   from the installed ones only when missing, never replaced nor removed;
//   the game's Temp folder is left to the game;
// - then Kelvarra.exe starts there, with that folder as its working folder,
//   and the launcher waits for it and for the programs it starts in its turn
//   (returning to the menu restarts the program), all in one job, and exits
//   with the status of the last of them to end.
// The arguments given to the launcher are passed on to the game. Failures are
// told in a message box and end with status 1.
// Windows API only: no C++ runtime library is needed beside it.

#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

namespace kel::launcher {

namespace {

const wchar_t* const kTitle = L"Kelvarra";
const wchar_t* const kProgram = L"Kelvarra.exe";

void showFailure(const std::wstring& text)
{
    MessageBoxW(nullptr, text.c_str(), kTitle, MB_OK | MB_ICONERROR);
}

std::wstring lastError()
{
    wchar_t* buf = nullptr;
    DWORD code = GetLastError();
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
    std::wstring text = buf ? buf : L"";
    if (buf)
        LocalFree(buf);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r'))
        text.pop_back();
    return text + L" (" + std::to_wstring(code) + L")";
}

bool sameName(const std::wstring& a, const wchar_t* b)
{
    return CompareStringOrdinal(a.c_str(), -1, b, -1, TRUE) == CSTR_EQUAL;
}

// Relative paths (backslashes) that are the player's own once made.
bool isPlayers(const std::wstring& rel)
{
    return sameName(rel, L"Config.ini") || sameName(rel, L"Data\\02_s.dat");
}

bool isTemp(const std::wstring& rel)
{
    return sameName(rel, L"Temp") || (rel.size() > 5 && CompareStringOrdinal(rel.c_str(), 5, L"Temp\\", 5, TRUE) == CSTR_EQUAL);
}

struct Entry {
    std::wstring name;
    bool dir;
    ULONGLONG size;
    FILETIME written;
};

// The entries of a folder, without "." and "..". False when it cannot be read.
bool list(const std::wstring& dir, std::vector<Entry>& out)
{
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileExW((dir + L"\\*").c_str(), FindExInfoBasic, &fd, FindExSearchNameMatch, nullptr, 0);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        std::wstring name = fd.cFileName;
        if (name == L"." || name == L"..")
            continue;
        out.push_back({name, (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                       (ULONGLONG(fd.nFileSizeHigh) << 32) | fd.nFileSizeLow, fd.ftLastWriteTime});
    } while (FindNextFileW(h, &fd));
    bool ok = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(h);
    return ok;
}

const Entry* find(const std::vector<Entry>& entries, const std::wstring& name)
{
    for (const Entry& e : entries)
        if (sameName(e.name, name.c_str()))
            return &e;
    return nullptr;
}

bool removeTree(const std::wstring& path, bool dir)
{
    if (!dir) {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        return DeleteFileW(path.c_str()) != 0;
    }
    std::vector<Entry> entries;
    if (!list(path, entries))
        return false;
    for (const Entry& e : entries)
        if (!removeTree(path + L"\\" + e.name, e.dir))
            return false;
    return RemoveDirectoryW(path.c_str()) != 0;
}

class Refresh {
public:
    // What the last failed refresh could not do, with the system's reason.
    const std::wstring& error() const { return m_error; }

    // Makes `to` hold what `from` holds; `rel` is the folder's path below the game folder.
    bool folder(const std::wstring& from, const std::wstring& to, const std::wstring& rel)
    {
        std::vector<Entry> src, dst;
        if (!list(from, src))
            return failed(L"The installed game cannot be read: " + from);
        if (!CreateDirectoryW(to.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return failed(L"The folder cannot be made: " + to);
        if (!list(to, dst))
            return failed(L"The folder cannot be read: " + to);
        // What the installed game no longer has goes, but for the player's own files and Temp.
        for (const Entry& d : dst) {
            std::wstring r = rel.empty() ? d.name : rel + L"\\" + d.name;
            const Entry* s = find(src, d.name);
            if (isPlayers(r) || isTemp(r) || (s && s->dir == d.dir))
                continue;
            if (!removeTree(to + L"\\" + d.name, d.dir))
                return failed(L"An old file cannot be removed: " + to + L"\\" + d.name);
        }
        for (const Entry& s : src) {
            std::wstring r = rel.empty() ? s.name : rel + L"\\" + s.name;
            std::wstring a = from + L"\\" + s.name, b = to + L"\\" + s.name;
            if (s.dir) {
                if (!folder(a, b, r))
                    return false;
                continue;
            }
            const Entry* d = find(dst, s.name);
            if (d && !d->dir) {
                if (isPlayers(r))
                    continue;   // the player's own, once made
                if (d->size == s.size && CompareFileTime(&d->written, &s.written) == 0)
                    continue;   // unchanged
                SetFileAttributesW(b.c_str(), FILE_ATTRIBUTE_NORMAL);
            }
            if (!CopyFileW(a.c_str(), b.c_str(), FALSE))
                return failed(L"A file of the game cannot be copied to " + b);
        }
        return true;
    }

private:
    bool failed(const std::wstring& text)
    {
        m_error = text + L"\n" + lastError();
        return false;
    }

    std::wstring m_error;
};

std::wstring ownFolder()
{
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
        if (n == 0)
            return {};
        if (n < buf.size()) {
            std::wstring path(buf.data(), n);
            return path.substr(0, path.find_last_of(L"\\/"));
        }
        buf.resize(buf.size() * 2);
    }
}

std::wstring userFolder()
{
    PWSTR path = nullptr;
    std::wstring out;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &path)))
        out = path;
    CoTaskMemFree(path);
    return out.empty() ? out : out + L"\\Kelvarra";
}

// The launcher's own arguments, as written, without its program name.
std::wstring ownArguments()
{
    const wchar_t* p = GetCommandLineW();
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"')
            ++p;
        if (*p)
            ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t')
            ++p;
    }
    while (*p == L' ' || *p == L'\t')
        ++p;
    return p;
}

// Runs the game in `dir` and waits for it and for the programs it starts.
int play(const std::wstring& dir)
{
    std::wstring program = dir + L"\\" + kProgram;
    std::wstring command = L"\"" + program + L"\"";
    std::wstring args = ownArguments();
    if (!args.empty())
        command += L" " + args;

    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    HANDLE port = job ? CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1) : nullptr;
    bool watched = false;
    if (port) {
        JOBOBJECT_ASSOCIATE_COMPLETION_PORT assoc{};
        assoc.CompletionKey = job;
        assoc.CompletionPort = port;
        watched = SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation, &assoc, sizeof assoc);
    }

    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::vector<wchar_t> line(command.begin(), command.end());
    line.push_back(0);
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        dir.c_str(), &si, &pi)) {
        showFailure(L"The game cannot be started: " + program + L"\n" + lastError());
        return 1;
    }
    if (watched && !AssignProcessToJobObject(job, pi.hProcess))
        watched = false;
    ResumeThread(pi.hThread);
    CloseHandle(pi.hThread);

    DWORD status = 1;
    WaitForSingleObject(pi.hProcess, INFINITE);
    GetExitCodeProcess(pi.hProcess, &status);
    CloseHandle(pi.hProcess);
    if (watched) {
        // The programs the game started in its turn: their handles are taken
        // when the job tells of them, so their status can be read at their end.
        struct Member {
            DWORD pid;
            HANDLE h;
        };
        std::vector<Member> members;
        DWORD message;
        ULONG_PTR key;
        LPOVERLAPPED data;
        while (GetQueuedCompletionStatus(port, &message, &key, &data, INFINITE)) {
            DWORD pid = DWORD(reinterpret_cast<ULONG_PTR>(data));
            if (message == JOB_OBJECT_MSG_NEW_PROCESS && pid != pi.dwProcessId) {
                if (HANDLE h = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid))
                    members.push_back({pid, h});
            } else if (message == JOB_OBJECT_MSG_EXIT_PROCESS || message == JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS) {
                for (const Member& m : members)
                    if (m.pid == pid) {
                        WaitForSingleObject(m.h, INFINITE);
                        GetExitCodeProcess(m.h, &status);
                    }
            } else if (message == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO) {
                break;
            }
        }
        for (const Member& m : members)
            CloseHandle(m.h);
    }
    if (port)
        CloseHandle(port);
    if (job)
        CloseHandle(job);
    return int(status);
}

}   // namespace

} // namespace kel::launcher

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    using namespace kel::launcher;
    std::wstring installed = ownFolder();
    if (installed.empty()) {
        showFailure(L"The launcher cannot find its own folder.\n" + lastError());
        return 1;
    }
    installed += L"\\game";
    std::wstring user = userFolder();
    if (user.empty()) {
        showFailure(L"The player's application data folder (LOCALAPPDATA) cannot be found.");
        return 1;
    }
    Refresh refresh;
    if (!refresh.folder(installed, user, L"")) {
        showFailure(refresh.error());
        return 1;
    }
    return play(user);
}
