// The backup folder: naming, listing and pruning of backups.
#include "database/Backups.h"

#include "database/SafeFile.h"
#include "database/UserFolders.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Room for the time, the hash and the ending within 255 bytes.
constexpr size_t kNameRoom = 180;

// Each byte of the absolute path is xored into the hash, which is then multiplied by a fixed
// constant, wrapping at 32 bits. The result, printed as 8 lower-case hex digits, tells apart
// backups of files with the same name in different folders.
std::string PathHash(const std::string& absolute)
{
    uint32_t hash = 2166136261u;
    for (const char c : absolute)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    char text[9];
    std::snprintf(text, sizeof text, "%08x", hash);
    return text;
}

// A name longer than 180 bytes is cut at 180 and then moved back over UTF-8 continuation bytes
// (10xxxxxx), so no character is split.
std::string LastPart(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > kNameRoom)
    {
        size_t end = kNameRoom;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            --end;
        name.resize(end);
    }
    return name;
}

// "NAME~YYYYMMDD-HHMMSS[-n]~HASH.bak": the part between the tildes sorts
// by time; -n tells saves within one second apart.
std::string Stem(const std::string& file)
{
    return LastPart(file) + "~";
}

std::string Ending(const std::string& file)
{
    return "~" + PathHash(AbsolutePath(file)) + ".bak";
}

// Accepts the 15 characters "YYYYMMDD-HHMMSS", optionally followed by "-" and a sequence number.
// Anything else after the 15th character returns false, and List then skips that entry.
bool ParseTime(const std::string& text, std::time_t& time, int& sequence)
{
    int y, mo, d, h, mi, s;
    sequence = 0;
    if (text.size() < 15 || std::sscanf(text.c_str(), "%4d%2d%2d-%2d%2d%2d", &y, &mo, &d, &h, &mi, &s) != 6)
        return false;
    if (text.size() > 15 && (text[15] != '-' || std::sscanf(text.c_str() + 16, "%d", &sequence) != 1))
        return false;
    // Days from the civil date (UTC), so that no time zone enters.
    const int yy = mo <= 2 ? y - 1 : y;
    const int era = (yy >= 0 ? yy : yy - 399) / 400;
    const int yoe = yy - era * 400;
    const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // doy counts days from 1 March, so a leap day falls at the end of its year; 146097 days make
    // up each 400-year era.
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = static_cast<long long>(era) * 146097 + doe - 719468;
    time = static_cast<std::time_t>(days * 86400 + h * 3600 + mi * 60 + s);
    return true;
}

std::string TimePart(std::time_t time)
{
    // The civil date of a day count (UTC), the inverse of ParseTime's.
    const long long t = static_cast<long long>(time);
    // Days are rounded toward minus infinity, so secs stays within 0..86399 for times before zero
    // too. For example, t = 90061 gives days 1 and secs 3661, printed as 010101.
    long long days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    const long long secs = t - days * 86400;
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld%02lld%02lld-%02lld%02lld%02lld", y, m, d, secs / 3600,
                  secs / 60 % 60, secs % 60);
    return text;
}

// Pairs a backup with its sequence number for sorting only; the sequence is dropped from the
// returned list.
struct CEntry
{
    CBackup backup;
    int sequence = 0;
};
} // namespace

CBackupFolder::CBackupFolder() : folder(JoinPath(UserDataFolder(), "backups"))
{
}

std::vector<CBackup> CBackupFolder::List(const std::string& file) const
{
    const std::string stem = Stem(file);
    const std::string ending = Ending(file);
    std::vector<CEntry> found;
    for (const std::string& name : FolderEntries(folder))
    {
        // A name counts only when it starts with this file's stem, ends with its ending, and has
        // something between them.
        if (name.size() <= stem.size() + ending.size() || name.compare(0, stem.size(), stem) != 0 ||
            name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        CEntry e;
        const std::string middle = name.substr(stem.size(), name.size() - stem.size() - ending.size());
        if (!ParseTime(middle, e.backup.time, e.sequence))
            continue;
        e.backup.path = JoinPath(folder, name);
        found.push_back(e);
    }
    // Sorts newest first; backups from the same second are ordered by higher sequence first.
    std::sort(found.begin(), found.end(), [](const CEntry& a, const CEntry& b) {
        return a.backup.time != b.backup.time ? a.backup.time > b.backup.time : a.sequence > b.sequence;
    });
    std::vector<CBackup> list;
    for (const CEntry& e : found)
        list.push_back(e.backup);
    return list;
}

std::string CBackupFolder::Keep(const std::string& file, const std::vector<uint8_t>& content, int keep,
                                std::time_t now) const
{
    MakeFolders(folder);
    // The earlier backups are listed before the new one is written, so the new backup is never
    // among those pruned.
    const std::vector<CBackup> earlier = List(file);
    std::string path;
    // Takes the first free name: the plain time, then -1, -2 and so on for saves within the same
    // second.
    for (int sequence = 0;; ++sequence)
    {
        const std::string middle = TimePart(now) + (sequence ? "-" + std::to_string(sequence) : "");
        path = JoinPath(folder, Stem(file) + middle + Ending(file));
        if (!FileStampOf(path).exists)
            break;
    }
    WriteFileSafely(path, content);
    // The new backup counts toward `keep`. With keep 3 and five earlier backups, earlier[2..4] are
    // removed, leaving two plus the new one; a keep of 0 or less removes every earlier backup.
    for (size_t i = keep > 0 ? static_cast<size_t>(keep - 1) : 0; i < earlier.size(); ++i)
        RemoveFile(earlier[i].path);
    return path;
}

std::string LocalTimeText(std::time_t time)
{
    // The text stays empty when localtime fails.
    char text[32] = "";
    if (const std::tm* local = std::localtime(&time))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
    return text;
}
