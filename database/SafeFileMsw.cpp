// Whole-file reads and writes that never leave a half-written file behind:
// the Windows side. Paths arrive as UTF-8 and go to the wide-character API,
// so that any name the file system holds can be opened and saved.
#include "database/SafeFile.h"

#include "database/ArchiveError.h"
#include "database/UserFolders.h"
#include "database/WidePath.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{
// Asks the system for the message of a Windows error code, falling back to "error N" when there is
// none. It then trims the trailing line break, spaces and full stop, so the reason can sit inside
// a sentence such as "cannot write: <reason>; the file may be incomplete".
std::string SystemReason(DWORD error)
{
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // `text`, hence the cast of &text. `n` is the length in characters, without the terminator.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = n && text ? std::wstring(text, n) : L"error " + std::to_wstring(error);
    // The buffer allocated by FormatMessageW belongs to the caller and is released with LocalFree.
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                               reason.back() == L' ' || reason.back() == L'.'))
        reason.pop_back();
    return WideToUtf8(reason);
}

// The deleter for CHandle; Open stores null instead of INVALID_HANDLE_VALUE, so an empty CHandle
// means a failed open.
struct CHandleCloser
{
    void operator()(HANDLE h) const
    {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
};
using CHandle = std::unique_ptr<void, CHandleCloser>;

// Opens with full sharing, so a file that another program holds open can still be opened. A
// failure gives an empty CHandle, and the caller reads GetLastError right after.
CHandle Open(const std::wstring& path, DWORD access, DWORD disposition, DWORD flags)
{
    HANDLE h = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, disposition, flags, nullptr);
    return CHandle(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

// Names a handle type that is not a disk file, for the refusal message; any type that is neither a
// pipe nor a character device is called "a special file".
const char* KindOf(DWORD type)
{
    return type == FILE_TYPE_PIPE ? "a pipe" : type == FILE_TYPE_CHAR ? "a device" : "a special file";
}

// The file a save really replaces: a link is followed to its target so
// that it survives; devices (CON, NUL, COM1...) and folders are refused.
std::wstring ResolveTarget(const std::string& path, const std::wstring& wide)
{
    // The attributes are read without opening the path; ERROR_FILE_NOT_FOUND means the save will
    // create a new file under exactly this name.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
    {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return wide;
        // ERROR_PATH_NOT_FOUND goes on to the open below, which also returns the path unchanged
        // when it finds nothing there.
        if (error != ERROR_PATH_NOT_FOUND)
            throw CFileException(path, "cannot write: " + SystemReason(error));
    }
    else if (attributes & FILE_ATTRIBUTE_DIRECTORY)
    {
        throw CFileException(path, "cannot write: it is a folder, not a regular file; nothing was written");
    }
    // Zero access only inspects the handle. The backup flag lets a folder be opened as well, and
    // without FILE_FLAG_OPEN_REPARSE_POINT a link is followed to its target.
    CHandle h = Open(wide, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (!h)
    {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return wide;
        throw CFileException(path, "cannot write: " + SystemReason(error));
    }
    // GetFileType tells disk files apart from device names such as CON or NUL, which the attribute
    // check above does not refuse.
    const DWORD type = GetFileType(h.get());
    if (type != FILE_TYPE_DISK)
        throw CFileException(path, std::string("cannot write: it is ") + KindOf(type) +
                                       ", not a regular file; nothing was written");
    // Only a reparse point is resolved to its final path; for a plain file the path stays as the
    // caller gave it.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    {
        // 32768 wide characters hold the longest extended-length path. A result of 0, or one not
        // smaller than the buffer, leaves the link path itself as the target.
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
    // Accepts both separators; for "C:\db\list.bin" this gives "C:\db\", and the name is whatever
    // follows it.
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}
} // namespace

// A folder is refused up front with its own message, before any open is tried.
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
    // Only a disk file reports a size, so it can be checked against maxSize before anything is
    // read, and the buffer can be reserved in one step.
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
            // A pipe whose writer has closed reports ERROR_BROKEN_PIPE; here that marks the end of
            // the data, not a failure.
            if (error == ERROR_BROKEN_PIPE)
                break;
            throw CFileException(path, "cannot read: " + SystemReason(error));
        }
        if (got == 0)
            break;
        data.insert(data.end(), chunk, chunk + got);
        // The limit is checked after each chunk, so a pipe or a growing file stops at most 64 KiB
        // past maxSize instead of being read without bound.
        if (data.size() > maxSize)
            throw CArchiveException(CArchiveException::badSchema,
                                    "the file is far too large to be a channel database");
    }
    return data;
}

namespace
{
// Returns 0 on success or the Windows error code. Each WriteFile call takes at most 1 GiB (1u <<
// 30), because its length is a DWORD; 3 GiB, for example, goes in three calls. The flush puts the
// data on disk before the caller goes on.
DWORD WriteAll(HANDLE h, const std::vector<uint8_t>& data)
{
    size_t written = 0;
    while (written < data.size())
    {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(data.size() - written, 1u << 30));
        DWORD n = 0;
        if (!WriteFile(h, data.data() + written, chunk, &n, nullptr))
            return GetLastError();
        written += n;
    }
    return FlushFileBuffers(h) ? 0 : GetLastError();
}

// A temporary file beside the target, named after it so that a leftover
// is recognised at the next save of the same file.
std::wstring CreateTemp(const std::wstring& folder, const std::string& name, CHandle& h, DWORD& error)
{
    // NTFS takes 255 characters; a UTF-8 prefix of at most 255 bytes fits.
    const std::string prefix = TempNamePrefix(name, 255);
    // Six characters are drawn from these 36. CREATE_NEW fails with ERROR_FILE_EXISTS when the
    // name is taken, and that clash only starts another attempt, up to 100.
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        std::string random;
        for (int i = 0; i < 6; ++i)
            random += kLetters[(GetTickCount() + static_cast<DWORD>(rand()) * 7 + static_cast<DWORD>(i * 13)) % 36];
        const std::wstring temp = folder + Utf8ToWide(prefix + random);
        HANDLE raw = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (raw != INVALID_HANDLE_VALUE)
        {
            h.reset(raw);
            return temp;
        }
        // Any other failure, such as ERROR_ACCESS_DENIED from a folder that refuses new files,
        // stops at once and is left in `error` for the caller.
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS)
            return {};
    }
    return {};
}
} // namespace

// Links are resolved first, so the temporary file goes beside the real target and the move
// replaces the target while the link stays. This side returns no notes: owner and mode are not
// copied here.
std::vector<std::string> WriteFileSafely(const std::string& path, const std::vector<uint8_t>& data)
{
    const std::wstring target = ResolveTarget(path, Utf8ToWide(path));
    const std::wstring folder = FolderOf(target);
    const std::string name = WideToUtf8(target.substr(folder.size()));
    // FolderEntries needs a folder name, so "." stands for a bare name. `folder` itself stays
    // empty, so that the names joined to it remain relative.
    const std::string folderText = folder.empty() ? std::string(".") : WideToUtf8(folder);
    for (const std::string& entry : FolderEntries(folderText))
    {
        // Leftovers are deleted before the new temporary file is made; a delete that fails is
        // ignored.
        if (IsLeftoverOf(entry, name, 255))
            DeleteFileW((folder + Utf8ToWide(entry)).c_str());
    }

    DWORD error = 0;
    CHandle h;
    const std::wstring temp = CreateTemp(folder, name, h, error);
    if (temp.empty())
    {
        // Access denied on the temporary file may come from the folder alone. If the target itself
        // opens for writing, CFolderNotWritable tells the caller it can fall back to
        // WriteFileInPlace after a backup.
        if (error == ERROR_ACCESS_DENIED)
        {
            CHandle probe = Open(target, GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
            if (probe)
                throw CFolderNotWritable(path, "cannot write: the folder " + folderText +
                                                   " does not let a new file be made in it (" +
                                                   SystemReason(error) +
                                                   "), though the file itself may be written; it "
                                                   "can be written in place instead, after a backup");
        }
        throw CFileException(path, "cannot write: " + SystemReason(error ? error : ERROR_GEN_FAILURE));
    }
    error = WriteAll(h.get(), data);
    // The temporary file was opened without sharing, so its handle is closed before MoveFileExW
    // moves it.
    h.reset();
    // A rename does not replace an existing file on Windows; this does.
    if (!error && !MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    // On any failure the temporary file is deleted; the target keeps its old content whenever the
    // move did not take place.
    if (error)
    {
        DeleteFileW(temp.c_str());
        throw CFileException(path, "cannot write: " + SystemReason(error));
    }
    return {};
}

// OPEN_EXISTING makes a missing file an error rather than a new file. The data overwrites the file
// from its start, then SetEndOfFile cuts off what the old content had beyond the new length: with
// 10 000 old bytes and 8 000 new ones, the last 2 000 go.
void WriteFileInPlace(const std::string& path, const std::vector<uint8_t>& data)
{
    const std::wstring target = ResolveTarget(path, Utf8ToWide(path));
    CHandle h = Open(target, GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (!h)
        throw CFileException(path, "cannot write: " + SystemReason(GetLastError()));
    DWORD error = WriteAll(h.get(), data);
    if (!error && !SetEndOfFile(h.get()))
        error = GetLastError();
    if (error)
        throw CFileException(path, "cannot write in place: " + SystemReason(error) +
                                       "; the file may be incomplete, its backup holds the old content");
}
