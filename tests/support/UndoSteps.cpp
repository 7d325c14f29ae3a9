// The undo check every editing command goes through.
#include "UndoSteps.h"

#include "channellist/Quellorin9750View.h"
#include "database/DatabaseFile.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>

namespace
{
// One visible row: its record and the texts of its number and name cells, compared as a whole.
struct ShownRow
{
    const CServiceData* service;
    wxString number;
    wxString name;
    bool operator==(const ShownRow& o) const { return service == o.service && number == o.number && name == o.name; }
};

// Steps done so far: the undo history up to its current step.
size_t StepsDone(const CQuellorin9750Doc& doc)
{
    size_t done = 0;
    const wxCommand* current = doc.GetCommandProcessor()->GetCurrentCommand();
    // With no current command nothing counts as done.
    if (!current)
        return 0;
    // Counts the commands up to and including the current one; with three commands and the second
    // current, the result is 2.
    for (wxList::compatibility_iterator node = doc.GetCommandProcessor()->GetCommands().GetFirst(); node;
         node = node->GetNext())
    {
        ++done;
        if (node->GetData() == current)
            break;
    }
    return done;
}

std::vector<ShownRow> ShownRows()
{
    std::vector<ShownRow> rows;
    CChildFrame* child = MainFrame()->ActiveDocumentWindow();
    CQuellorin9750View* list = child ? child->ListView() : nullptr;
    // No window or list gives an empty vector, which still equals another empty one.
    if (!list)
        return rows;
    for (int row = 0; row < list->RowCount(); ++row)
        rows.push_back({list->RowService(row), list->CellText(row, 0), list->CellText(row, 1)});
    return rows;
}
} // namespace

void CheckUndoAndRedo(AppFixture& fixture, const CUndoCase& c)
{
    SCOPED_TRACE(c.name);
    CQuellorin9750Doc* doc = fixture.NewDocument();
    ASSERT_NE(doc, nullptr);
    if (c.prepare)
        c.prepare(fixture, *doc);
    // The state before the command is the one in the file.
    ASSERT_TRUE(doc->OnSaveDocument(fixture.TempPath("undo.cdb")));
    fixture.Flush();
    // The database is serialised, so the states before and after compare byte by byte.
    const std::vector<uint8_t> before = BuildBody(doc->Db());
    const std::vector<ShownRow> rowsBefore = ShownRows();
    const size_t stepsBefore = StepsDone(*doc);

    c.act(fixture, *doc);
    const std::vector<uint8_t> after = BuildBody(doc->Db());
    const std::vector<ShownRow> rowsAfter = ShownRows();
    // An assertion, because when the command changes nothing, the undo and redo checks below would
    // pass without proving anything.
    ASSERT_NE(before, after) << "the command changed nothing";
    EXPECT_EQ(StepsDone(*doc), stepsBefore + 1) << "the command is one step";
    EXPECT_TRUE(doc->IsModified());
    // CommandState returns {enabled, checked}; only whether the command is enabled matters here.
    ASSERT_TRUE(fixture.CommandState(ID_EDIT_UNDO).first);
    EXPECT_FALSE(fixture.CommandState(ID_EDIT_REDO).first);

    fixture.Command(ID_EDIT_UNDO);
    EXPECT_EQ(BuildBody(doc->Db()), before);
    EXPECT_TRUE(ShownRows() == rowsBefore) << "the list shows the rows from before";
    // The document was saved just before the command, so undoing it must return to the unmodified
    // state.
    EXPECT_FALSE(doc->IsModified()) << "back in the saved state";
    EXPECT_EQ(StepsDone(*doc), stepsBefore);
    EXPECT_TRUE(fixture.CommandState(ID_EDIT_REDO).first);

    fixture.Command(ID_EDIT_REDO);
    EXPECT_EQ(BuildBody(doc->Db()), after);
    EXPECT_TRUE(ShownRows() == rowsAfter) << "the list shows the rows from after";
    EXPECT_TRUE(doc->IsModified());

    // Any question about saving on close is answered with no, so the close does not stop to wait;
    // CloseDocument is forced with true.
    fixture.answer = wxNO;
    doc->GetDocumentManager()->CloseDocument(doc, true);
    fixture.Flush();
}
