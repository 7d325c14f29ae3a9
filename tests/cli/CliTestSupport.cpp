// Helpers for the command-line tool's tests.
#include "CliTestSupport.h"

#include "cli/CliCommands.h"
#include "tests/support/ScratchFolder.h"
#include "resources/BuiltinDatabase.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace
{
// Byte offsets of the receiver's body.
constexpr size_t kSatelliteRecords = 36;
// Within each table the records have a fixed size, as the builder's methods below use: satellites
// 36 bytes, transponders 12, networks 64 and services 76.
constexpr size_t kTransponderRecords = 9228;
constexpr size_t kNetworkRecords = 58432;
constexpr size_t kServiceRecords = 74828;

// Little-endian, low byte first: 0x10C0 is stored as C0 then 10. at() throws std::out_of_range
// past the end, for example for a slot beyond a body cut by KeepServiceSlots.
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v)
{
    b.at(at) = static_cast<uint8_t>(v);
    b.at(at + 1) = static_cast<uint8_t>(v >> 8);
}

// Byte i holds bits 8i to 8i+7, so the lowest byte comes first, as in Put16.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.at(at + static_cast<size_t>(i)) = static_cast<uint8_t>(v >> (8 * i));
}

void PutText(std::vector<uint8_t>& b, size_t at, const std::string& text, size_t field)
{
    if (text.size() > field)
        throw std::logic_error("test text longer than its field");
    // Copies only the text's bytes, with no terminator; the rest of the field keeps its bytes,
    // which are zero in a fresh builder, and a text exactly as long as the field fills it
    // completely.
    std::memcpy(&b.at(at), text.data(), text.size());
}
} // namespace

// Runs the tool in-process, with string streams standing for standard output and standard error,
// and keeps the exit code and both texts.
CCliRun RunCliCaptured(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    CCliRun run;
    run.code = RunCli(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline splits on '\n': "a\nb\n" gives {"a", "b"}, so a trailing newline adds no empty line,
    // while a last line without one still counts.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

CScratchFolder::CScratchFolder()
{
    root = MakeScratchFolder("quellorin-cli");
}

CScratchFolder::~CScratchFolder()
{
    // The error_code form keeps the destructor from throwing when the folder cannot be removed.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::u8path(root), ignored);
}

bool FileExists(const std::string& path)
{
    std::error_code ignored;
    // Errors such as a folder that cannot be read count as not existing.
    return std::filesystem::exists(std::filesystem::u8path(path), ignored);
}

std::vector<uint8_t> ReadBytes(const std::string& path)
{
    // u8path reads the string as UTF-8, so names beyond ASCII open as the same file they name
    // elsewhere in these tests.
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    // Reads the whole file unformatted; the braces give the end-of-stream iterator.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
    // trunc replaces any earlier content; a failed open also leaves the stream failed, so the
    // single check below covers opening and writing.
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> BuiltinImage()
{
    return std::vector<uint8_t>(BuiltinDatabaseData(),
                                BuiltinDatabaseData() + BuiltinDatabaseSize());
}

uint32_t Le32(const std::vector<uint8_t>& bytes, size_t offset)
{
    return static_cast<uint32_t>(bytes.at(offset)) |
           (static_cast<uint32_t>(bytes.at(offset + 1)) << 8) |
           (static_cast<uint32_t>(bytes.at(offset + 2)) << 16) |
           (static_cast<uint32_t>(bytes.at(offset + 3)) << 24);
}

std::vector<uint8_t> UnpackImage(const std::vector<uint8_t>& image)
{
    // The header's word at offset 8 is the unpacked size and sizes the buffer; uncompress fails if
    // the stream unpacks to more, and the resize keeps what it actually produced.
    std::vector<uint8_t> body(Le32(image, 8));
    uLongf size = static_cast<uLongf>(body.size());
    // The zlib stream starts after the 16-byte header and runs to the end of the image.
    if (uncompress(body.data(), &size, image.data() + 16, static_cast<uLong>(image.size() - 16)) !=
        Z_OK)
        throw std::runtime_error("the image does not unpack");
    body.resize(size);
    return body;
}

std::vector<uint8_t> PackImage(const std::vector<uint8_t>& body, uint32_t formatWord)
{
    // Room for the 16-byte header plus zlib's worst case, so compress2 cannot run out of space
    // even for bytes that do not compress.
    std::vector<uint8_t> image(16 + compressBound(static_cast<uLong>(body.size())));
    uLongf packed = static_cast<uLongf>(image.size() - 16);
    if (compress2(image.data() + 16, &packed, body.data(), static_cast<uLong>(body.size()), 6) !=
        Z_OK)
        throw std::runtime_error("the body does not pack");
    image.resize(16 + packed);
    // Header words: the format word, the packed length, the body length, then the Adler-32 of the
    // packed stream.
    Put32(image, 0, formatWord);
    Put32(image, 4, static_cast<uint32_t>(packed));
    Put32(image, 8, static_cast<uint32_t>(body.size()));
    Put32(image, 12,
          static_cast<uint32_t>(
              adler32(adler32(0L, Z_NULL, 0), image.data() + 16, static_cast<uInt>(packed))));
    return image;
}

// Every byte starts at zero, so any field the tests do not poke reads as zero.
CBodyBuilder::CBodyBuilder() : body(kFullSize, 0) {}

void CBodyBuilder::Satellite(int slot, uint16_t position, const std::string& name)
{
    // Slot 2 starts at 36 + 2 * 36 = 108: its position takes bytes 0 and 1, its name bytes 2 to
    // 35.
    const size_t at = kSatelliteRecords + 36 * static_cast<size_t>(slot);
    Put16(body, at, position);
    PutText(body, at + 2, name, 34);
}

void CBodyBuilder::Transponder(int slot, uint16_t satPosition, uint16_t frequency,
                               uint16_t symbolRate, bool vertical, uint16_t originNetworkId,
                               uint16_t transportStreamId)
{
    const size_t at = kTransponderRecords + 12 * static_cast<size_t>(slot);
    Put16(body, at, satPosition);
    Put16(body, at + 2, frequency);
    Put16(body, at + 4, symbolRate);
    // Byte 6 is left as it is; byte 7 is 1 for vertical and 0 otherwise.
    body.at(at + 7) = vertical ? 1 : 0;
    Put16(body, at + 8, originNetworkId);
    Put16(body, at + 10, transportStreamId);
}

void CBodyBuilder::Network(int slot, const std::string& stored)
{
    // A network record is its stored text alone: slot 5 starts at 58432 + 5 * 64 = 58752.
    PutText(body, kNetworkRecords + 64 * static_cast<size_t>(slot), stored, 64);
}

void CBodyBuilder::Service(int slot, const CServiceBytes& s)
{
    const size_t at = kServiceRecords + 76 * static_cast<size_t>(slot);
    Put16(body, at, s.transponderRef);
    Put16(body, at + 2, s.serviceId);
    body.at(at + 5) = s.caFlags;
    body.at(at + 9) = s.networkRef;
    body.at(at + 10) = s.favourites;
    body.at(at + 11) = s.markFlags;
    // The name takes bytes 12 to 71; bytes 4, 6, 7 and 8 and the rest of the 76-byte record are
    // left untouched.
    PutText(body, at + 12, s.name, 60);
}

void CBodyBuilder::KeepServiceSlots(int count)
{
    // After the cut the last slot is count - 1; writing a later slot then throws.
    body.resize(kServiceRecords + 76 * static_cast<size_t>(count));
}

std::vector<std::vector<std::string>> SplitTsv(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
    {
        // Starting with one empty field makes a line without tabs one field and "a\t" the two
        // fields "a" and "".
        std::vector<std::string> fields(1);
        for (const char c : line)
        {
            if (c == '\t')
                fields.emplace_back();
            else
                fields.back() += c;
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

CBodyBuilder MixedDatabase()
{
    CBodyBuilder b;
    b.Satellite(0, 0x10C0, "Astra 1");
    // West bit without tenths: an empty slot, name or not.
    b.Satellite(1, 0x0800, "West only");
    b.Satellite(2, 0x1916, "Far West");
    // Same identity as slot 0 (bits 10, 12 and 14 are not read): never found.
    b.Satellite(3, 0x54C0, "Astra copy");
    b.Satellite(4, 0x0400, "Bit 10 only");

    b.Transponder(0, 0x10C0, 11362, 22000, false, 1, 1011);
    b.Transponder(1, 0x44C0, 12188, 27500, true);
    b.Transponder(2, 0x0800, 10714, 22000, false);
    // 10.0 degrees east: no satellite there.
    b.Transponder(3, 0x1064, 11000, 22000, false);
    b.Transponder(4, 0x1916, 12000, 27500, true);

    b.Network(0, "ARD");
    // All 64 bytes of this slot are 0xFF.
    b.Network(1, std::string(64, '\xFF'));
    b.Network(5, "Long provider name beyond fifteen");
    // The byte 0xFC on its own is not valid UTF-8.
    b.Network(6, "M\xFCnchen");

    CServiceBytes s;
    // Fields in order: transponder reference, service id, CA flags, network reference, favourites,
    // mark flags, name.
    s = {0x4001, 28006, 0x02, 1, 0x0A, 0x01, "Das Erste"};
    b.Service(0, s);
    // Service id 0: an empty slot, whatever else it holds.
    s = {0x0000, 0, 0x02, 0, 0x00, 0x00, "ghost"};
    b.Service(1, s);
    // The name holds a tab, a backslash, a line feed and a carriage return, all of which a dump
    // must escape.
    s = {0x4004, 42, 0x00, 2, 0xF0, 0x00, "Tab\there \\ new\nline\r"};
    b.Service(2, s);
    s = {0x0000, 7, 0x00, 0, 0x00, 0x00, "  spaced  "};
    b.Service(3, s);
    s = {0x4FFF, 9, 0x00, 7, 0x00, 0x00, ""};
    b.Service(5, s);
    s = {0x4002, 10, 0x00, 0, 0x00, 0x00, ""};
    b.Service(6, s);
    s = {0x8005, 100, 0x02, 0, 0x00, 0x00, "Radio"};
    // kTvSlots is the first slot after the TV list, numbered 1 again by the loader.
    b.Service(CBodyBuilder::kTvSlots, s);
    s = {0x0000, 101, 0x00, 0, 0x00, 0x00, ""};
    b.Service(CBodyBuilder::kTvSlots + 3, s);
    return b;
}
