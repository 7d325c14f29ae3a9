// The exchange commands as undo table rows use them.
#include "ExchangeSteps.h"

#include "AppFixture.h"

#include "database/DatabaseFile.h"
#include "database/ListText.h"
#include "document/Quellorin9750Doc.h"
#include "languages/ResourceIds.h"
#include "resources/BuiltinDatabase.h"

#include <wx/ffile.h>
#include <wx/filedlg.h>

namespace
{
void Write(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

// The file dialog chooses `path`; every other dialog says OK.
void ChooseAndConfirm(AppFixture& f, const wxString& path)
{
    // The lambda holds the fixture by reference and the path by value, so it outlives this
    // function for as long as the fixture lives.
    f.dialogs = [&f, path](wxDialog& d)
    { return dynamic_cast<wxFileDialog*>(&d) ? f.ChooseFile(d, path) : static_cast<int>(wxID_OK); };
}
} // namespace

void ImportAList(AppFixture& f, CQuellorin9750Doc&)
{
    const wxString path = f.TempPath("list.csv");
    // A header row and one data row: 3sat HD with an X in the FAV 4 column.
    Write(path, "name,FAV 4\n3sat HD,X\n");
    ChooseAndConfirm(f, path);
    // The hook is set before the command because the command opens its file dialog during this
    // call.
    f.Command(ID_IMPORT_CHANNELS);
}

void ApplyAReferenceOrder(AppFixture& f, CQuellorin9750Doc&)
{
    CChannelDatabase reference;
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), reference);
    for (CServiceData* s : reference.services)
    {
        if (ServiceNameBytes(*s) == "ORF1")
        {
            // With ORF1 at index 0 the reference order differs from the document's built-in one,
            // so applying it changes the database.
            reference.services.MoveRecord(s, 0);
            break;
        }
    }
    const std::vector<uint8_t> file = StoreDatabase(reference);
    const wxString path = f.TempPath("reference.cdb");
    // The database image is copied byte for byte into a string for Write.
    Write(path, std::string(file.begin(), file.end()));
    ChooseAndConfirm(f, path);
    f.Command(ID_APPLY_ORDER);
}

// Record 30 gets a copy of record 1's bytes in one edit named "twin", so two records hold the same
// data.
void AddATwin(AppFixture&, CQuellorin9750Doc& doc)
{
    // The list shows the twin too, as after opening such a file.
    doc.Edit("twin", [](CChannelDatabase& db) { db.services[30].bytes = db.services[1].bytes; },
             {CDocHint(kHintTablesReplaced)});
}

void RemoveTheDuplicates(AppFixture& f, CQuellorin9750Doc&)
{
    // Every dialog of the duplicate search is answered with OK, so the preselected choice of each
    // group stands.
    f.dialogs = [](wxDialog&) { return static_cast<int>(wxID_OK); };
    f.Command(ID_FIND_DUPLICATES);
}
