// Errors of reading and writing channel database files.
#pragma once

#include <stdexcept>
#include <string>

// The archive error of a load or store, with the cause the user is shown.
class CArchiveException : public std::runtime_error
{
public:
    enum Cause
    {
        none = 0,      // the body could not be stored
        badSchema = 7, // not a channel database of this layout, or damaged
    };

    CArchiveException(Cause cause, const std::string& reason)
        : std::runtime_error(reason), cause(cause)
    {
    }

    Cause cause;
};

// A file could not be opened, read or written.
class CFileException : public std::runtime_error
{
public:
    CFileException(const std::string& path, const std::string& reason)
        : std::runtime_error(reason), path(path)
    {
    }

    std::string path;
};

// The folder refuses a new file while the file itself could be written:
// the save can still be made in place, when the user agrees.
class CFolderNotWritable : public CFileException
{
public:
    using CFileException::CFileException;
};

// The file read back after a save is not what was meant to be written.
class CVerifyException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
