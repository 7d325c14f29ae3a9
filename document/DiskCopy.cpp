// What the file of a document looked like when it was read or written last.
#include "document/DiskCopy.h"

#include "database/ArchiveError.h"
#include "database/DatabaseFile.h"
#include "database/SafeFile.h"

namespace
{
// FNV-1a: enough to tell a rewritten file from a merely touched one.
uint64_t HashOf(const std::vector<uint8_t>& bytes)
{
    uint64_t h = 14695981039346656037ull;
    for (const uint8_t b : bytes)
    {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}
} // namespace

void CDiskCopy::Remember(const std::string& file, const std::vector<uint8_t>& content)
{
    known = true;
    path = file;
    stamp = FileStampOf(file);
    hash = HashOf(content);
}

bool CDiskCopy::ChangedOnDisk(const std::string& file) const
{
    if (!known || file != path)
        return false;
    const CFileStamp now = FileStampOf(file);
    if (now == stamp)
        return false;
    // A file gone loses nothing when it is saved anew.
    if (!now.exists)
        return false;
    try
    {
        return HashOf(ReadWholeFile(file, DatabaseLayout::kMaxFileSize)) != hash;
    }
    catch (const std::exception&)
    {
        // Unreadable now: another program has done something to it.
        return true;
    }
}

void CDiskCopy::Accept(const std::string& file)
{
    try
    {
        Remember(file, ReadWholeFile(file, DatabaseLayout::kMaxFileSize));
    }
    catch (const std::exception&)
    {
        Forget();
    }
}
