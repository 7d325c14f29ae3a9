// The per-user data folder and the few folder operations that backups and
// recovery files need; each platform has its own file behind this header.
// Paths are UTF-8 (on POSIX systems, the file system's bytes).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The program's folder in the platform's data directory:
// $XDG_DATA_HOME/Quellorin9750 (~/.local/share/Quellorin9750) or
// %LOCALAPPDATA%\Quellorin9750. Not created here.
std::string UserDataFolder();
// Creates `folder` and the folders above it that are missing. Throws
// CFileException.
void MakeFolders(const std::string& folder);
// The names in `folder`, without "." and ".."; none when it cannot be read.
std::vector<std::string> FolderEntries(const std::string& folder);
// Removes a file; false when it could not be removed.
bool RemoveFile(const std::string& path);
// The absolute form of `path` (links in its folder resolved where the
// platform can), so one file has one name in the backup folder.
std::string AbsolutePath(const std::string& path);

// What a file looked like when it was read or written last.
struct CFileStamp
{
    bool exists = false;
    // A regular file (after links), not a pipe, device or folder.
    bool regular = false;
    uint64_t size = 0;
    // Modification time in nanoseconds since the platform's epoch.
    int64_t modified = 0;

    bool operator==(const CFileStamp& o) const
    {
        return exists == o.exists && size == o.size && modified == o.modified;
    }
    bool operator!=(const CFileStamp& o) const { return !(*this == o); }
};
CFileStamp FileStampOf(const std::string& path);

// `folder` and `name` joined with the platform's separator.
std::string JoinPath(const std::string& folder, const std::string& name);
