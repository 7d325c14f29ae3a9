// A save the user can trust: the previous content goes to the backup
// folder, the file is written safely, then read back with the loader and
// compared with what was meant.
#pragma once

#include "database/ChangeReport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CChannelDatabase;

struct CSaveOptions
{
    // Backups kept per file; 0 keeps none.
    int keepBackups = 20;
    // Empty: the user's backup folder.
    std::string backupFolder;
    // Overwrite the file where it is (for a folder that refuses new files);
    // a backup is kept first, whatever keepBackups says.
    bool inPlace = false;
    // Compare with the file on disk before it is replaced.
    bool report = false;
};

struct CSaveResult
{
    // What went wrong without stopping the save: no backup, owner not kept.
    std::vector<std::string> warnings;
    std::string backupPath;
    bool replacedFile = false;
    // Filled when asked for and the old file was a channel database.
    bool hasReport = false;
    CChangeReport report;
};

// Saves `db` to `path`. Throws CArchiveException when the tables cannot be
// stored, CFileException (CFolderNotWritable) when the file cannot be
// written, and CVerifyException when what was written does not read back
// as meant; the old file is then put back.
CSaveResult SaveDatabaseFile(const std::string& path, CChannelDatabase& db, const CSaveOptions& options);
// The same for a ready file image whose body is `body`.
CSaveResult SaveFileImage(const std::string& path, const std::vector<uint8_t>& image,
                          const std::vector<uint8_t>& body, const CSaveOptions& options,
                          const CChannelDatabase* meant = nullptr);

// Loads `written` with the loader and compares its tables (or its stored
// body) and its bytes with what was meant. Throws CVerifyException.
void VerifyImage(const std::vector<uint8_t>& written, const std::vector<uint8_t>& image,
                 const std::vector<uint8_t>& body);

// Called between the write and the read-back; lets tests damage the file.
void SetAfterWriteHookForTests(std::function<void(const std::string& path)> hook);
