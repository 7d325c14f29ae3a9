// Whole-file reads and writes that never leave a half-written file behind:
// the POSIX side, where links are followed and special files refused.
#include "database/SafeFile.h"

#include "database/ArchiveError.h"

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

void WriteFileSafely(const std::string& path, const std::vector<uint8_t>& data)
{
    const std::string target = ResolveTarget(path);
    std::string temp = target + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        throw CFileException(path, "cannot write: " + SystemReason(errno));

    struct stat info;
    const mode_t mode = stat(target.c_str(), &info) == 0 ? (info.st_mode & 07777) : NewFileMode();
    // A mode we cannot set is no reason to fail the save.
    (void)fchmod(fd, mode);
    bool ok = true;
    int error = 0;
    size_t written = 0;
    while (ok && written < data.size())
    {
        const ssize_t n = write(fd, data.data() + written, data.size() - written);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            error = errno;
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    if (ok && fsync(fd) != 0)
    {
        error = errno;
        ok = false;
    }
    if (close(fd) != 0 && ok)
    {
        error = errno;
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0)
    {
        error = errno;
        ok = false;
    }
    if (!ok)
    {
        unlink(temp.c_str());
        throw CFileException(path, "cannot write: " + SystemReason(error ? error : EIO));
    }
}
