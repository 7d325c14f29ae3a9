// The channel list commands of quellorin9750-cli.
#include "cli/ExchangeCommands.h"

#include "cli/CliCommands.h"
#include "database/ByteOrder.h"
#include "database/ChannelDatabase.h"
#include "database/ChannelExport.h"
#include "database/ChannelImport.h"
#include "database/ChannelMatch.h"
#include "database/DatabaseFile.h"
#include "database/Duplicates.h"
#include "database/ListText.h"
#include "database/RecordText.h"
#include "database/ReferenceOrder.h"
#include "database/SafeFile.h"
#include "database/Validate.h"

namespace
{
// Every list failure ends with exit badList and a message that starts with the file's label, so
// the user sees which input is at fault.
[[noreturn]] void ListFailure(const std::string& path, const CChannelListError& e)
{
    CliFail(CliExit::badList, CliFileLabel(path) + ": " + e.what());
}

std::vector<CListRow> ReadRows(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!CliReadFile(path, ChannelListLimits::kMaxFileSize, bytes))
        ListFailure(path, CChannelListError(
                              1, "the file is larger than 16 MiB; no channel list is that long"));
    // Errors from ReadChannelList go through ListFailure, which never returns, so the function
    // needs no return after the catch.
    try
    {
        return ReadChannelList(bytes.data(), bytes.size());
    }
    catch (const CChannelListError& e)
    {
        ListFailure(path, e);
    }
}

// Prints the plan and, unless it is a dry run, writes the result. With the
// result on standard output the summary is left out, so the file stays whole.
void FinishPlan(const CCliOptions& options, CChannelDatabase& db, const CChannelPlan& plan,
                std::ostream& out)
{
    // operands[2] is the output; "-" sends the database bytes to `out`.
    const std::string& target = options.operands[2];
    if (target != "-" || options.Has("--dry-run"))
        plan.WriteSummary(db, out);
    if (options.Has("--dry-run"))
        return;
    // ApplyChannelPlan changes only the loaded tables; nothing reaches a file until
    // CliStoreDatabase runs.
    ApplyChannelPlan(db, plan);
    CliStoreDatabase(target, db, out);
}

std::string ServiceLine(const CChannelDatabase& db, const CServiceData& s, int place)
{
    // Builds a line such as `TV 12 "name" SID 1234`. The position and transponder label are added
    // only when the service's transponder index names a slot.
    std::string line = std::string(s.listKind == kTvList ? "TV " : "radio ") +
                       std::to_string(place) + " \"" + EscapeListText(ServiceNameBytes(s)) +
                       "\" SID " + std::to_string(s.serviceId());
    if (const CTransponderData* t = db.transponders.GetAt(s.TransponderIndex()))
        line += " " + PositionValueText(t->satPosition()) + (t->westFlag() ? "W " : "E ") +
                TransponderLabel(*t);
    // When TransponderLabel is empty the line would end in "E " or "W ", so the trailing blanks
    // are trimmed.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// The stored channel numbers, which loading rewrote, put back for the check.
void RestoreStoredNumbers(const std::string& path, CChannelDatabase& db)
{
    std::vector<uint8_t> file;
    // If the file is too large to read, the numbers set by loading are left as they are.
    if (!CliReadFile(path, DatabaseLayout::kMaxFileSize, file))
        return;
    const std::vector<uint8_t> body = UnpackBody(file.data(), file.size());
    for (int i = 0; i < db.services.GetCount(); ++i)
    {
        // Slot i's record starts kSize bytes after the one before it in the unpacked body. The 4
        // bytes at 72 into the record are read little-endian as its channel number, but only where
        // the whole field lies inside the body.
        const size_t at =
            DatabaseLayout::kServiceOffset + CServiceData::kSize * static_cast<size_t>(i) + 72;
        if (at + 4 <= body.size())
            db.services[i].setChannelNumber(GetLe32(&body[at]));
    }
}
} // namespace

void RunExportCommand(const CCliOptions& options, std::ostream& out)
{
    // This is checked before the database is read, so a usage error never waits for the load.
    if (options.Has("--tv") && options.Has("--radio"))
        CliFail(CliExit::usage,
                "export takes --tv or --radio, not both; without either it writes both lists");
    CChannelDatabase db;
    CliReadDatabase(options.operands[0], db);
    const ExportLists lists = options.Has("--tv")      ? ExportLists::tv
                              : options.Has("--radio") ? ExportLists::radio
                                                       : ExportLists::both;
    const std::string text = ExportChannelList(
        db, lists, options.Has("--tsv") ? ChannelListFormat::tsv : ChannelListFormat::csv);
    // The text is written out as bytes unchanged, either to a file or to `out` for "-".
    CliWriteOutput(options.operands[1], std::vector<uint8_t>(text.begin(), text.end()), out);
}

void RunImportCommand(const CCliOptions& options, std::ostream& out)
{
    CChannelDatabase db;
    CliReadDatabase(options.operands[0], db);
    const std::vector<CListRow> rows = ReadRows(options.operands[1]);
    CChannelPlan plan;
    try
    {
        // Errors found while planning also name the list file and use the same exit code as a
        // parse error.
        plan = PlanChannelList(db, rows);
    }
    catch (const CChannelListError& e)
    {
        ListFailure(options.operands[1], e);
    }
    FinishPlan(options, db, plan, out);
}

void RunApplyOrderCommand(const CCliOptions& options, std::ostream& out)
{
    CChannelDatabase db;
    CliReadDatabase(options.operands[0], db);
    CChannelDatabase reference;
    CliReadDatabase(options.operands[1], reference);
    // The reference database only supplies the order; only `db` is changed and written.
    FinishPlan(options, db, PlanReferenceOrder(db, reference, options.Has("--favourites")), out);
}

void RunDuplicatesCommand(const CCliOptions& options, std::ostream& out)
{
    CChannelDatabase db;
    CliReadDatabase(options.operands[0], db);
    const std::vector<CDuplicateGroup> groups = FindDuplicates(db);
    const auto removeTo = options.values.find("--remove");
    // When the result goes to standard output the report is left out, so the stream carries
    // nothing but the database.
    const bool toStdout = removeTo != options.values.end() && removeTo->second == "-";
    if (!toStdout)
    {
        const std::vector<int> places = db.services.ServiceOrdinals();
        size_t removed = 0;
        for (size_t g = 0; g < groups.size(); ++g)
        {
            const CDuplicateGroup& group = groups[g];
            // Groups are numbered from 1. The header says whether the members share a SID on the
            // transponder, a name on the satellite, or both.
            out << "group " << g + 1 << ":" << (group.sameSid ? " same SID on the transponder" : "")
                << (group.sameSid && group.sameName ? "," : "")
                << (group.sameName ? " same name on the satellite" : "") << '\n';
            for (size_t m = 0; m < group.members.size(); ++m)
            {
                const CServiceData& s = *group.members[m];
                // The kept member is marked with "*". Its place comes from the ordinals, looked up
                // by the member's slot index.
                out << (m == group.kept ? "  * " : "    ")
                    << ServiceLine(db, s, places[static_cast<size_t>(db.services.IndexOf(&s))])
                    << '\n';
            }
            // Every group keeps one member, so groups of 3 and 2 count 2 + 1 = 3 channels beside
            // the kept ones.
            removed += group.members.size() - 1;
        }
        out << "groups: " << groups.size() << "; channels beside the kept ones: " << removed
            << '\n';
    }
    // Without --remove the command only reports and writes nothing.
    if (removeTo == options.values.end())
        return;
    RemoveDuplicates(db, groups);
    CliStoreDatabase(removeTo->second, db, out);
}

void RunValidateCommand(const CCliOptions& options, std::ostream& out)
{
    CChannelDatabase db;
    CliReadDatabase(options.operands[0], db);
    // This must follow the load, because it overwrites the numbers that loading set.
    RestoreStoredNumbers(options.operands[0], db);
    const std::vector<CFinding> findings = ValidateDatabase(db);
    for (const CFinding& f : findings)
        out << f.text << '\n';
    // Each finding was already printed above; the failure line gives only the count, such as "1
    // finding" or "3 findings".
    if (!findings.empty())
        CliFail(CliExit::findings, std::to_string(findings.size()) +
                                       (findings.size() == 1 ? " finding" : " findings"));
}
