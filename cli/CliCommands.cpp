// The commands of quellorin9750-cli: argument checks, the commands
// themselves, and the mapping of every failure to one line and an exit code.
#include "cli/CliCommands.h"

#include "cli/DatabaseInfo.h"
#include "cli/DumpTables.h"
#include "cli/ExchangeCommands.h"
#include "cli/TsvText.h"
#include "database/ArchiveError.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/SafeFile.h"
#include "resources/BuiltinDatabase.h"

#include <exception>
#include <new>
#include <optional>

#ifndef QUELLORIN_VERSION
#define QUELLORIN_VERSION "unknown"
#endif

namespace
{
const char kExitCodes[] = "Exit codes:\n"
                          "  0  success\n"
                          "  1  an unexpected internal failure\n"
                          "  2  usage error: unknown command, option or table, or wrong number "
                          "of arguments\n"
                          "  3  the input is damaged or not a channel database\n"
                          "  4  the tables could not be stored as a channel database\n"
                          "  5  a file could not be opened, read or written\n"
                          "  6  validate found faults in the database, one line each\n"
                          "  7  a channel list file (CSV or TSV) cannot be read; the message "
                          "names the line\n"
                          "OUT is replaced only when everything succeeded; a failed command "
                          "leaves it as it was.\n"
                          "OUT may be - for standard output. A link is written through to its "
                          "target; anything else that is not a regular file is refused.\n";

// A failure on its way to the one line on standard error.
struct CCliFailure
{
    int code;
    std::string message;
};

[[noreturn]] void Fail(int code, const std::string& message)
{
    throw CCliFailure{code, message};
}

[[noreturn]] void UsageError(const std::string& message)
{
    Fail(CliExit::usage, message + "; try '" + kCliName + " --help'");
}

// File names go into the message escaped like dump fields, so that a name
// with a line break cannot split the one error line.
// A file name in a message: kept on one line, but with its backslashes as
// they are, since on Windows they separate the folders.
std::string FileLabel(const std::string& path)
{
    std::string label;
    for (const char c : path)
        label += c == '\\' ? std::string(1, c) : EscapeTsvField(std::string(1, c));
    return label;
}

[[noreturn]] void FailArchive(const std::string& path, const CArchiveException& e)
{
    if (e.cause == CArchiveException::badSchema)
        Fail(CliExit::refused,
             FileLabel(path) + ": not a channel database or damaged: " + e.what());
    Fail(CliExit::notStored, FileLabel(path) + ": cannot be stored: " + e.what());
}

[[noreturn]] void FailFile(const CFileException& e)
{
    Fail(CliExit::io, FileLabel(e.path) + ": " + e.what());
}

void ReadDatabase(const std::string& path, CChannelDatabase& db)
{
    try
    {
        const std::vector<uint8_t> file = ReadWholeFile(path, DatabaseLayout::kMaxFileSize);
        LoadDatabase(file.data(), file.size(), db);
    }
    catch (const CArchiveException& e)
    {
        FailArchive(path, e);
    }
    catch (const CFileException& e)
    {
        FailFile(e);
    }
}

void WriteOutput(const std::string& path, const std::vector<uint8_t>& bytes, std::ostream& out)
{
    if (path == "-")
    {
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return;
    }
    try
    {
        WriteFileSafely(path, bytes);
    }
    catch (const CFileException& e)
    {
        FailFile(e);
    }
}

void StoreDatabaseTo(const std::string& path, CChannelDatabase& db, std::ostream& out)
{
    std::vector<uint8_t> bytes;
    try
    {
        bytes = StoreDatabase(db);
    }
    catch (const CArchiveException& e)
    {
        FailArchive(path, e);
    }
    WriteOutput(path, bytes, out);
}

struct CParsedArgs : CCliOptions
{
    bool used = false;
    bool help = false;
};

void RunInfo(const CParsedArgs& a, std::ostream& out)
{
    CChannelDatabase db;
    ReadDatabase(a.operands[0], db);
    WriteDatabaseInfo(db, out);
}

void RunDump(const CParsedArgs& a, std::ostream& out)
{
    // Checked before the file is read: a usage error wins over a bad file.
    const std::optional<DumpTable> table = DumpTableByName(a.operands[1]);
    if (!table)
        UsageError("unknown table '" + a.operands[1] +
                   "' (satellites, transponders, networks or services)");
    CChannelDatabase db;
    ReadDatabase(a.operands[0], db);
    DumpDatabaseTable(db, *table, a.used, out);
}

void RunNew(const CParsedArgs& a, std::ostream& out)
{
    const uint8_t* image = BuiltinDatabaseData();
    WriteOutput(a.operands[0], std::vector<uint8_t>(image, image + BuiltinDatabaseSize()), out);
}

void RunResave(const CParsedArgs& a, std::ostream& out)
{
    CChannelDatabase db;
    ReadDatabase(a.operands[0], db);
    StoreDatabaseTo(a.operands[1], db, out);
}

void RunRemoveUnusedTransponders(const CParsedArgs& a, std::ostream& out)
{
    CChannelDatabase db;
    ReadDatabase(a.operands[0], db);
    db.RemoveUnusedTransponders();
    StoreDatabaseTo(a.operands[1], db, out);
}

struct CCommand
{
    const char* name;
    const char* operands;
    size_t operandCount;
    // The options it takes, separated by blanks; "--name=" takes a value.
    const char* options;
    const char* sentence;
    void (*run)(const CParsedArgs&, std::ostream&);
};

const CCommand kCommands[] = {
    {"info", "FILE", 1, "",
     "Prints the header values and the record counts of a channel database file; its layout "
     "is short when the tables hold fewer slots than the receiver's.",
     RunInfo},
    {"dump", "FILE TABLE [--used]", 2, "--used",
     "Prints every slot of TABLE (satellites, transponders, networks or services) as "
     "tab-separated columns under a line of column names; --used keeps only the used slots.",
     RunDump},
    {"new", "OUT", 1, "", "Writes the built-in default channel database to OUT.", RunNew},
    {"resave", "IN OUT", 2, "",
     "Reads IN and writes its tables to OUT as the editor saves them.", RunResave},
    {"remove-unused-transponders", "IN OUT", 2, "",
     "Reads IN, deletes every transponder that no service refers to, and writes the result to "
     "OUT.",
     RunRemoveUnusedTransponders},
    {"export", "FILE OUT.csv [--tv|--radio] [--tsv]", 2, "--tv --radio --tsv",
     "Writes the channels of FILE as a channel list: CSV (UTF-8 with a byte order mark, a header "
     "row) or, with --tsv, tab-separated; --tv or --radio only that list. OUT may be -.",
     [](const CParsedArgs& a, std::ostream& out) { RunExportCommand(a, out); }},
    {"import", "FILE IN.csv OUT [--dry-run]", 3, "--dry-run",
     "Matches the rows of a channel list to the channels of FILE (by ONID, TSID and SID, then SID "
     "on the transponder, then name), prints what changes (order, names, favourites, unmatched "
     "rows, channels the list does not mention, which follow the matched ones) and writes the "
     "result to OUT; --dry-run only prints.",
     [](const CParsedArgs& a, std::ostream& out) { RunImportCommand(a, out); }},
    {"apply-order", "FILE REFERENCE OUT [--favourites] [--dry-run]", 3, "--favourites --dry-run",
     "Puts the channels of FILE in the order of the database REFERENCE, matched as import does; "
     "--favourites takes its favourite lists over too; --dry-run only prints what changes.",
     [](const CParsedArgs& a, std::ostream& out) { RunApplyOrderCommand(a, out); }},
    {"duplicates", "FILE [--remove OUT]", 1, "--remove=",
     "Lists channels that stand twice (the same SID on the same transponder, or the same name on "
     "the same satellite), a block of lines per group with the kept one marked *; --remove OUT keeps one "
     "of each group (the first in a favourite list, else the first) and writes the result.",
     [](const CParsedArgs& a, std::ostream& out) { RunDuplicatesCommand(a, out); }},
    {"validate", "FILE", 1, "",
     "Checks what the receiver relies on beyond loading: references to used transponders and "
     "satellites, no empty slot inside a list, channel numbers, frequency and symbol rate ranges, "
     "names in UTF-8. Prints one line per finding; exit code 6 when there is one.",
     [](const CParsedArgs& a, std::ostream& out) { RunValidateCommand(a, out); }},
};

// Whether the command takes the option, and whether it takes a value.
bool TakesOption(const CCommand& c, const std::string& option, bool& withValue)
{
    const std::string list = std::string(" ") + c.options + " ";
    withValue = list.find(" " + option + "= ") != std::string::npos;
    return withValue || list.find(" " + option + " ") != std::string::npos;
}

void PrintGeneralHelp(std::ostream& out)
{
    out << "usage: " << kCliName << " COMMAND ARGUMENTS...\n"
        << "Reads, dumps and rewrites channel database files of the Derari 9750 satellite "
           "receiver.\n\nCommands:\n";
    for (const CCommand& c : kCommands)
        out << "  " << c.name << ' ' << c.operands << "\n      " << c.sentence << '\n';
    out << "\nOptions:\n"
        << "  --help     this text; COMMAND --help describes one command\n"
        << "  --version  the program's version\n\n"
        << kExitCodes;
}

void PrintCommandHelp(const CCommand& c, std::ostream& out)
{
    out << "usage: " << kCliName << ' ' << c.name << ' ' << c.operands << '\n'
        << c.sentence << "\n\n"
        << kExitCodes;
}

const CCommand* FindCommand(const std::string& name)
{
    for (const CCommand& c : kCommands)
    {
        if (name == c.name)
            return &c;
    }
    return nullptr;
}

bool LooksLikeOption(const std::string& arg)
{
    return arg.size() > 1 && arg[0] == '-';
}

// Splits the arguments after the command name into operands and options;
// "--" ends the options, for file names that start with a dash.
CParsedArgs ParseCommandArgs(const CCommand& c, const std::vector<std::string>& args)
{
    CParsedArgs parsed;
    bool optionsEnded = false;
    bool withValue = false;
    for (size_t i = 1; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (optionsEnded || !LooksLikeOption(arg))
            parsed.operands.push_back(arg);
        else if (arg == "--")
            optionsEnded = true;
        else if (arg == "--help" || arg == "-h")
            parsed.help = true;
        else if (const size_t eq = arg.find('='); eq != std::string::npos && TakesOption(c, arg.substr(0, eq), withValue) && withValue)
            parsed.values[arg.substr(0, eq)] = arg.substr(eq + 1);
        else if (TakesOption(c, arg, withValue))
        {
            if (!withValue)
                parsed.flags.insert(arg);
            else if (i + 1 < args.size())
                parsed.values[arg] = args[++i];
            else
                UsageError(arg + " needs a value");
            parsed.used = parsed.used || arg == "--used";
        }
        else
            UsageError(std::string("unknown option '") + arg + "' for " + c.name);
    }
    if (!parsed.help && parsed.operands.size() != c.operandCount)
        UsageError(std::string(c.name) + " takes " + c.operands + ", not " +
                   std::to_string(parsed.operands.size()) + " argument" +
                   (parsed.operands.size() == 1 ? "" : "s"));
    return parsed;
}

void Run(const std::vector<std::string>& args, std::ostream& out)
{
    if (args.empty())
        UsageError("no command given");
    const std::string& first = args[0];
    if (first == "--help" || first == "-h")
    {
        PrintGeneralHelp(out);
        return;
    }
    if (first == "--version")
    {
        out << kCliName << ' ' << QUELLORIN_VERSION << '\n';
        return;
    }
    const CCommand* command = FindCommand(first);
    if (!command)
        UsageError((LooksLikeOption(first) ? "unknown option '" : "unknown command '") + first +
                   "'");
    const CParsedArgs parsed = ParseCommandArgs(*command, args);
    if (parsed.help)
        PrintCommandHelp(*command, out);
    else
        command->run(parsed, out);
}
} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try
    {
        Run(args, out);
        // A full disk behind a redirected standard output is an I/O error too.
        out.flush();
        if (!out)
            Fail(CliExit::io, "standard output: cannot write");
        return CliExit::ok;
    }
    catch (const CCliFailure& failure)
    {
        err << kCliName << ": " << failure.message << '\n';
        return failure.code;
    }
    catch (const std::bad_alloc&)
    {
        err << kCliName << ": out of memory\n";
        return CliExit::internal;
    }
    catch (const std::exception& e)
    {
        err << kCliName << ": unexpected failure: " << e.what() << '\n';
        return CliExit::internal;
    }
}

// The helpers other command files share.
void CliFail(int code, const std::string& message)
{
    Fail(code, message);
}

std::string CliFileLabel(const std::string& path)
{
    return FileLabel(path);
}

void CliReadDatabase(const std::string& path, CChannelDatabase& db)
{
    ReadDatabase(path, db);
}

void CliStoreDatabase(const std::string& path, CChannelDatabase& db, std::ostream& out)
{
    StoreDatabaseTo(path, db, out);
}

void CliWriteOutput(const std::string& path, const std::vector<uint8_t>& bytes, std::ostream& out)
{
    WriteOutput(path, bytes, out);
}

bool CliReadFile(const std::string& path, size_t maxSize, std::vector<uint8_t>& bytes)
{
    try
    {
        bytes = ReadWholeFile(path, maxSize);
        return true;
    }
    catch (const CArchiveException&)
    {
        return false;
    }
    catch (const CFileException& e)
    {
        FailFile(e);
    }
}
