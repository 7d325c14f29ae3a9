// The channel list at work on the full database (10,000 TV channels shown):
// showing, sorting, deleting 1,000 selected rows, dragging 100 rows and a
// zoom step, each with the windows drawn, beside a plain non-virtual list
// control filled with the same rows (the naive way to show them).
#include "bench/TimeCollector.h"
#include "bench/gui/BenchEditor.h"
#include "bench/gui/GuiBenchmarks.h"
#include "bench/gui/WorkSplit.h"
#include "channellist/Quellorin9750View.h"
#include "channellist/RowFlowCtrl.h"
#include "channellist/RowsDrag.h"
#include "channellist/SortListCtrl.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/WindowIds.h"

#include <benchmark/benchmark.h>

#include <wx/frame.h>
#include <wx/listctrl.h>

namespace
{
const char* const kShow = "Window/List/ShowAllTv";
const char* const kShowList = "Window/List/ShowAllTvListPresentation";
const char* const kSort = "Window/List/SortByName";
const char* const kDelete = "Window/List/Delete1000";
const char* const kDeleteList = "Window/List/Delete1000ListPresentation";
const char* const kDrag = "Window/List/Drag100";
const char* const kZoom = "Window/List/ZoomStep";
const char* const kPlain = "Window/List/PlainReportFill (naive)";

// Dereferences the list view without a check, so the editor must have started.
CQuellorin9750View& ListOf(const CBenchEditor& editor)
{
    return *editor.Window().ListView();
}

// Sends a menu event through the main frame, the same route a menu or ribbon click takes, handled
// at once.
void Command(int id)
{
    wxCommandEvent event(wxEVT_MENU, WindowIdOf(id));
    event.SetEventObject(MainFrame());
    MainFrame()->ProcessWindowEvent(event);
}

// Starts the editor in the given presentation; false (with the benchmark
// failed) when it cannot start.
bool Ready(benchmark::State& state, CBenchEditor& editor, int presentation = ID_VIEW_DETAILS)
{
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return false;
    }
    // Details is the presentation the list starts in, so only other presentations need a command.
    if (presentation != ID_VIEW_DETAILS)
        Command(presentation);
    ListOf(editor).ShowAllServices(kTvList);
    CBenchEditor::Flush();
    return true;
}

// Selection starts at row 0. Step 10 with count 1000 selects rows 0, 10, ... 9990, every tenth of
// the 10,000. Step 20 with count 100 selects rows 0 to 1980.
void SelectEvery(CQuellorin9750View& view, int step, int count)
{
    view.SelectNone();
    for (int i = 0; i < count; ++i)
        view.RowsWindow().Select(i * step, true);
}

void Show(benchmark::State& state, int presentation)
{
    CBenchEditor editor;
    if (!Ready(state, editor, presentation))
        return;
    CWorkSplit split(state, presentation == ID_VIEW_DETAILS ? kShow : kShowList);
    for (auto _ : state)
    {
        // The list is already showing from Ready, so each timed operation shows the whole TV list
        // again.
        ListOf(editor).ShowAllServices(kTvList);
        CBenchEditor::Flush();
    }
}

void ShowDetails(benchmark::State& state)
{
    Show(state, ID_VIEW_DETAILS);
}

void ShowListPresentation(benchmark::State& state)
{
    Show(state, ID_VIEW_LIST);
}

void SortByName(benchmark::State& state)
{
    CBenchEditor editor;
    if (!Ready(state, editor))
        return;
    // A click on the header, as the user sorts: up, then down, then up ...
    CSortListCtrl* table = ListOf(editor).ListCtrl();
    CWorkSplit split(state, kSort);
    for (auto _ : state)
    {
        table->SortByColumn(CQuellorin9750View::kColName);
        CBenchEditor::Flush();
    }
}

void Delete(benchmark::State& state, int presentation)
{
    CBenchEditor editor;
    if (!Ready(state, editor, presentation))
        return;
    CQuellorin9750View& view = ListOf(editor);
    CWorkSplit split(state, presentation == ID_VIEW_DETAILS ? kDelete : kDeleteList);
    for (auto _ : state)
    {
        split.Pause();
        SelectEvery(view, 10, 1000);
        CBenchEditor::Flush();
        split.Resume();
        Command(ID_CHANNEL_DELETE);
        CBenchEditor::Flush();
        split.Pause();
        // 10,000 rows minus the 1,000 deleted leaves 9,000. Any other count means the command
        // failed.
        if (view.RowCount() != 9000)
        {
            state.SkipWithError("the rows were not deleted");
            return;
        }
        // The undo, untimed, restores all 10,000 rows, so every iteration deletes the same rows.
        editor.Document().Undo();
        CBenchEditor::Flush();
        split.Resume();
    }
}

void DeleteDetails(benchmark::State& state)
{
    Delete(state, ID_VIEW_DETAILS);
}

void DeleteListPresentation(benchmark::State& state)
{
    Delete(state, ID_VIEW_LIST);
}

void Drag(benchmark::State& state)
{
    CBenchEditor editor;
    if (!Ready(state, editor))
        return;
    CQuellorin9750View& view = ListOf(editor);
    CSortListCtrl* table = view.ListCtrl();
    constexpr int kDropRow = 3000;
    CWorkSplit split(state, kDrag);
    for (auto _ : state)
    {
        split.Pause();
        SelectEvery(view, 20, 100);
        // Row 0 is always among the selected rows. Its row after the drop shows whether the block
        // moved.
        const CServiceData* first = view.RowService(0);
        // The drop row at the top of the list, well on the screen.
        table->EnsureVisible(kDropRow + 2 * table->GetCountPerPage());
        table->EnsureVisible(kDropRow);
        CBenchEditor::Flush();
        wxRect rect;
        // The drop point is 20 pixels into the drop row at half its height, turned into screen
        // coordinates before it goes to the drag.
        table->GetItemRect(kDropRow, rect);
        const wxPoint drop = table->ClientToScreen(wxPoint(rect.x + 20, rect.y + rect.height / 2));
        split.Resume();
        // The mouse goes down on a selected row, moves to the drop row and
        // lets go.
        table->Drag().Begin();
        table->Drag().MoveTo(drop);
        table->Drag().DropAt(drop);
        CBenchEditor::Flush();
        split.Pause();
        // The 100 selected rows all lie above row 3000. Once they leave their places, the drop row
        // moves up by 100, so the first moved row must sit at row 2900 or below it.
        if (view.FindRow(first) < kDropRow - 100)
        {
            state.SkipWithError("the rows did not move");
            return;
        }
        // The undo restores the original order, so every iteration drags the same rows.
        editor.Document().Undo();
        CBenchEditor::Flush();
        split.Resume();
    }
}

void Zoom(benchmark::State& state)
{
    CBenchEditor editor;
    if (!Ready(state, editor, ID_VIEW_LIST))
        return;
    int width = 100;
    CWorkSplit split(state, kZoom);
    for (auto _ : state)
    {
        // One step of the status bar's slider.
        width = width == 180 ? 100 : width + 1;
        wxCommandEvent slider(wxEVT_SLIDER, WindowIdOf(ID_ZOOM_SLIDER));
        slider.SetInt(width);
        MainFrame()->ProcessWindowEvent(slider);
        CBenchEditor::Flush();
    }
    // The list's entry width must equal the last slider value sent.
    if (ListOf(editor).FlowCtrl()->EntryWidth() != width)
        state.SkipWithError("the zoom did not reach the list");
}

// A new top-level frame each iteration, holding a non-virtual report control with the view's
// column headers and widths, filled cell by cell with the view's text. The frame is shown before
// filling, so rows go into a visible control.
void PlainReportFill(benchmark::State& state)
{
    CBenchEditor editor;
    if (!Ready(state, editor))
        return;
    CQuellorin9750View& view = ListOf(editor);
    CSortListCtrl* table = view.ListCtrl();
    for (auto _ : state)
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "plain", wxDefaultPosition, wxSize(1200, 800));
        auto* plain =
            new wxListCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
        for (int display = 0; display < table->GetColumnCount(); ++display)
        {
            wxListItem header;
            header.SetMask(wxLIST_MASK_TEXT);
            table->GetColumn(display, header);
            plain->AppendColumn(header.GetText(), wxLIST_FORMAT_LEFT,
                                table->GetColumnWidth(display));
        }
        frame->Show();
        for (long row = 0; row < view.RowCount(); ++row)
        {
            plain->InsertItem(row, view.CellText(row, 0));
            for (int display = 1; display < table->GetColumnCount(); ++display)
                plain->SetItem(row, display, view.CellText(row, display));
        }
        CBenchEditor::Flush();
        // Only destroying the frame is left out of the time. Building and filling it, drawing
        // included, are counted.
        state.PauseTiming();
        frame->Destroy();
        CBenchEditor::Flush();
        state.ResumeTiming();
    }
}

const bool registered = []
{
    // Showing the list has a 100 ms target and a zoom step 30 ms; the other figures use the
    // interaction target.
    const auto add = RegisterWindowBenchmark;
    add(kShow, ShowDetails, 20);
    add(kShowList, ShowListPresentation, 20);
    add(kSort, SortByName, 20);
    add(kDelete, DeleteDetails, 10);
    add(kDeleteList, DeleteListPresentation, 10);
    add(kDrag, Drag, 10);
    add(kZoom, Zoom, 50);
    add(kPlain, PlainReportFill, 2);
    return AddGuiTargetSummary(
        [](const CTimeCollector& times)
        {
            const double plain = times.SecondsPerIteration(kPlain);
            const char* naive = "plain list filled";
            const double interaction = InteractionTargetMs();
            const struct
            {
                const char* what;
                const char* name;
                double targetMs;
            } figures[] = {
                {"show all 10,000 TV channels", kShow, 100},
                {"the same in the list presentation", kShowList, 100},
                {"sort them by name (a header click)", kSort, interaction},
                {"delete 1,000 selected channels", kDelete, interaction},
                {"the same in the list presentation", kDeleteList, interaction},
                {"drag 100 selected channels", kDrag, interaction},
                {"a zoom step in the list presentation", kZoom, 30},
            };
            for (const auto& figure : figures)
            {
                // The plain fill's time is printed beside every figure as its naive baseline.
                PrintTarget(figure.what, times.SecondsPerIteration(figure.name), figure.targetMs, plain, naive);
                PrintSplit(times, figure.name);
            }
        });
}();
} // namespace
