// The docked property panes in the layout a new user gets, on a laptop's 1366 x 768
// screen: each pane shows its fields, not just its group headers above an empty
// description box, in every language.
#include "AppFixture.h"
#include "Resize.h"
#include "PaneTestSupport.h"

#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"

#include <wx/propgrid/manager.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cstdlib>

namespace
{
using DockedLayout = AppFixture;

// The fields (not group headers) of a pane whose rows lie wholly inside the grid's window.
int VisibleFields(CPaneFrame& pane)
{
    wxPropertyGrid* grid = pane.PropertyGrid();
    const wxRect shown(wxPoint(0, 0), grid->GetClientSize());
    int fields = 0;
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
    {
        if ((*it)->IsCategory())
            continue;
        wxRect row = grid->GetPropertyRect(*it, *it);
        row.SetPosition(grid->CalcScrolledPosition(row.GetPosition()));
        if (shown.Contains(row.GetTopLeft()) && shown.Contains(row.GetBottomRight()))
            ++fields;
    }
    return fields;
}

// The description box shows the chosen property's name in full and takes no more room
// than its texts need.
void ExpectDescriptionFitsItsText(CPaneFrame& pane)
{
    wxPropertyGridManager* manager = pane.Grid();
    wxPGProperty* first = nullptr;
    for (wxPropertyGridIterator it = manager->GetGrid()->GetIterator(); !it.AtEnd(); ++it)
    {
        if (!(*it)->IsCategory())
        {
            first = *it;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    manager->SelectProperty(first);
    // What the manager shows when the user chooses the property.
    manager->SetDescription(first->GetLabel(), first->GetHelpString());
    const int box = manager->GetDescBoxHeight();
    const int line = manager->GetGrid()->GetCharHeight();
    EXPECT_LE(box, 3 * line + 16) << "a description box larger than its texts";
    bool found = false;
    for (wxWindow* child : manager->GetChildren())
    {
        auto* text = wxDynamicCast(child, wxStaticText);
        if (!text || text->GetLabel() != first->GetLabel())
            continue;
        found = true;
        EXPECT_TRUE(text->IsShown());
        const wxRect caption = text->GetRect();
        EXPECT_GE(caption.height, line) << "the name is cut";
        EXPECT_LE(caption.GetBottom(), manager->GetClientSize().y) << "the name is cut";
        EXPECT_GE(caption.y, manager->GetClientSize().y - box) << "the name is not in the box";
    }
    EXPECT_TRUE(found) << "the description box does not name " << first->GetLabel();
}

TEST_F(DockedLayout, OnALaptopScreenEachDockedPaneShowsItsFields)
{
    for (const LanguageEntry& language : kLanguageLibraries)
    {
        SCOPED_TRACE(language.abbreviation);
        Store("Language/ActiveLanguage", language.languageId);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(ResizeAndSettle(*MainFrame(), wxSize(1366, 768)));
        CQuellorin9750Doc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        ASSERT_GT(doc->Db().services.GetCount(), 0);
        const CServiceData* service = &doc->Db().services[0];
        ASSERT_TRUE(service->IsUsed());
        const CTransponderData* transponderRecord =
            &doc->Db().transponders[service->TransponderIndex()];
        ShowInPanes(*this, *doc, service, transponderRecord,
                    doc->Db().satellites.SatelliteOf(*transponderRecord));

        CPropertiesWnd& channel = MainFrame()->PropertiesPane();
        CTransponderWnd& transponder = MainFrame()->TransponderPane();
        CSatelliteWnd& satellite = MainFrame()->SatellitePane();
        // The channel pane's satellite, transponder and the channel's own four fields.
        EXPECT_GE(VisibleFields(channel), 6);
        // The other two share what is left by the rows they have: the transponder pane
        // its satellite and frequency, the satellite pane its name.
        EXPECT_GE(VisibleFields(transponder), 2);
        EXPECT_GE(VisibleFields(satellite), 1);
        // QUELLORIN_SHOT_DIR=folder keeps a picture of the screen in each language.
        if (const char* folder = std::getenv("QUELLORIN_SHOT_DIR"))
        {
            MainFrame()->Move(0, 0);
            Flush();
            wxMilliSleep(300);
            Flush();
            wxExecute(wxString::Format("import -window root %s/panes-1366x768-%s.png", folder,
                                       language.abbreviation),
                      wxEXEC_SYNC);
        }
        for (CPaneFrame* pane :
             {static_cast<CPaneFrame*>(&channel), static_cast<CPaneFrame*>(&transponder),
              static_cast<CPaneFrame*>(&satellite)})
            ExpectDescriptionFitsItsText(*pane);
        Stop();
    }
}
} // namespace
