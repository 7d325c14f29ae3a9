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
#include "database/Backups.h"
#include "database/ChangeReport.h"
#include "database/SafeFile.h"
#include "database/SafeSave.h"
#include "resources/BuiltinDatabase.h"

#include <exception>
#include <iostream>
#include <new>
#include <optional>

#ifndef QUELLORIN_VERSION
// Gives the --version line its text when the build defines no version.
#define QUELLORIN_VERSION "unknown"
#endif

namespace
{
// Printed word for word after both help texts. Nothing in the code ties these numbers to the
// CliExit constants that are actually returned.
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
                          "  8  the file written did not read back as meant; the previous file "
                          "was put back\n"
                          "  9  diff: the two files differ\n"
                          "OUT is replaced only when everything succeeded; a failed command "
                          "leaves it as it was.\n"
                          "Before OUT is replaced, its previous content is kept in the backup "
                          "folder (the newest 20 per file) unless --no-backup is given.\n"
                          "OUT may be - for standard output. A link is written through to its "
                          "target; anything else that is not a regular file is refused.\n";

// Printed in the general help, and in a command's help only when that command takes exactly
// kWriteOptionNames.
const char kWriteOptions[] =
    "Write options:\n"
    "  --no-backup  keep no backup of the file OUT replaces\n"
    "  --report     print what the write changes against the file OUT replaces\n"
    "  --in-place   overwrite OUT where it is, after a backup, for a folder that lets no new\n"
    "               file be made in it\n";

// A failure on its way to the one line on standard error.
struct CCliFailure
{
    // The exit code RunCli returns.
    int code;
    // An empty message writes no line at all, as diff uses when the files differ.
    std::string message;
};

// Throws rather than exiting, so RunCli can flush standard output and return the code. Every
// failure in this file reaches RunCli through here.
[[noreturn]] void Fail(int code, const std::string& message)
{
    throw CCliFailure{code, message};
}

[[noreturn]] void UsageError(const std::string& message)
{
    // Usage errors always get the usage code and a pointer to --help.
    Fail(CliExit::usage, message + "; try '" + kCliName + " --help'");
}

// File names go into the message escaped like dump fields, so that a name
// with a line break cannot split the one error line.
// A file name in a message: kept on one line, but with its backslashes as
// they are, since on Windows they separate the folders.
std::string FileLabel(const std::string& path)
{
    // Each character except a backslash goes through EscapeTsvField on its own, and backslashes
    // are appended unchanged.
    std::string label;
    for (const char c : path)
        label += c == '\\' ? std::string(1, c) : EscapeTsvField(std::string(1, c));
    return label;
}

[[noreturn]] void FailArchive(const std::string& path, const CArchiveException& e)
{
    // Only badSchema counts as a refused input; every other archive cause is reported with the
    // notStored code.
    if (e.cause == CArchiveException::badSchema)
        Fail(CliExit::refused,
             FileLabel(path) + ": not a channel database or damaged: " + e.what());
    Fail(CliExit::notStored, FileLabel(path) + ": cannot be stored: " + e.what());
}

[[noreturn]] void FailFile(const CFileException& e)
{
    Fail(CliExit::io, FileLabel(e.path) + ": " + e.what());
}

// Reads the file with DatabaseLayout::kMaxFileSize as its limit and loads it into db. Archive
// errors become the refused or notStored code, and file errors become the io code.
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

// Writes a file that is no channel database (a channel list) the safe way.
void WritePlainOutput(const std::string& path, const std::vector<uint8_t>& bytes, std::ostream& out)
{
    // "-" sends the bytes unchanged to out, with no backup and no read-back. Any other path goes
    // through WriteFileSafely, whose file errors become the io code.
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

// The option flags set while parsing, kept beside the operands, flags and values held by
// CCliOptions.
struct CParsedArgs : CCliOptions
{
    bool used = false;
    bool help = false;
    bool noBackup = false;
    bool report = false;
    bool inPlace = false;
    bool tsv = false;
};

void WriteReport(const CSaveResult& result, std::ostream& out)
{
    // Without an earlier database to compare with, a single line says so instead.
    if (result.hasReport)
        WriteReportText(result.report, out);
    else
        out << "no earlier channel database to compare with\n";
}

// Writes a file image the safe way: backup, safe write, read-back check.
void WriteOutput(const std::string& path, const std::vector<uint8_t>& image, const std::vector<uint8_t>& body,
                 const CChannelDatabase* meant, const CParsedArgs& a, std::ostream& out, std::ostream& err)
{
    if (path == "-")
    {
        // Nothing to read back from a stream: the image itself is checked.
        try
        {
            // Checking the image against itself happens before any byte is written, so an image
            // that fails leaves standard output empty.
            VerifyImage(image, image, body);
        }
        catch (const CVerifyException& e)
        {
            Fail(CliExit::notVerified, std::string("standard output: ") + e.what());
        }
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        return;
    }
    CSaveOptions options;
    // --no-backup keeps zero backups; otherwise the default count is kept.
    options.keepBackups = a.noBackup ? 0 : CBackupFolder::kDefaultKeep;
    options.inPlace = a.inPlace;
    options.report = a.report;
    try
    {
        const CSaveResult result = SaveFileImage(path, image, body, options, meant);
        // Warnings go to err but leave the exit code at success.
        for (const std::string& warning : result.warnings)
            err << kCliName << ": warning: " << FileLabel(path) << ": " << warning << '\n';
        if (a.report)
            WriteReport(result, out);
    }
    catch (const CFolderNotWritable& e)
    {
        // The hint names --in-place because only that option writes into such a folder.
        Fail(CliExit::io, FileLabel(e.path) + ": " + e.what() + "; give --in-place to do so");
    }
    catch (const CFileException& e)
    {
        FailFile(e);
    }
    catch (const CVerifyException& e)
    {
        Fail(CliExit::notVerified, FileLabel(path) + ": " + e.what());
    }
}

// db is serialised first, so a storing failure is reported before any file is touched. The body
// filled in by StoreDatabase travels with the image to WriteOutput for the read-back check.
void StoreDatabaseTo(const std::string& path, CChannelDatabase& db, const CParsedArgs& a, std::ostream& out,
                     std::ostream& err)
{
    std::vector<uint8_t> image;
    std::vector<uint8_t> body;
    try
    {
        image = StoreDatabase(db, &body);
    }
    catch (const CArchiveException& e)
    {
        FailArchive(path, e);
    }
    WriteOutput(path, image, body, &db, a, out, err);
}

void RunInfo(const CParsedArgs& a, std::ostream& out, std::ostream&)
{
    CChannelDatabase db;
    ReadDatabase(a.operands[0], db);
    WriteDatabaseInfo(db, out);
}

void RunDump(const CParsedArgs& a, std::ostream& out, std::ostream&)
{
    // Checked before the file is read: a usage error wins over a bad file.
    const std::optional<DumpTable> table = DumpTableByName(a.operands[1]);
    if (!table)
        UsageError("unknown table '" + a.operands[1] +
                   "' (satellites, transponders, networks or services)");
    CChannelDatabase db;
    ReadDatabase(a.operands[0], db);
    // a.used restricts the dump to the used slots.
    DumpDatabaseTable(db, *table, a.used, out);
}

void RunNew(const CParsedArgs& a, std::ostream& out, std::ostream& err)
{
    // The built-in image is written as it is. Loading it first supplies the body and the tables
    // the read-back is checked against.
    const uint8_t* data = BuiltinDatabaseData();
    const std::vector<uint8_t> image(data, data + BuiltinDatabaseSize());
    CChannelDatabase db;
    LoadDatabase(image.data(), image.size(), db);
    WriteOutput(a.operands[0], image, BuildBody(db), &db, a, out, err);
}

void RunResave(const CParsedArgs& a, std::ostream& out, std::ostream& err)
{
    CChannelDatabase db;
    // The database is read into memory and written back to the second path.
    ReadDatabase(a.operands[0], db);
    StoreDatabaseTo(a.operands[1], db, a, out, err);
}

void RunRemoveUnusedTransponders(const CParsedArgs& a, std::ostream& out, std::ostream& err)
{
    CChannelDatabase db;
    ReadDatabase(a.operands[0], db);
    // The database is loaded from the first path, its unused transponders are removed in memory,
    // and the result is stored to the second path.
    db.RemoveUnusedTransponders();
    StoreDatabaseTo(a.operands[1], db, a, out, err);
}

void RunDiff(const CParsedArgs& a, std::ostream& out, std::ostream&)
{
    CChannelDatabase before;
    CChannelDatabase after;
    // Both files are read before anything is printed, so a bad second file produces no partial
    // report.
    ReadDatabase(a.operands[0], before);
    ReadDatabase(a.operands[1], after);
    const CChangeReport report = CompareDatabases(before, after);
    if (a.tsv)
        WriteReportTsv(report, out);
    else
        WriteReportText(report, out);
    // The report is printed in full before the differ code is thrown with an empty message, so
    // nothing goes to err.
    if (!report.bodiesEqual)
        throw CCliFailure{CliExit::differ, ""};
}

void RunBackups(const CParsedArgs& a, std::ostream& out, std::ostream&)
{
    // Each backup of the file becomes one line: its time, a tab, then its path.
    for (const CBackup& b : CBackupFolder().List(a.operands[0]))
        out << LocalTimeText(b.time) << '\t' << b.path << '\n';
}

struct CCommand
{
    const char* name;
    const char* operands;
    // The exact number of operands the command requires, unless --help is given.
    size_t operandCount;
    // The options beside --help it takes, separated by blanks; "--name="
    // takes a value.
    const char* options;
    const char* sentence;
    // Receives the parsed arguments, standard output and standard error.
    void (*run)(const CParsedArgs&, std::ostream&, std::ostream&);
};

// The options of every command that writes a channel database.
constexpr const char kWriteOptionNames[] = "--no-backup --report --in-place";

bool TakesWriteOptions(const CCommand& c)
{
    // True only when options is exactly that string.
    return std::string(c.options) == kWriteOptionNames;
}

// FindCommand takes the first entry whose name matches, and the help lists the entries in this
// order. The lambdas adapt runners that take only the arguments and standard output, and they do
// not use err. duplicates has one operand, because its OUT arrives as the value of --remove=.
const CCommand kCommands[] = {
    {"info", "FILE", 1, "",
     "Prints the header values and the record counts of a channel database file; its layout "
     "is short when the tables hold fewer slots than the receiver's.",
     RunInfo},
    {"dump", "FILE TABLE [--used]", 2, "--used",
     "Prints every slot of TABLE (satellites, transponders, networks or services) as "
     "tab-separated columns under a line of column names; --used keeps only the used slots.",
     RunDump},
    {"new", "OUT", 1, kWriteOptionNames, "Writes the built-in default channel database to OUT.", RunNew},
    {"resave", "IN OUT", 2, kWriteOptionNames,
     "Reads IN and writes its tables to OUT as the editor saves them.", RunResave},
    {"remove-unused-transponders", "IN OUT", 2, kWriteOptionNames,
     "Reads IN, deletes every transponder that no service refers to, and writes the result to "
     "OUT.",
     RunRemoveUnusedTransponders},
    {"export", "FILE OUT.csv [--tv|--radio] [--tsv]", 2, "--tv --radio --tsv",
     "Writes the channels of FILE as a channel list: CSV (UTF-8 with a byte order mark, a header "
     "row) or, with --tsv, tab-separated; --tv or --radio only that list. OUT may be -.",
     [](const CParsedArgs& a, std::ostream& out, std::ostream&) { RunExportCommand(a, out); }},
    {"import", "FILE IN.csv OUT [--dry-run]", 3, "--dry-run",
     "Matches the rows of a channel list to the channels of FILE (by ONID, TSID and SID, then SID "
     "on the transponder, then name), prints what changes (order, names, favourites, unmatched "
     "rows, channels the list does not mention, which follow the matched ones) and writes the "
     "result to OUT; --dry-run only prints.",
     [](const CParsedArgs& a, std::ostream& out, std::ostream&) { RunImportCommand(a, out); }},
    {"apply-order", "FILE REFERENCE OUT [--favourites] [--dry-run]", 3, "--favourites --dry-run",
     "Puts the channels of FILE in the order of the database REFERENCE, matched as import does; "
     "--favourites takes its favourite lists over too; --dry-run only prints what changes.",
     [](const CParsedArgs& a, std::ostream& out, std::ostream&) { RunApplyOrderCommand(a, out); }},
    {"duplicates", "FILE [--remove OUT]", 1, "--remove=",
     "Lists channels that stand twice (the same SID on the same transponder, or the same name on "
     "the same satellite), a block of lines per group with the kept one marked *; --remove OUT keeps one "
     "of each group (the first in a favourite list, else the first) and writes the result.",
     [](const CParsedArgs& a, std::ostream& out, std::ostream&) { RunDuplicatesCommand(a, out); }},
    {"validate", "FILE", 1, "",
     "Checks what the receiver relies on beyond loading: references to used transponders and "
     "satellites, no empty slot inside a list, channel numbers, frequency and symbol rate ranges, "
     "names in UTF-8. Prints one line per finding; exit code 6 when there is one.",
     [](const CParsedArgs& a, std::ostream& out, std::ostream&) { RunValidateCommand(a, out); }},
    {"diff", "A B [--tsv]", 2, "--tsv",
     "Prints what changes from A to B: channels added, deleted, moved, renamed, with other "
     "favourites or other settings, and transponders added or removed; --tsv prints "
     "tab-separated rows. Exits with 0 when the files hold the same tables, 9 when not.",
     RunDiff},
    {"backups", "FILE", 1, "",
     "Lists the backups kept of FILE, newest first: the time of the save that replaced it, a "
     "tab, and the backup's path.",
     RunBackups},
};

// Whether the command takes the option, and whether it takes a value.
bool TakesOption(const CCommand& c, const std::string& option, bool& withValue)
{
    // Padding with blanks makes only whole names match. Example: for "--remove=", the option
    // "--remove" finds " --remove= ", so withValue is true, while "--rem" matches neither form.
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
        out << "  " << c.name << ' ' << c.operands << (TakesWriteOptions(c) ? " [WRITE OPTIONS]" : "")
            << "\n      " << c.sentence << '\n';
    out << "\nOptions:\n"
        << "  --help     this text; COMMAND --help describes one command\n"
        << "  --version  the program's version\n\n"
        << kWriteOptions << '\n'
        << kExitCodes;
}

void PrintCommandHelp(const CCommand& c, std::ostream& out)
{
    out << "usage: " << kCliName << ' ' << c.name << ' ' << c.operands
        << (TakesWriteOptions(c) ? " [WRITE OPTIONS]" : "") << '\n'
        << c.sentence << "\n\n"
        << (TakesWriteOptions(c) ? std::string(kWriteOptions) + "\n" : std::string())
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
    // A lone "-" counts as an operand, so it can name standard output.
    return arg.size() > 1 && arg[0] == '-';
}

// Splits the arguments after the command name into operands and options;
// "--" ends the options, for file names that start with a dash.
CParsedArgs ParseCommandArgs(const CCommand& c, const std::vector<std::string>& args)
{
    // args[0] is the command name, so parsing starts at 1.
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
            // TakesOption has already limited arg to this command's options, so these flags are
            // set only where they apply.
            parsed.used = parsed.used || arg == "--used";
            parsed.tsv = parsed.tsv || arg == "--tsv";
            parsed.noBackup = parsed.noBackup || arg == "--no-backup";
            parsed.report = parsed.report || arg == "--report";
            parsed.inPlace = parsed.inPlace || arg == "--in-place";
        }
        else
            UsageError(std::string("unknown option '") + arg + "' for " + c.name);
    }
    // With --help the count is not checked, so a command's --help works without operands.
    if (!parsed.help && parsed.operands.size() != c.operandCount)
        UsageError(std::string(c.name) + " takes " + c.operands + ", not " +
                   std::to_string(parsed.operands.size()) + " argument" +
                   (parsed.operands.size() == 1 ? "" : "s"));
    return parsed;
}

void Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty())
        UsageError("no command given");
    const std::string& first = args[0];
    // --help and --version are recognised only in first place; anywhere else they are handled per
    // command or refused.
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
    // A parse failure throws before the command runs, so nothing is read or written.
    const CParsedArgs parsed = ParseCommandArgs(*command, args);
    if (parsed.help)
        PrintCommandHelp(*command, out);
    else
        command->run(parsed, out, err);
}
} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try
    {
        // On success, out is flushed and then checked.
        Run(args, out, err);
        // A full disk behind a redirected standard output is an I/O error too.
        out.flush();
        if (!out)
            Fail(CliExit::io, "standard output: cannot write");
        return CliExit::ok;
    }
    catch (const CCliFailure& failure)
    {
        // Standard output is flushed before the error line, so what a command printed before
        // failing, such as diff's report, is kept.
        out.flush();
        if (!failure.message.empty())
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
    // Throws the same failure as Fail, so other command files end in RunCli's mapping too.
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
    // Backups and the read-back check as for every other written database.
    StoreDatabaseTo(path, db, CParsedArgs(), out, std::cerr);
}

void CliWriteOutput(const std::string& path, const std::vector<uint8_t>& bytes, std::ostream& out)
{
    WritePlainOutput(path, bytes, out);
}

// A file error fails with the io code. A CArchiveException from the read returns false instead,
// which leaves the outcome to the caller.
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
