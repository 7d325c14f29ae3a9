// The recovery file format and the recovery folder.
#include "database/Recovery.h"

#include "database/ArchiveError.h"
#include "database/ByteOrder.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/Processes.h"
#include "database/SafeFile.h"
#include "database/UserFolders.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace
{
const char kMagic[8] = {'Q', '9', '7', '5', '0', 'R', 'C', 'V'};
constexpr uint32_t kVersion = 1;
const char kPrefix[] = "recovery-";
const char kEnding[] = ".q9750r";
// No recovery file is larger than a database file and its names.
constexpr size_t kMaxRecoverySize = DatabaseLayout::kMaxFileSize + (1u << 20);

[[noreturn]] void Refuse(const std::string& reason)
{
    // Every format problem in this file becomes a CArchiveException with the badSchema cause and a
    // readable reason.
    throw CArchiveException(CArchiveException::badSchema, reason);
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t bytes[4];
    PutLe32(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

void PutText(std::vector<uint8_t>& out, const std::string& text)
{
    Put32(out, static_cast<uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

uint32_t Checksum(const uint8_t* data, size_t size)
{
    // Adler-32 started from zlib's initial value, over the bytes given.
    return static_cast<uint32_t>(adler32(adler32(0L, Z_NULL, 0), data, static_cast<uInt>(size)));
}

class CReader
{
public:
    CReader(const uint8_t* data, size_t size) : data(data), size(size) {}

    const uint8_t* Take(size_t n)
    {
        // Comparing the remaining count with n, rather than at + n with size, cannot overflow,
        // because `at` never exceeds `size`.
        if (size - at < n)
            Refuse("the recovery file is cut short");
        const uint8_t* p = data + at;
        at += n;
        return p;
    }
    uint32_t Take32() { return GetLe32(Take(4)); }
    std::string TakeText()
    {
        // A length prefix larger than the rest of the data is refused by Take before any string is
        // built.
        const uint32_t n = Take32();
        const uint8_t* p = Take(n);
        return std::string(reinterpret_cast<const char*>(p), n);
    }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

// "recovery-PID-STARTED-N.q9750r"; the pid, or 0 for another name.
uint32_t PidOf(const std::string& name)
{
    const size_t prefix = sizeof kPrefix - 1, ending = sizeof kEnding - 1;
    // The name must be longer than prefix and ending together and carry both, so
    // "recovery-.q9750r" and unrelated files give 0.
    if (name.size() <= prefix + ending || name.compare(0, prefix, kPrefix) != 0 ||
        name.compare(name.size() - ending, ending, kEnding) != 0)
        return 0;
    unsigned long pid = 0;
    // The digits right after the prefix are the pid; a name such as "recovery-abc-..." fails the
    // scan. A pid written as 0 cannot be told from a foreign name.
    if (std::sscanf(name.c_str() + prefix, "%lu-", &pid) != 1)
        return 0;
    return static_cast<uint32_t>(pid);
}
} // namespace

CRecoveryState RecoverySnapshot(const CChannelDatabase& db, std::string path, std::string title, std::time_t time)
{
    CRecoveryState state;
    state.path = std::move(path);
    state.title = std::move(title);
    state.time = time;
    state.header = db.header;
    state.body = BuildBody(db);
    return state;
}

std::vector<uint8_t> PackRecovery(const CRecoveryState& state)
{
    // A local copy is handed to PackBody, so whatever it does with the header leaves `state`
    // unchanged.
    CHeaderData header = state.header;
    const std::vector<uint8_t> image = PackBody(header, state.body);
    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    // The 64 spare bytes cover the fixed fields: magic, version, two time words, three length
    // words and the checksum.
    out.reserve(image.size() + state.path.size() + state.title.size() + 64);
    Put32(out, kVersion);
    // The time goes through int64 so that a negative time keeps its sign in the high word; low
    // word first, then high.
    const uint64_t time = static_cast<uint64_t>(static_cast<int64_t>(state.time));
    Put32(out, static_cast<uint32_t>(time));
    Put32(out, static_cast<uint32_t>(time >> 32));
    PutText(out, state.path);
    PutText(out, state.title);
    Put32(out, static_cast<uint32_t>(image.size()));
    out.insert(out.end(), image.begin(), image.end());
    // The checksum covers every byte before it, magic included.
    Put32(out, Checksum(out.data(), out.size()));
    return out;
}

CRecoveredFile UnpackRecovery(const uint8_t* data, size_t size)
{
    // At least the magic and version must be there before anything is read.
    if (size < sizeof kMagic + 4 || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        Refuse("this is not a recovery file of this editor");
    CReader in(data, size);
    in.Take(sizeof kMagic);
    const uint32_t version = in.Take32();
    // The version is checked before the checksum, so a file of another format gets the version
    // message instead of a damage message.
    if (version != kVersion)
        Refuse("the recovery file was written by another version of the editor (format " +
               std::to_string(version) + ")");
    // The last four bytes hold the Adler-32 of all bytes before them, matching PackRecovery.
    if (size < sizeof kMagic + 8 || GetLe32(data + size - 4) != Checksum(data, size - 4))
        Refuse("the recovery file is damaged (its checksum does not match)");
    CRecoveredFile file;
    const uint64_t low = in.Take32();
    const uint64_t high = in.Take32();
    file.time = static_cast<std::time_t>(static_cast<int64_t>(low | (high << 32)));
    file.path = in.TakeText();
    file.title = in.TakeText();
    const uint32_t imageSize = in.Take32();
    const uint8_t* image = in.Take(imageSize);
    file.image.assign(image, image + imageSize);
    // The tables themselves must unpack, or the file is of no use.
    UnpackBody(file.image.data(), file.image.size());
    return file;
}

CRecoveredFile ReadRecovery(const std::string& file)
{
    const std::vector<uint8_t> bytes = ReadWholeFile(file, kMaxRecoverySize);
    return UnpackRecovery(bytes.data(), bytes.size());
}

CRecoveryFolder::CRecoveryFolder() : folder(JoinPath(UserDataFolder(), "recovery"))
{
}

std::string CRecoveryFolder::NewFile() const
{
    // The start time keeps a later process of a reused id off the files a
    // crashed one left.
    static const long long started = static_cast<long long>(std::time(nullptr));
    // Atomic, so two documents asking at once still get different numbers; the loop skips any name
    // already on disk.
    static std::atomic<unsigned> counter{0};
    for (;;)
    {
        char name[96];
        std::snprintf(name, sizeof name, "%s%lu-%lld-%u%s", kPrefix,
                      static_cast<unsigned long>(CurrentProcessId()), started, ++counter, kEnding);
        const std::string path = JoinPath(folder, name);
        if (!FileStampOf(path).exists)
            return path;
    }
}

void CRecoveryFolder::Write(const std::string& file, const std::vector<uint8_t>& packed) const
{
    // Making the folder first lets the first write of a session succeed on a fresh account.
    MakeFolders(folder);
    WriteFileSafely(file, packed);
}

std::vector<std::string> CRecoveryFolder::Left() const
{
    std::vector<std::string> left;
    for (const std::string& name : FolderEntries(folder))
    {
        const uint32_t pid = PidOf(name);
        // Files with no parseable pid are ignored; files of a running process, this one included,
        // stay untouched.
        if (pid != 0 && !ProcessIsRunning(pid))
            left.push_back(JoinPath(folder, name));
    }
    // Plain string order of the full paths, so "recovery-10-..." sorts before "recovery-9-...".
    std::sort(left.begin(), left.end());
    return left;
}
