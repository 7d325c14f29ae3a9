// The per-user data folder and folder operations on POSIX systems.
#include "database/UserFolders.h"

#include "database/ArchiveError.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// Finds the per-user data folder and wraps the POSIX calls the database code needs for folders and
// files: creating a chain of folders, listing one, removing a file, making a path absolute and
// reading a file's size and modification time. UserDataFolder and AbsolutePath build their results
// with JoinPath. MakeFolders creates each missing parent before its child, so one call can create
// the whole data folder. The other functions report failure by returning an empty list, false, a
// partly resolved path or an unfilled stamp; MakeFolders throws CFileException.
std::string UserDataFolder()
{
    // XDG: a relative XDG_DATA_HOME is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME is used, and when it is, HOME is not consulted.
    if (xdg && xdg[0] == '/')
        return JoinPath(xdg, "Quellorin9750");
    const char* home = std::getenv("HOME");
    std::string base = home && home[0] ? home : "";
    if (base.empty())
    {
        // With HOME unset or empty, the password entry of the real user is tried next; a missing
        // entry or a null pw_dir leaves base empty.
        if (const passwd* user = getpwuid(getuid()))
            base = user->pw_dir ? user->pw_dir : "";
    }
    // As a last resort, so that a folder is always returned, the data goes under
    // /tmp/.local/share.
    if (base.empty())
        base = "/tmp";
    return JoinPath(JoinPath(base, ".local/share"), "Quellorin9750");
}

void MakeFolders(const std::string& folder)
{
    struct stat info;
    if (folder.empty() || stat(folder.c_str(), &info) == 0)
    {
        if (!folder.empty() && !S_ISDIR(info.st_mode))
            throw CFileException(folder, "cannot create the folder: a file of that name is in the way");
        return;
    }
    const size_t slash = folder.find_last_of('/');
    // Parents come first: for a/b/c this creates a, then a/b, then a/b/c. The check slash > 0
    // stops the recursion before it reaches "/" for a path such as /x.
    if (slash != std::string::npos && slash > 0)
        MakeFolders(folder.substr(0, slash));
    // EEXIST is accepted because the folder may appear between the stat above and this call; mode
    // 0700 limits it to its owner.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw CFileException(folder, std::string("cannot create the folder: ") + std::strerror(errno));
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* d = opendir(folder.c_str());
    // A folder that is missing or cannot be read gives an empty list, just as an empty folder
    // does.
    if (!d)
        return names;
    while (const dirent* e = readdir(d))
    {
        const std::string name = e->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(d);
    return names;
}

bool RemoveFile(const std::string& path)
{
    // False on any failure, including a file that is already gone.
    return unlink(path.c_str()) == 0;
}

std::string AbsolutePath(const std::string& path)
{
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved))
        return resolved;
    // A file not made yet: its folder resolved, its name as given.
    const size_t slash = path.find_last_of('/');
    // Example: data/new.db splits into data and new.db, x.db into . and x.db, and /x.db into / and
    // x.db.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (realpath(folder.c_str(), resolved))
        return JoinPath(resolved, name);
    // When neither the path nor its folder resolves, an absolute path is returned as given. A
    // relative one is joined to the working folder, or returned unchanged if getcwd fails.
    if (!path.empty() && path[0] == '/')
        return path;
    char cwd[PATH_MAX];
    return getcwd(cwd, sizeof cwd) ? JoinPath(cwd, path) : path;
}

CFileStamp FileStampOf(const std::string& path)
{
    CFileStamp stamp;
    struct stat info;
    // On a stat failure the stamp is returned as constructed; exists and the other fields are set
    // only below.
    if (stat(path.c_str(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.regular = S_ISREG(info.st_mode);
    stamp.size = static_cast<uint64_t>(info.st_size);
    // Nanoseconds since the epoch: 5 s and 250 ns give 5000000250.
    stamp.modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // An empty folder yields the name alone. A folder that ends in a slash gets no second one, so
    // /tmp/ and a give /tmp/a.
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}
