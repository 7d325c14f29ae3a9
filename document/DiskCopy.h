// What the file of a document looked like when it was read or written
// last, so that a change made behind the editor's back is noticed.
#pragma once

#include "database/UserFolders.h"

#include <cstdint>
#include <string>
#include <vector>

class CDiskCopy
{
  public:
    // `content` is what was read from or written to `path` just now.
    void Remember(const std::string& path, const std::vector<uint8_t>& content);
    void Forget() { known = false; }
    // True when the file at `path` no longer holds what was remembered: a
    // new time or size with other content. A file never remembered (a new
    // document, another name) or gone has not changed.
    bool ChangedOnDisk(const std::string& path) const;
    // Takes the file as it is now as the remembered state (the user chose
    // to keep the open document anyway).
    void Accept(const std::string& path);

  private:
    bool known = false;
    std::string path;
    CFileStamp stamp;
    uint64_t hash = 0;
};
