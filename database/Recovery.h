// Recovery files: the unsaved state of an open document, kept in the
// user's data folder while the editor runs, so that a crash loses at most
// the last half minute of work. A file belongs to the process whose id is
// in its name and is offered again only once that process is gone.
#pragma once

#include "database/HeaderData.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class CChannelDatabase;

// What the document snapshots on its own thread: cheap to make.
struct CRecoveryState
{
    // The document's file (UTF-8); empty for a document never saved.
    std::string path;
    // The name shown for a document never saved.
    std::string title;
    std::time_t time = 0;
    CHeaderData header;
    // The tables as BuildBody gives them, uncompressed.
    std::vector<uint8_t> body;
};

// What a recovery file gives back.
struct CRecoveredFile
{
    std::string path;
    std::string title;
    std::time_t time = 0;
    // A whole channel database file image, checked.
    std::vector<uint8_t> image;
};

// The document's part on its own thread: copies the tables as they would
// be saved (no compression).
CRecoveryState RecoverySnapshot(const CChannelDatabase& db, std::string path, std::string title,
                                std::time_t time = std::time(nullptr));
// The file's bytes: a magic, the version, the time, the path, the title,
// the compressed tables and a checksum over all of it. The slow part
// (compression); runs on a worker thread. Throws CArchiveException.
std::vector<uint8_t> PackRecovery(const CRecoveryState& state);
// Throws CArchiveException (cause 7) with the reason when the bytes are
// damaged, cut short or of another version.
CRecoveredFile UnpackRecovery(const uint8_t* data, size_t size);
// Reads and unpacks a recovery file. Throws CFileException or
// CArchiveException.
CRecoveredFile ReadRecovery(const std::string& file);

class CRecoveryFolder
{
public:
    // The folder "recovery" in the user's data folder.
    CRecoveryFolder();
    explicit CRecoveryFolder(std::string folder) : folder(std::move(folder)) {}

    const std::string& Folder() const { return folder; }
    // A file name of this process's own for one more document; nothing is
    // made yet.
    std::string NewFile() const;
    // Writes `packed` to `file` through the safe write (a crash mid-write
    // leaves the previous file or none), making the folder first. Throws
    // CFileException.
    void Write(const std::string& file, const std::vector<uint8_t>& packed) const;
    // The recovery files whose process is no longer running, by name.
    std::vector<std::string> Left() const;

private:
    std::string folder;
};
