// The earlier versions of saved files, one per save, in a per-user folder.
// A backup is named after the file's name, the time of the save and a short
// hash of the file's full path, so files of one name in different folders
// keep separate histories.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

struct CBackup
{
    std::string path;
    // When the save that replaced this content ran (UTC seconds).
    std::time_t time = 0;
};

class CBackupFolder
{
public:
    static constexpr int kDefaultKeep = 20;

    // The folder "backups" in the user's data folder.
    CBackupFolder();
    explicit CBackupFolder(std::string folder) : folder(std::move(folder)) {}

    const std::string& Folder() const { return folder; }
    // Keeps `content` as the newest backup of `file` and removes the oldest
    // beyond `keep`. Returns the backup's path. Throws CFileException.
    std::string Keep(const std::string& file, const std::vector<uint8_t>& content, int keep,
                     std::time_t now = std::time(nullptr)) const;
    // The backups of `file`, newest first.
    std::vector<CBackup> List(const std::string& file) const;

private:
    std::string folder;
};

// "YYYY-MM-DD HH:MM:SS" in local time.
std::string LocalTimeText(std::time_t time);
