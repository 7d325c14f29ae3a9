// The channel list's header as the user works it with the mouse, and the
// widths, order and hidden columns a later start finds in the settings.
#include "AppFixture.h"
#include "HeaderMouse.h"
#include "ListSteps.h"

#include "channellist/Quellorin9750View.h"
#include "channellist/SortListCtrl.h"
#include "database/RecordText.h"
#include "frame/MainFrame.h"
#include "languages/Resources.h"

#include <set>

namespace
{
using View = CQuellorin9750View;

// Each test calls Open itself, so a test can store settings before the application starts.
class ListColumns : public AppFixture
{
  protected:
    void Open()
    {
        // The ASSERTs leave only Open; table stays null when it fails.
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        table = ActiveList()->ListCtrl();
        ASSERT_NE(table, nullptr);
    }

    // The header's x where a column (by index) shows, `offset` pixels into it.
    int HeaderX(int column, int offset = 10) const
    {
        int x = 0;
        for (int display = 0; display < table->DisplayOf(column); ++display)
            x += table->GetColumnWidth(display);
        return x + offset;
    }
    void Mouse(HeaderButton what, int x)
    {
        // Flush lets the header's handlers run before the next step reads the state.
        HeaderMouse(*table, what, x);
        Flush();
    }
    void ClickHeader(int column)
    {
        // A press and release at the same x count as a click and sort by that column.
        Mouse(HeaderButton::press, HeaderX(column));
        Mouse(HeaderButton::release, HeaderX(column));
    }
    std::vector<wxString> Headers() const
    {
        std::vector<wxString> headers;
        // Texts come in display order, not in column index order.
        for (int display = 0; display < table->GetColumnCount(); ++display)
        {
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT);
            table->GetColumn(display, item);
            headers.push_back(item.GetText());
        }
        return headers;
    }

    CSortListCtrl* table = nullptr;
};

TEST_F(ListColumns, ClickingAHeaderSortsUpThenDown)
{
    Open();
    // The first click on a column sorts it up, and a second click on it sorts it down; the sort
    // indicator uses the display place.
    ClickHeader(View::kColName);
    std::vector<std::string> names = RowNames();
    EXPECT_EQ(names.front(), "3sat HD");
    EXPECT_EQ(names.back(), "ZDFneo HD");
    EXPECT_TRUE(table->SortAscending());
    ClickHeader(View::kColName);
    names = RowNames();
    EXPECT_EQ(names.front(), "ZDFneo HD");
    EXPECT_FALSE(table->SortAscending());
    EXPECT_EQ(table->GetSortIndicator(), table->DisplayOf(View::kColName));

    // Another column sorts up first; numbers by their value.
    ClickHeader(View::kColServiceId);
    EXPECT_TRUE(table->SortAscending());
    EXPECT_EQ(names.size(), RowNames().size());
    EXPECT_EQ(RowNames().front(), "Sky Cinema Premieren HD") << "service id 10 before 51 and 129";
}

TEST_F(ListColumns, WidthsOrderAndHiddenColumnsSurviveARestart)
{
    Open();
    // The list kind column is hidden first, so the restart must bring back a shorter header.
    table->ToggleColumn(View::kColListKind);
    // The satellite's header dragged to the far left.
    Mouse(HeaderButton::press, HeaderX(View::kColSatellite));
    // A first small move starts the header drag; the release at x 2 puts the satellite column
    // leftmost.
    Mouse(HeaderButton::dragTo, HeaderX(View::kColSatellite) - 40);
    Mouse(HeaderButton::dragTo, 2);
    Mouse(HeaderButton::release, 2);
    ASSERT_EQ(table->Layout().VisibleOrder().front(), View::kColSatellite);
    // The frequency column resized with its divider.
    const int frequency = table->DisplayOf(View::kColFrequency);
    table->SetColumnWidth(frequency, 77);
    // The width change alone is not stored; the end-drag event makes the list record it in its
    // layout.
    wxListEvent resized(wxEVT_LIST_COL_END_DRAG, table->GetId());
    resized.m_col = frequency;
    table->ProcessWindowEvent(resized);
    Flush();
    // The name's divider double-clicked: as wide as the longest name.
    Mouse(HeaderButton::doubleClick,
          HeaderX(View::kColName, table->GetColumnWidth(table->DisplayOf(View::kColName))));
    const int nameWidth = table->Layout().Width(View::kColName);
    EXPECT_GT(nameWidth, table->GetTextExtent("Sky Cinema Premieren HD").x);
    // Where showing the hidden column now would put it.
    CColumnLayout shownNow = table->Layout();
    shownNow.Show(View::kColListKind, 1);
    const std::vector<int> expectedShown = shownNow.VisibleOrder();
    ASSERT_NE(expectedShown.front(), View::kColListKind);
    // Stop and a second Open make the application read widths, order and hidden columns back from
    // the settings.
    Stop();

    Open();
    EXPECT_EQ(table->GetColumnCount(), View::kColumnCount - 1);
    EXPECT_FALSE(table->Layout().IsVisible(View::kColListKind));
    EXPECT_EQ(table->Layout().VisibleOrder(),
              (std::vector<int>{View::kColSatellite, View::kColNumber, View::kColName,
                                View::kColFrequency, View::kColPlane, View::kColSymbolRate,
                                View::kColServiceId, View::kColScrambled, View::kColMarked,
                                View::kColNetwork}));
    EXPECT_EQ(table->GetColumnWidth(table->DisplayOf(View::kColFrequency)), 77);
    EXPECT_EQ(table->Layout().Width(View::kColName), nameWidth);
    // The satellite is now the first display column, so cell 0 of row 0 shows the satellite.
    EXPECT_EQ(ActiveList()->CellText(0, 0), "Astra 1") << "cells follow the order";

    // Shown again, the hidden column comes back.
    table->ToggleColumn(View::kColListKind);
    EXPECT_EQ(table->GetColumnCount(), View::kColumnCount);
    EXPECT_GT(table->Layout().Width(View::kColListKind), 0);
    EXPECT_EQ(table->Layout().VisibleOrder(), expectedShown) << "back at its place, not leftmost";
}

TEST_F(ListColumns, AHeaderDraggedRightLandsWhereReleasedAndTheOrderIsKept)
{
    Open();
    // The number column (first) dropped over the middle of the third, and
    // then the name (now first) dropped beyond the last header.
    const std::vector<int> before = table->Layout().VisibleOrder();
    ASSERT_EQ(before.front(), View::kColNumber);
    const int third = before[2];
    Mouse(HeaderButton::press, HeaderX(View::kColNumber));
    Mouse(HeaderButton::dragTo, HeaderX(View::kColNumber) + 30);
    // The release lands 5 pixels past the middle of the third header, so the number column lands
    // at place 2.
    Mouse(HeaderButton::dragTo, HeaderX(third, table->GetColumnWidth(2) / 2 + 5));
    Mouse(HeaderButton::release, HeaderX(third, table->GetColumnWidth(2) / 2 + 5));
    // Expected order: the number column taken from the front and put back at place 2.
    std::vector<int> expected = before;
    expected.erase(expected.begin());
    expected.insert(expected.begin() + 2, View::kColNumber);
    EXPECT_EQ(table->Layout().VisibleOrder(), expected);
    EXPECT_EQ(StoredLong("Header/Order/Column02"), View::kColNumber);

    ASSERT_EQ(expected.front(), View::kColName);
    int end = 0;
    for (int display = 0; display < table->GetColumnCount(); ++display)
        end += table->GetColumnWidth(display);
    Mouse(HeaderButton::press, HeaderX(View::kColName));
    Mouse(HeaderButton::dragTo, HeaderX(View::kColName) + 30);
    // The release 3 pixels before the end of the last header sends the name to the last place.
    Mouse(HeaderButton::dragTo, end - 3);
    Mouse(HeaderButton::release, end - 3);
    expected.erase(expected.begin());
    expected.push_back(View::kColName);
    EXPECT_EQ(table->Layout().VisibleOrder(), expected);
    EXPECT_EQ(StoredLong("Header/Order/Column00"), expected.front());
    // The order stores each column exactly once, so the count stays kColumnCount.
    EXPECT_EQ(table->GetColumnCount(), View::kColumnCount) << "no column lost or doubled";
    // A click on a header still sorts by the column shown there.
    ClickHeader(View::kColName);
    EXPECT_EQ(table->SortColumn(), View::kColName);
    EXPECT_EQ(table->GetSortIndicator(), table->DisplayOf(View::kColName));
}

TEST_F(ListColumns, ADamagedStoredOrderStillShowsEveryColumnOnce)
{
    // Duplicate, out-of-range and negative stored columns must still give each header once.
    Store("Header/Order/Column00", 3);
    Store("Header/Order/Column01", 3);
    Store("Header/Order/Column02", 42);
    Store("Header/Order/Column03", -5);
    Store("Header/Order/Column10", 0);
    Open();
    const std::vector<wxString> headers = Headers();
    EXPECT_EQ(headers.size(), static_cast<size_t>(View::kColumnCount));
    EXPECT_EQ(std::set<wxString>(headers.begin(), headers.end()).size(), headers.size());
    // The test expects the name's header at the last place, the place Column10 stores.
    EXPECT_EQ(headers.back(), ResourceString(IDS_COLUMN_NAME)) << "the last stored place is kept";
}

TEST_F(ListColumns, NoStoredOrderPutsTheNumberFirstAndTheNameSecond)
{
    // Without stored settings the number column comes first and the name second.
    Open();
    const std::vector<wxString> headers = Headers();
    ASSERT_GE(headers.size(), 2u);
    EXPECT_EQ(headers[0], ResourceString(IDS_COLUMN_NUMBER));
    EXPECT_EQ(headers[1], ResourceString(IDS_COLUMN_NAME));
}
} // namespace
