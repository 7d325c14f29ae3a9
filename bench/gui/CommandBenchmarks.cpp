// The channel list's other commands on the full database (10,000 TV
// channels shown), each run as the menu or ribbon runs it and timed until
// the windows have drawn: select all, select the scrambled channels, mark
// 1,000, add 1,000 to a favourite list and take them out of all lists,
// move 100 to position 1, a new channel, the sorts of the menu and the
// switch between the TV and the radio list.
#include "bench/TimeCollector.h"
#include "bench/gui/BenchEditor.h"
#include "bench/gui/GuiBenchmarks.h"
#include "bench/gui/WorkSplit.h"
#include "channellist/Quellorin9750View.h"
#include "channellist/RowsWindow.h"
#include "channellist/VerschiebenAufPosDlg.h"
#include "database/ChannelDatabase.h"
#include "document/DocumentHints.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/WindowIds.h"

#include <benchmark/benchmark.h>

#include <wx/cmdproc.h>
#include <wx/modalhook.h>

namespace
{
// Each name is both the key a benchmark is registered under and the key the summary looks its time
// up by, so registration and summary stay in step only while they share these constants.
const char* const kSelectAll = "Window/Command/SelectAll";
const char* const kSelectAllNaive = "Window/Command/SelectAll (rows one by one, naive)";
const char* const kSelectScrambled = "Window/Command/SelectScrambled";
const char* const kMark = "Window/Command/Mark1000";
const char* const kFavouriteAdd = "Window/Command/AddToFavourites1000";
const char* const kFavouriteRemove = "Window/Command/RemoveFromAllFavourites1000";
const char* const kMove = "Window/Command/MoveToPosition100";
const char* const kNew = "Window/Command/NewChannel";
const char* const kSortName = "Window/Command/SortByNameFromMenu";
const char* const kSortNumber = "Window/Command/SortByNumberFromMenu";
const char* const kSwitch = "Window/Command/SwitchTvRadio";

// Dereferences the child window's list view without a check, so the editor must have started and
// opened its window first.
CQuellorin9750View& ListOf(const CBenchEditor& editor)
{
    return *editor.Window().ListView();
}

// Sends the command along the menu route: a menu event with the id mapped by WindowIdOf, its
// object set to the main frame and processed there at once, so the same handlers run as for a menu
// or ribbon click.
void Command(int id)
{
    wxCommandEvent event(wxEVT_MENU, WindowIdOf(id));
    event.SetEventObject(MainFrame());
    MainFrame()->ProcessWindowEvent(event);
}

// Fails the benchmark when the editor did not start; otherwise shows the TV list and flushes, so
// the first timed operation does not pay for the list's first drawing.
bool Ready(benchmark::State& state, CBenchEditor& editor)
{
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return false;
    }
    ListOf(editor).ShowAllServices(kTvList);
    CBenchEditor::Flush();
    return true;
}

// Clears the selection, then selects count rows from first in steps of step. For example, first
// 1000, step 5 and count 1000 select rows 1000, 1005, ... 5995.
void SelectEvery(CQuellorin9750View& view, int first, int step, int count)
{
    view.SelectNone();
    for (int i = 0; i < count; ++i)
        view.RowsWindow().Select(first + i * step, true);
}

// Answers the move-to-position dialog with position 1, as a user would.
class CPositionAnswer : public wxModalDialogHook
{
public:
    // The hook is active for as long as the object lives, so every modal dialog opened in that
    // time goes through Enter.
    CPositionAnswer() { Register(); }
    ~CPositionAnswer() override { Unregister(); }

protected:
    // Any dialog other than the move dialog is cancelled so it cannot block the run. The move
    // dialog gets position 1, and since a value other than wxID_NONE is returned, the dialog is
    // not shown and ShowModal returns wxID_OK.
    int Enter(wxDialog* dialog) override
    {
        auto* move = dynamic_cast<CVerschiebenAufPosDlg*>(dialog);
        if (!move)
            return wxID_CANCEL;
        move->SetChannelPosition(1);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// A command that changes the tables, run on a selection made before it and
// undone after it, neither timed.
void EditCommand(benchmark::State& state, const char* name, int command, int selectStep,
                 int selectCount, int prepareCommand = 0)
{
    CBenchEditor editor;
    if (!Ready(state, editor))
        return;
    CQuellorin9750View& view = ListOf(editor);
    CQuellorin9750Doc& doc = editor.Document();
    CPositionAnswer answer;
    if (command == ID_CHANNEL_NEW)
    {
        // Every TV slot is in use: one channel goes first, to make room.
        doc.Edit("room", [](CChannelDatabase& db) { db.services.DeleteService(&db.services[9999]); },
                 {CDocHint(kHintTablesReplaced)});
        // Flushed before the split starts, so redrawing after the deletion is not counted. The
        // deletion comes before the loop reads the undo position, so the undo loop never takes it
        // back.
        CBenchEditor::Flush();
    }
    // What runs between Pause and Resume is left out of the figure: selecting, preparing, checking
    // and undoing.
    CWorkSplit split(state, name);
    for (auto _ : state)
    {
        split.Pause();
        // The undo position before anything this iteration does. The loop below undoes back to it.
        const wxCommand* undoable = doc.GetCommandProcessor()->GetCurrentCommand();
        if (selectCount > 0)
            SelectEvery(view, 1000, selectStep, selectCount);
        else
            view.SelectNone();
        // Used by FavouriteRemove: the rows go into favourite list 1 first, so removing them from
        // all lists has something to do. The undo loop also takes back this step.
        if (prepareCommand)
            Command(prepareCommand);
        CBenchEditor::Flush();
        // If the timed command leaves this position unchanged, it added no undo step, which is
        // taken to mean it changed nothing.
        const wxCommand* prepared = doc.GetCommandProcessor()->GetCurrentCommand();
        split.Resume();
        Command(command);
        CBenchEditor::Flush();
        split.Pause();
        if (doc.GetCommandProcessor()->GetCurrentCommand() == prepared)
        {
            state.SkipWithError("the command changed nothing");
            return;
        }
        // Undoes both the command and any prepared step, stopping early when nothing is left to
        // undo. Each undo is flushed so the next iteration starts from the drawn original state.
        while (doc.GetCommandProcessor()->GetCurrentCommand() != undoable && doc.CanUndo())
        {
            doc.Undo();
            CBenchEditor::Flush();
        }
        split.Resume();
    }
}

void Mark(benchmark::State& state)
{
    // 1,000 rows, every fifth from row 1000, as SelectEvery traces.
    EditCommand(state, kMark, ID_MARK, 5, 1000);
}

void FavouriteAdd(benchmark::State& state)
{
    EditCommand(state, kFavouriteAdd, ID_FAVOURITES_TOGGLE_1, 5, 1000);
}

void FavouriteRemove(benchmark::State& state)
{
    EditCommand(state, kFavouriteRemove, ID_FAVOURITES_REMOVE_ALL, 5, 1000, ID_FAVOURITES_TOGGLE_1);
}

void Move(benchmark::State& state)
{
    // 100 rows, every twentieth: rows 1000, 1020, ... 2980.
    EditCommand(state, kMove, ID_MOVE_TO_POSITION, 20, 100);
}

void NewChannel(benchmark::State& state)
{
    // No selection; EditCommand deletes a channel beforehand to make room for the new one.
    EditCommand(state, kNew, ID_CHANNEL_NEW, 0, 0);
}

// The naive way selects each row on its own through the rows window. The loop reads RowCount again
// on every pass. Clearing the selection is left out of the time.
void SelectAll(benchmark::State& state, bool naive)
{
    CBenchEditor editor;
    if (!Ready(state, editor))
        return;
    CQuellorin9750View& view = ListOf(editor);
    CWorkSplit split(state, naive ? kSelectAllNaive : kSelectAll);
    for (auto _ : state)
    {
        split.Pause();
        view.SelectNone();
        CBenchEditor::Flush();
        split.Resume();
        if (naive)
        {
            for (int row = 0; row < view.RowCount(); ++row)
                view.RowsWindow().Select(row, true);
        }
        else
        {
            Command(ID_EDIT_SELECT_ALL);
        }
        CBenchEditor::Flush();
    }
    // Checks only the selection left by the last iteration.
    if (static_cast<int>(view.SelectedRows().size()) != view.RowCount())
        state.SkipWithError("not every row was selected");
}

void SelectAllCommand(benchmark::State& state)
{
    SelectAll(state, false);
}

void SelectAllNaive(benchmark::State& state)
{
    SelectAll(state, true);
}

void SelectScrambled(benchmark::State& state)
{
    CBenchEditor editor;
    if (!Ready(state, editor))
        return;
    CQuellorin9750View& view = ListOf(editor);
    CWorkSplit split(state, kSelectScrambled);
    for (auto _ : state)
    {
        split.Pause();
        view.SelectNone();
        CBenchEditor::Flush();
        split.Resume();
        Command(ID_SELECT_SCRAMBLED);
        CBenchEditor::Flush();
    }
    // Reports how many rows the command selected in the last iteration. Nothing checks that this
    // is more than zero.
    state.counters["selected"] = static_cast<double>(view.SelectedRows().size());
}

// Each operation one sort from the menu, from the other order.
void SortFromMenu(benchmark::State& state, bool byName)
{
    CBenchEditor editor;
    if (!Ready(state, editor))
        return;
    // Each iteration first sorts by the other key, untimed, so that every timed sort really
    // reorders the rows.
    CWorkSplit split(state, byName ? kSortName : kSortNumber);
    for (auto _ : state)
    {
        split.Pause();
        Command(byName ? ID_SORT_BY_NUMBER : ID_SORT_BY_NAME);
        CBenchEditor::Flush();
        split.Resume();
        Command(byName ? ID_SORT_BY_NAME : ID_SORT_BY_NUMBER);
        CBenchEditor::Flush();
    }
}

void SortByNameFromMenu(benchmark::State& state)
{
    SortFromMenu(state, true);
}

void SortByNumberFromMenu(benchmark::State& state)
{
    SortFromMenu(state, false);
}

// Each operation one switch: to the radio list, then back to TV.
void SwitchTvRadio(benchmark::State& state)
{
    CBenchEditor editor;
    if (!Ready(state, editor))
        return;
    bool radio = false;
    CWorkSplit split(state, kSwitch);
    for (auto _ : state)
    {
        // Toggled before each command, so odd operations go to the radio list and even ones go
        // back to TV.
        radio = !radio;
        Command(radio ? ID_VIEW_RADIO : ID_VIEW_TELEVISION);
        CBenchEditor::Flush();
    }
    // With the 20 registered iterations the run ends on TV, so 10,000 rows are expected. After an
    // odd count it ends on radio, so 4,999.
    if (ListOf(editor).RowCount() != (radio ? 4999 : 10000))
        state.SkipWithError("the list did not switch");
}

// Runs during static initialisation, before main. The bool exists only so the lambda has something
// to initialise.
const bool registered = []
{
    const struct
    {
        const char* name;
        void (*run)(benchmark::State&);
        int iterations;
    } benchmarks[] = {
        {kSelectAll, SelectAllCommand, 20},
        {kSelectAllNaive, SelectAllNaive, 3},
        {kSelectScrambled, SelectScrambled, 20},
        {kMark, Mark, 10},
        {kFavouriteAdd, FavouriteAdd, 10},
        {kFavouriteRemove, FavouriteRemove, 10},
        {kMove, Move, 10},
        {kNew, NewChannel, 10},
        {kSortName, SortByNameFromMenu, 10},
        {kSortNumber, SortByNumberFromMenu, 10},
        {kSwitch, SwitchTvRadio, 20},
    };
    for (const auto& b : benchmarks)
        RegisterWindowBenchmark(b.name, b.run, b.iterations);
    return AddGuiTargetSummary(
        [](const CTimeCollector& times)
        {
            // Only select-all has a naive figure; the other lines have no naiveName, so
            // PrintTarget prints no baseline for them.
            PrintInteractionFigures(
                times, {
                           {"select all 10,000 TV channels", kSelectAll, kSelectAllNaive, "rows selected one by one"},
                           {"select the scrambled channels", kSelectScrambled},
                           {"mark 1,000 selected channels", kMark},
                           {"add 1,000 selected to favourite list 1", kFavouriteAdd},
                           {"take 1,000 selected out of all favourites", kFavouriteRemove},
                           {"move 100 selected channels to position 1", kMove},
                           {"a new channel", kNew},
                           {"sort by name from the menu", kSortName},
                           {"sort by number from the menu", kSortNumber},
                           {"switch between the TV and the radio list", kSwitch},
                       });
        });
}();
} // namespace
