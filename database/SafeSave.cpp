// Backup, safe write and read-back check of one save.
#include "database/SafeSave.h"

#include "database/ArchiveError.h"
#include "database/Backups.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/SafeFile.h"
#include "database/UserFolders.h"

#include <algorithm>
#include <cstring>

namespace
{
std::function<void(const std::string&)>& AfterWriteHook()
{
    static std::function<void(const std::string&)> hook;
    return hook;
}

CBackupFolder BackupFolderOf(const CSaveOptions& options)
{
    return options.backupFolder.empty() ? CBackupFolder() : CBackupFolder(options.backupFolder);
}
} // namespace

void SetAfterWriteHookForTests(std::function<void(const std::string& path)> hook)
{
    AfterWriteHook() = std::move(hook);
}

void VerifyImage(const std::vector<uint8_t>& written, const std::vector<uint8_t>& image,
                 const std::vector<uint8_t>& body)
{
    CChannelDatabase back;
    try
    {
        LoadDatabase(written.data(), written.size(), back);
    }
    catch (const CArchiveException& e)
    {
        throw CVerifyException(std::string("the file read back does not load: ") + e.what());
    }
    // `body` is the tables as the loader gives them or the body as stored:
    // the loader numbers the channels anew, and the editor may save other
    // numbers.
    if (BuildBody(back) != body && UnpackBody(written.data(), written.size()) != body)
        throw CVerifyException("the tables read back differ from those meant to be written");
    if (written != image)
        throw CVerifyException("the bytes read back differ from those written");
}

CSaveResult SaveFileImage(const std::string& path, const std::vector<uint8_t>& image,
                          const std::vector<uint8_t>& body, const CSaveOptions& options,
                          const CChannelDatabase* meant)
{
    CSaveResult result;
    std::vector<uint8_t> old;
    bool haveOld = false;
    // Only a regular file has content to keep; a pipe would block the read
    // and the write refuses it anyway.
    if (FileStampOf(path).regular)
    {
        try
        {
            old = ReadWholeFile(path, DatabaseLayout::kMaxFileSize);
            haveOld = true;
        }
        catch (const CArchiveException& e)
        {
            result.warnings.push_back(std::string("the previous file was not kept: ") + e.what());
        }
        catch (const CFileException&)
        {
            // A special file or one we may not read: the write says why.
            if (options.inPlace)
                throw;
        }
    }
    result.replacedFile = haveOld;

    if (haveOld && (options.keepBackups > 0 || options.inPlace))
    {
        try
        {
            result.backupPath = BackupFolderOf(options).Keep(path, old, std::max(options.keepBackups, 1));
        }
        catch (const CFileException& e)
        {
            if (options.inPlace)
                throw CFileException(path, "not written in place: no backup could be kept (" + e.path + ": " +
                                               e.what() + ")");
            result.warnings.push_back("no backup was kept (" + e.path + ": " + e.what() + ")");
        }
    }
    if (haveOld && options.report && meant)
    {
        try
        {
            CChannelDatabase before;
            LoadDatabase(old.data(), old.size(), before);
            result.report = CompareDatabases(before, *meant);
            result.hasReport = true;
        }
        catch (const CArchiveException&)
        {
            // The file on disk is no channel database: nothing to compare.
        }
    }

    if (options.inPlace)
        WriteFileInPlace(path, image);
    else
        result.warnings = [&] {
            std::vector<std::string> notes = WriteFileSafely(path, image);
            notes.insert(notes.begin(), result.warnings.begin(), result.warnings.end());
            return notes;
        }();
    if (AfterWriteHook())
        AfterWriteHook()(path);

    try
    {
        VerifyImage(ReadWholeFile(path, DatabaseLayout::kMaxFileSize), image, body);
    }
    catch (const std::runtime_error& e)
    {
        std::string what = e.what();
        // The file on disk is not the one meant: the old one goes back.
        try
        {
            if (haveOld)
            {
                options.inPlace ? WriteFileInPlace(path, old) : (void)WriteFileSafely(path, old);
                what += "; the previous file was put back";
            }
            else
            {
                RemoveFile(path);
                what += "; the file was removed";
            }
        }
        catch (const CFileException& again)
        {
            what += std::string("; the previous file could not be put back (") + again.what() + ")" +
                    (result.backupPath.empty() ? "" : ", its backup is " + result.backupPath);
        }
        throw CVerifyException("the save did not verify: " + what);
    }
    return result;
}

CSaveResult SaveDatabaseFile(const std::string& path, CChannelDatabase& db, const CSaveOptions& options)
{
    std::vector<uint8_t> body;
    const std::vector<uint8_t> image = StoreDatabase(db, &body);
    return SaveFileImage(path, image, body, options, &db);
}
