// Whole-file reads and writes that never leave a half-written file behind:
// the Windows side. Paths arrive as UTF-8 and go to the wide-character API,
// so that any name the file system holds can be opened and saved.
#include "database/SafeFile.h"

#include "database/ArchiveError.h"
#include "database/WidePath.h"

#include <windows.h>

#include <algorithm>
#include <memory>

namespace
{
std::string SystemReason(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = n && text ? std::wstring(text, n) : L"error " + std::to_wstring(error);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                               reason.back() == L' ' || reason.back() == L'.'))
        reason.pop_back();
    return WideToUtf8(reason);
}

struct CHandleCloser
{
    void operator()(HANDLE h) const
    {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
};
using CHandle = std::unique_ptr<void, CHandleCloser>;

CHandle Open(const std::wstring& path, DWORD access, DWORD disposition, DWORD flags)
{
    HANDLE h = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, disposition, flags, nullptr);
    return CHandle(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

const char* KindOf(DWORD type)
{
    return type == FILE_TYPE_PIPE ? "a pipe" : type == FILE_TYPE_CHAR ? "a device" : "a special file";
}

// The file a save really replaces: a link is followed to its target so
// that it survives; devices (CON, NUL, COM1...) and folders are refused.
std::wstring ResolveTarget(const std::string& path, const std::wstring& wide)
{
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
    {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return wide;
        if (error != ERROR_PATH_NOT_FOUND)
            throw CFileException(path, "cannot write: " + SystemReason(error));
    }
    else if (attributes & FILE_ATTRIBUTE_DIRECTORY)
    {
        throw CFileException(path, "cannot write: it is a folder, not a regular file; nothing was written");
    }
    CHandle h = Open(wide, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (!h)
    {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return wide;
        throw CFileException(path, "cannot write: " + SystemReason(error));
    }
    const DWORD type = GetFileType(h.get());
    if (type != FILE_TYPE_DISK)
        throw CFileException(path, std::string("cannot write: it is ") + KindOf(type) +
                                       ", not a regular file; nothing was written");
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    {
        std::wstring final(32768, L'\0');
        const DWORD n = GetFinalPathNameByHandleW(h.get(), final.data(),
                                                  static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
        if (n > 0 && n < final.size())
        {
            final.resize(n);
            return final;
        }
    }
    return wide;
}

// The folder part of a path, with its separator; empty for a bare name.
std::wstring FolderOf(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}
} // namespace

std::vector<uint8_t> ReadWholeFile(const std::string& path, size_t maxSize)
{
    const std::wstring wide = Utf8ToWide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw CFileException(path, "cannot read: it is a folder");
    CHandle h = Open(wide, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (!h)
        throw CFileException(path, "cannot open: " + SystemReason(GetLastError()));

    std::vector<uint8_t> data;
    if (GetFileType(h.get()) == FILE_TYPE_DISK)
    {
        LARGE_INTEGER size;
        if (!GetFileSizeEx(h.get(), &size))
            throw CFileException(path, "cannot read: " + SystemReason(GetLastError()));
        if (static_cast<unsigned long long>(size.QuadPart) > maxSize)
            throw CArchiveException(CArchiveException::badSchema,
                                    "the file is far too large to be a channel database");
        data.reserve(static_cast<size_t>(size.QuadPart) + 1);
    }
    // Read until the end, so that a pipe, or a file that grew, is noticed.
    uint8_t chunk[65536];
    for (;;)
    {
        DWORD got = 0;
        if (!ReadFile(h.get(), chunk, sizeof chunk, &got, nullptr))
        {
            const DWORD error = GetLastError();
            if (error == ERROR_BROKEN_PIPE)
                break;
            throw CFileException(path, "cannot read: " + SystemReason(error));
        }
        if (got == 0)
            break;
        data.insert(data.end(), chunk, chunk + got);
        if (data.size() > maxSize)
            throw CArchiveException(CArchiveException::badSchema,
                                    "the file is far too large to be a channel database");
    }
    return data;
}

void WriteFileSafely(const std::string& path, const std::vector<uint8_t>& data)
{
    const std::wstring target = ResolveTarget(path, Utf8ToWide(path));
    // A short name of the system's own making, however long the target's is.
    std::wstring folder = FolderOf(target);
    std::wstring temp(MAX_PATH + folder.size() + 16, L'\0');
    if (!GetTempFileNameW(folder.empty() ? L"." : folder.c_str(), L"q97", 0, temp.data()))
        throw CFileException(path, "cannot write: " + SystemReason(GetLastError()));
    temp.resize(wcslen(temp.c_str()));

    DWORD error = 0;
    {
        CHandle h = Open(temp, GENERIC_WRITE, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL);
        if (!h)
            error = GetLastError();
        size_t written = 0;
        while (!error && written < data.size())
        {
            const DWORD chunk = static_cast<DWORD>(std::min<size_t>(data.size() - written, 1u << 30));
            DWORD n = 0;
            if (!WriteFile(h.get(), data.data() + written, chunk, &n, nullptr))
                error = GetLastError();
            written += n;
        }
        if (!error && !FlushFileBuffers(h.get()))
            error = GetLastError();
    }
    // A rename does not replace an existing file on Windows; this does.
    if (!error && !MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error)
    {
        DeleteFileW(temp.c_str());
        throw CFileException(path, "cannot write: " + SystemReason(error));
    }
}
