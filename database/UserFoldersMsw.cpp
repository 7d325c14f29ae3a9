// The per-user data folder and folder operations on Windows, through the
// wide-character API.
#include "database/UserFolders.h"

#include "database/ArchiveError.h"
#include "database/WidePath.h"

#include <windows.h>

#include <cstdlib>

// LOCALAPPDATA is used when set and non-empty. Otherwise the path is USERPROFILE followed by
// \AppData\Local, or C:\AppData\Local when USERPROFILE is unset too.
std::string UserDataFolder()
{
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    std::wstring base = local && local[0] ? local : L"";
    if (base.empty())
    {
        const wchar_t* profile = _wgetenv(L"USERPROFILE");
        base = std::wstring(profile ? profile : L"C:") + L"\\AppData\\Local";
    }
    return JoinPath(WideToUtf8(base), "Quellorin9750");
}

// An empty path does nothing, and an existing folder returns at once. Missing parents are made
// first by recursion. Example: "C:\a\b" recurses to "C:\a", whose only separator follows the
// drive's colon, so "C:\a" is created and then "C:\a\b".
void MakeFolders(const std::string& folder)
{
    if (folder.empty())
        return;
    const std::wstring wide = Utf8ToWide(folder);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
    {
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
            throw CFileException(folder, "cannot create the folder: a file of that name is in the way");
        return;
    }
    const size_t slash = folder.find_last_of("\\/");
    // Recursion stops at a drive root ("C:") or a leading separator, which are never created.
    if (slash != std::string::npos && slash > 0 && folder[slash - 1] != ':')
        MakeFolders(folder.substr(0, slash));
    // ERROR_ALREADY_EXISTS is accepted, so a folder that appeared meanwhile is not an error.
    if (!CreateDirectoryW(wide.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        throw CFileException(folder, "cannot create the folder (error " + std::to_string(GetLastError()) + ")");
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    // The pattern folder\* lists every entry. Names come in the order the system returns them, and
    // a folder that cannot be opened gives an empty list.
    HANDLE h = FindFirstFileW(Utf8ToWide(JoinPath(folder, "*")).c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(WideToUtf8(name));
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return names;
}

bool RemoveFile(const std::string& path)
{
    return DeleteFileW(Utf8ToWide(path).c_str()) != 0;
}

std::string AbsolutePath(const std::string& path)
{
    const std::wstring wide = Utf8ToWide(path);
    // The first call with no buffer returns the needed size including the terminator. The second
    // returns the length without it; a result of n or more means the buffer was too small, and the
    // input comes back unchanged.
    const DWORD n = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return path;
    std::wstring full(n, L'\0');
    const DWORD got = GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
    if (got == 0 || got >= n)
        return path;
    full.resize(got);
    return WideToUtf8(full);
}

CFileStamp FileStampOf(const std::string& path)
{
    CFileStamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data;
    // On failure the stamp stays all false and zero, which reads as a missing file.
    if (!GetFileAttributesExW(Utf8ToWide(path).c_str(), GetFileExInfoStandard, &data))
        return stamp;
    stamp.exists = true;
    // Here regular only means not a directory.
    stamp.regular = !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    stamp.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    const uint64_t ticks = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                           data.ftLastWriteTime.dwLowDateTime;
    stamp.modified = static_cast<int64_t>(ticks) * 100;
    return stamp;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    const char last = folder.back();
    return last == '\\' || last == '/' ? folder + name : folder + "\\" + name;
}
