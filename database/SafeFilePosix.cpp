// Whole-file reads and writes that never leave a half-written file behind:
// the POSIX side, where links are followed and special files refused.
#include "database/SafeFile.h"

#include "database/ArchiveError.h"
#include "database/UserFolders.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string SystemReason(int error)
{
    return std::strerror(error);
}

struct CFileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using CFilePtr = std::unique_ptr<std::FILE, CFileCloser>;

const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a special file";
}

// The file a save really replaces. Links are followed to their target, so
// that they survive; a link whose target does not exist yet gets it created.
// Anything but a regular file is refused: renaming over a pipe or a device
// would put a plain file in its place.
std::string ResolveTarget(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) == 0)
    {
        if (!S_ISREG(info.st_mode))
            throw CFileException(path, std::string("cannot write: it is ") + KindOf(info.st_mode) +
                                           ", not a regular file; nothing was written");
        char resolved[PATH_MAX];
        if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) &&
            realpath(path.c_str(), resolved))
            return resolved;
        return path;
    }
    if (errno != ENOENT)
        throw CFileException(path, "cannot write: " + SystemReason(errno));

    // Nothing there yet, or a chain of links that ends in nothing.
    std::string target = path;
    for (int depth = 0; lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode); ++depth)
    {
        std::string link(PATH_MAX, '\0');
        const ssize_t n = readlink(target.c_str(), link.data(), link.size());
        if (depth >= 40 || n <= 0 || static_cast<size_t>(n) >= link.size())
            throw CFileException(path,
                                 "cannot write: " + SystemReason(depth >= 40 ? ELOOP : errno));
        link.resize(static_cast<size_t>(n));
        const size_t slash = target.rfind('/');
        target = link[0] == '/' || slash == std::string::npos ? link
                                                              : target.substr(0, slash + 1) + link;
    }
    return target;
}

mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}
} // namespace

std::vector<uint8_t> ReadWholeFile(const std::string& path, size_t maxSize)
{
    CFilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f)
        throw CFileException(path, "cannot open: " + SystemReason(errno));
    struct stat info;
    if (fstat(fileno(f.get()), &info) != 0)
        throw CFileException(path, "cannot read: " + SystemReason(errno));
    if (S_ISDIR(info.st_mode))
        throw CFileException(path, "cannot read: it is a folder");
    if (!S_ISREG(info.st_mode))
    {
        // A pipe or device tells no size: read until it ends.
        std::vector<uint8_t> data;
        uint8_t chunk[65536];
        for (;;)
        {
            errno = 0;
            const size_t got = std::fread(chunk, 1, sizeof chunk, f.get());
            data.insert(data.end(), chunk, chunk + got);
            if (data.size() > maxSize)
                throw CArchiveException(CArchiveException::badSchema,
                                        "the file is far too large to be a channel database");
            if (got < sizeof chunk)
                break;
        }
        if (std::ferror(f.get()))
            throw CFileException(path, "cannot read: " + SystemReason(errno ? errno : EIO));
        return data;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxSize)
        throw CArchiveException(CArchiveException::badSchema,
                                "the file is far too large to be a channel database");
    std::vector<uint8_t> data(static_cast<size_t>(info.st_size));
    errno = 0;
    const size_t got = data.empty() ? 0 : std::fread(data.data(), 1, data.size(), f.get());
    if (got != data.size() || std::ferror(f.get()))
        throw CFileException(path, "cannot read: " + SystemReason(errno ? errno : EIO));
    // A file that grew while we read it is taken as we found it; one byte
    // more tells us whether it still goes on.
    if (std::fgetc(f.get()) != EOF)
        throw CArchiveException(CArchiveException::badSchema,
                                "the file changed while it was being read");
    return data;
}

namespace
{
// Folder and last part of a path; the folder is "." for a bare name.
void SplitPath(const std::string& path, std::string& folder, std::string& name)
{
    const size_t slash = path.find_last_of('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

size_t MaxNameIn(const std::string& folder)
{
    const long n = pathconf(folder.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<size_t>(n) : 255;
}

void WriteAll(int fd, const std::vector<uint8_t>& data, int& error)
{
    size_t written = 0;
    while (!error && written < data.size())
    {
        const ssize_t n = write(fd, data.data() + written, data.size() - written);
        if (n < 0)
        {
            if (errno != EINTR)
                error = errno;
            continue;
        }
        written += static_cast<size_t>(n);
    }
}

// Gives the new file the old one's owner, group and mode; returns what
// could not be kept.
std::vector<std::string> KeepOwnership(int fd, const struct stat* old)
{
    std::vector<std::string> notes;
    if (!old)
    {
        (void)fchmod(fd, NewFileMode());
        return notes;
    }
    if ((old->st_uid != geteuid() || old->st_gid != getegid()) &&
        fchown(fd, old->st_uid, old->st_gid) != 0)
    {
        // Without the right to give the file away, the group may still be kept.
        if (old->st_gid != getegid() && fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0)
            notes.push_back("its owner and group could not be kept (" + SystemReason(errno) +
                            "); it now belongs to you");
        else if (old->st_uid != geteuid())
            notes.push_back("its owner could not be kept (" + SystemReason(errno) +
                            "); it now belongs to you");
    }
    // After the owner: a change of owner clears the set-id bits.
    if (fchmod(fd, old->st_mode & 07777) != 0)
        notes.push_back("its permissions could not be kept (" + SystemReason(errno) + ")");
    return notes;
}
} // namespace

std::vector<std::string> WriteFileSafely(const std::string& path, const std::vector<uint8_t>& data)
{
    const std::string target = ResolveTarget(path);
    std::string folder, name;
    SplitPath(target, folder, name);
    const size_t maxName = MaxNameIn(folder);

    // Leftovers of a save that was killed before its rename.
    for (const std::string& entry : FolderEntries(folder))
    {
        if (IsLeftoverOf(entry, name, maxName))
            unlink(JoinPath(folder, entry).c_str());
    }

    std::string temp = JoinPath(folder, TempNamePrefix(name, maxName) + "XXXXXX");
    const int fd = mkstemp(temp.data());
    if (fd < 0)
    {
        const int error = errno;
        if ((error == EACCES || error == EPERM || error == EROFS) && access(target.c_str(), W_OK) == 0)
            throw CFolderNotWritable(path, "cannot write: the folder " + folder +
                                               " does not let a new file be made in it (" +
                                               SystemReason(error) +
                                               "), though the file itself may be written; it can "
                                               "be written in place instead, after a backup");
        throw CFileException(path, "cannot write: " + SystemReason(error));
    }

    struct stat info;
    const bool existed = stat(target.c_str(), &info) == 0;
    std::vector<std::string> notes = KeepOwnership(fd, existed ? &info : nullptr);
    int error = 0;
    WriteAll(fd, data, error);
    if (!error && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && !error)
        error = errno;
    if (!error && std::rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error)
    {
        unlink(temp.c_str());
        throw CFileException(path, "cannot write: " + SystemReason(error));
    }
    return notes;
}

void WriteFileInPlace(const std::string& path, const std::vector<uint8_t>& data)
{
    const std::string target = ResolveTarget(path);
    const int fd = open(target.c_str(), O_WRONLY);
    if (fd < 0)
        throw CFileException(path, "cannot write: " + SystemReason(errno));
    int error = 0;
    WriteAll(fd, data, error);
    if (!error && ftruncate(fd, static_cast<off_t>(data.size())) != 0)
        error = errno;
    if (!error && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && !error)
        error = errno;
    if (error)
        throw CFileException(path, "cannot write in place: " + SystemReason(error) +
                                       "; the file may be incomplete, its backup holds the old content");
}
