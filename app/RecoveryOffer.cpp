// The start-up question about recovery files.
#include "app/RecoveryOffer.h"

#include "database/Backups.h"
#include "database/UserFolders.h"
#include "document/ErrorReasons.h"
#include "document/MessageBox.h"
#include "document/Quellorin9750Doc.h"
#include "languages/Resources.h"

#include <wx/app.h>
#include <wx/docview.h>

// Each file from folder.Left() is asked about on its own, in turn, and the answer about one never
// stops the questions about the rest.
void OfferRecoveryFiles(wxDocManager& manager, wxWindow* parent, const CRecoveryFolder& folder)
{
    const wxString caption = wxTheApp->GetAppDisplayName();
    for (const std::string& file : folder.Left())
    {
        const wxString name = wxString::FromUTF8(file);
        CRecoveredFile recovered;
        try
        {
            recovered = ReadRecovery(file);
        }
        catch (const std::runtime_error& e)
        {
            // Damaged, cut short or of another version: the user decides,
            // nothing goes unasked.
            if (ShowMessage(wxString::Format(ResourceString(IDS_RECOVERY_UNREADABLE), name, ReasonText(e.what())),
                            caption, wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, parent) == wxYES)
                RemoveFile(file);
            // Whatever the answer, an unreadable file is never offered for restoring.
            continue;
        }
        // A document that was never saved has no path, so its title names it in the question.
        const wxString of = wxString::FromUTF8(recovered.path.empty() ? recovered.title : recovered.path);
        const int answer = ShowChoice(
            wxString::Format(ResourceString(IDS_RECOVERY_OFFER), of, wxString::FromUTF8(LocalTimeText(recovered.time))),
            caption, ResourceString(IDS_RECOVERY_RESTORE), ResourceString(IDS_RECOVERY_DISCARD),
            ResourceString(IDS_RECOVERY_LATER), parent);
        // Any answer other than wxYES or wxNO, as Later, leaves the recovery file where it is, so
        // the next start asks again.
        if (answer == wxYES)
        {
            // An empty path with wxDOC_NEW makes a fresh document; when restoring into it fails,
            // its views are deleted so no empty window stays open.
            auto* doc = dynamic_cast<CQuellorin9750Doc*>(manager.CreateDocument(wxString(), wxDOC_NEW));
            if (doc && !doc->RestoreRecovered(recovered, file))
                doc->DeleteAllViews();
        }
        else if (answer == wxNO)
            RemoveFile(file);
    }
}
