// Helpers for the command-line tool's tests: running commands in-process,
// a scratch folder per test, and channel database images written byte by
// byte from the receiver's layout (not through the core's record classes,
// so the tool is checked against the format rather than against itself).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CCliRun
{
    int code = -1;
    std::string out;
    std::string err;
};

CCliRun RunCliCaptured(const std::vector<std::string>& args);
// The lines of a command's output.
std::vector<std::string> Lines(const std::string& text);

// A fresh folder under the system's temporary folder, removed afterwards.
class CScratchFolder
{
  public:
    CScratchFolder();
    ~CScratchFolder();
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const std::string& path() const { return root; }
    std::string File(const std::string& name) const { return root + "/" + name; }

  private:
    std::string root;
};

bool FileExists(const std::string& path);
std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> BuiltinImage();

uint32_t Le32(const std::vector<uint8_t>& bytes, size_t offset);

// The body of a file image, decompressed with zlib directly.
std::vector<uint8_t> UnpackImage(const std::vector<uint8_t>& image);
// A file image of `body`: header, then the zlib stream at level 6.
std::vector<uint8_t> PackImage(const std::vector<uint8_t>& body, uint32_t formatWord = 0x20100100);

struct CServiceBytes
{
    uint16_t transponderRef = 0;
    uint16_t serviceId = 0;
    uint8_t caFlags = 0;
    uint8_t networkRef = 0;
    uint8_t favourites = 0;
    uint8_t markFlags = 0;
    std::string name;
};

// A zeroed body of the receiver's full layout with records poked into
// their slots at the offsets the receiver uses.
class CBodyBuilder
{
  public:
    static constexpr size_t kFullSize = 1214752;
    static constexpr int kTvSlots = 10000;

    CBodyBuilder();
    void Satellite(int slot, uint16_t position, const std::string& name);
    void Transponder(int slot, uint16_t satPosition, uint16_t frequency, uint16_t symbolRate,
                     bool vertical, uint16_t originNetworkId = 0, uint16_t transportStreamId = 0);
    void Network(int slot, const std::string& stored);
    void Service(int slot, const CServiceBytes& service);
    // Cuts the body after `count` service slots (a short file).
    void KeepServiceSlots(int count);

    std::vector<uint8_t> body;
};

// Rows of tab-separated text split into their (still escaped) fields.
std::vector<std::vector<std::string>> SplitTsv(const std::string& text);

// A small database with one slot of each awkward kind: positions that only
// differ in the bits nobody reads, names with tabs and line breaks, erased
// network slots, references to nothing. Its expected dump rows are written
// out in the tests that use it.
CBodyBuilder MixedDatabase();
