// Every change a property pane makes is one undo step that undo and redo
// take back and repeat.
#include "PaneTestSupport.h"
#include "UndoSteps.h"

#include "panes/ComboBoxExProp.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"

namespace
{
using PaneUndo = AppFixture;

// The channel, transponder and satellite the rows change: the first
// channel of the built-in database and where it is received.
void ShowFirstChannel(AppFixture& f, CQuellorin9750Doc& doc)
{
    // Shows slot 0 of the built-in database. Its transponder is found through the channel's index
    // and its satellite through that transponder, so all three panes hold records that belong
    // together.
    const CServiceData* s = &doc.Db().services[0];
    const CTransponderData* t = &doc.Db().transponders[s->TransponderIndex()];
    ShowInPanes(f, doc, s, t, doc.Db().satellites.SatelliteOf(*t));
}

// Builds a case step that changes one item. The pane comes in as a function and is only called
// when the step runs, so each run takes the pane from the main frame as it is at that moment.
std::function<void(AppFixture&, CQuellorin9750Doc&)> Change(CPaneFrame& (*pane)(), int itemId,
                                                            wxVariant value)
{
    return [pane, itemId, value](AppFixture& f, CQuellorin9750Doc&)
    { ChangeItem(f, pane(), itemId, value); };
}

// These have the plain function shape that Change takes, and each one returns the matching pane of
// the main frame.
CPaneFrame& Service()
{
    return MainFrame()->PropertiesPane();
}
CPaneFrame& Transponder()
{
    return MainFrame()->TransponderPane();
}
CPaneFrame& Satellite()
{
    return MainFrame()->SatellitePane();
}

TEST_F(PaneUndo, EveryPropertyChangeIsOneStep)
{
    ASSERT_TRUE(Start());
    // Each entry pairs a label, the same preparation (show the first channel) and exactly one
    // edit, and each is passed in turn to CheckUndoAndRedo.
    const CUndoCase cases[] = {
        {"channel name", ShowFirstChannel,
         Change(Service, CPropertiesWnd::kName, wxString("Renamed"))},
        {"service id", ShowFirstChannel,
         Change(Service, CPropertiesWnd::kServiceId, wxString("70000"))},
        {"scrambled", ShowFirstChannel, Change(Service, CPropertiesWnd::kScrambled, true)},
        {"marked", ShowFirstChannel, Change(Service, CPropertiesWnd::kMarked, false)},
        {"FAV 4", ShowFirstChannel, Change(Service, CPropertiesWnd::kFavourite1 + 3, true)},
        {"another transponder", ShowFirstChannel,
         [](AppFixture& f, CQuellorin9750Doc&)
         {
             // Needs at least two transponder entries. It takes the first entry unless that is the
             // current one, and then the second, so the chosen text always differs from what is
             // shown.
             auto* list = MainFrame()->PropertiesPane().List(CPropertiesWnd::kTransponder);
             ASSERT_GE(list->EntryTexts().size(), 2u);
             const wxString current = list->Text();
             const wxString other =
                 list->EntryTexts()[0] == current ? list->EntryTexts()[1] : list->EntryTexts()[0];
             ChangeItem(f, Service(), CPropertiesWnd::kTransponder, other);
         }},
        {"another satellite", ShowFirstChannel,
         [](AppFixture& f, CQuellorin9750Doc&)
         {
             // Looks for the first satellite entry that is not the current one and starts with the
             // given prefix. If none qualifies, the case records a failure rather than passing
             // without making any change.
             auto* list = MainFrame()->PropertiesPane().List(CPropertiesWnd::kSatellite);
             const wxString current = list->Text();
             for (const wxString& text : list->EntryTexts())
             {
                 if (text != current && text.StartsWith("Hot"))
                 {
                     ChangeItem(f, Service(), CPropertiesWnd::kSatellite, text);
                     return;
                 }
             }
             ADD_FAILURE() << "no other satellite";
         }},
        {"frequency", ShowFirstChannel,
         Change(Transponder, CTransponderWnd::kFrequency, wxString("12345"))},
        {"plane", ShowFirstChannel,
         [](AppFixture& f, CQuellorin9750Doc& doc)
         {
             // Reads the current plane of the first channel's transponder and asks for the other
             // one, so the edit is a real change whichever plane it starts on.
             const CTransponderData& t =
                 doc.Db().transponders[doc.Db().services[0].TransponderIndex()];
             ChangeItem(f, Transponder(), CTransponderWnd::kPlane,
                        wxString(t.vertical() ? "Horizontal" : "Vertical"));
         }},
        {"symbol rate", ShowFirstChannel,
         Change(Transponder, CTransponderWnd::kSymbolRate, wxString("27500"))},
        {"transport stream id", ShowFirstChannel,
         Change(Transponder, CTransponderWnd::kTransportStreamId, wxString("4321"))},
        {"original network id", ShowFirstChannel,
         Change(Transponder, CTransponderWnd::kOriginNetworkId, wxString("4321"))},
        {"satellite name", ShowFirstChannel,
         Change(Satellite, CSatelliteWnd::kName, wxString("Astra Neu"))},
    };
    // Every case runs against the one application started above.
    for (const CUndoCase& c : cases)
        CheckUndoAndRedo(*this, c);
}
} // namespace
