// The wxWidgets id under which each program command travels through menus, the ribbon and
// the event tables, and the way back from such an id to the command.
//
// The program's command ids come from the receiver editor's command set: its own commands
// start at 0x8000 and the framework's at 0xE000. wxWidgets menus accept only ids below
// 0x7FFF, so those commands get a window id of their own:
// - a framework command that wxWidgets knows under a stock id (File New, Copy, About, ...)
//   uses that stock id, so wxDocManager and the stock handling serve it unchanged;
// - the other commands from 0x8000 move down by 0x2000 (0x8000 + n -> 0x6000 + n) and the
//   other framework commands from 0xE000 down by 0x7000 (0xE000 + n -> 0x7000 + n);
// - ids below 0x7FFF (window manager, looks) stay as they are.
// The language library names every menu entry and ribbon button by its command id; the
// loader turns those names into these window ids.
#pragma once

#include "languages/ResourceIds.h"

#include <wx/defs.h>

struct StockCommand
{
    int commandId;
    int windowId;
};

inline constexpr StockCommand kStockCommands[] = {
    {ID_FILE_NEW, wxID_NEW},
    {ID_FILE_OPEN, wxID_OPEN},
    {ID_FILE_SAVE, wxID_SAVE},
    {ID_FILE_SAVE_AS, wxID_SAVEAS},
    {ID_FILE_PRINT_SETUP, wxID_PRINT_SETUP},
    {ID_FILE_PRINT, wxID_PRINT},
    {ID_FILE_PRINT_PREVIEW, wxID_PREVIEW},
    {ID_EDIT_COPY, wxID_COPY},
    {ID_EDIT_CUT, wxID_CUT},
    {ID_EDIT_PASTE, wxID_PASTE},
    {ID_EDIT_SELECT_ALL, wxID_SELECTALL},
    {ID_EDIT_UNDO, wxID_UNDO},
    {ID_EDIT_REDO, wxID_REDO},
    {ID_APP_ABOUT, wxID_ABOUT},
    {ID_APP_EXIT, wxID_EXIT},
    {ID_HELP_FINDER, wxID_HELP_CONTENTS},
    {ID_CONTEXT_HELP, wxID_CONTEXT_HELP},
    {ID_HELP, wxID_HELP},
    {ID_VIEW_SMALL_ICONS, wxID_VIEW_SMALLICONS},
    {ID_VIEW_LARGE_ICONS, wxID_VIEW_LARGEICONS},
    {ID_VIEW_LIST, wxID_VIEW_LIST},
    {ID_VIEW_DETAILS, wxID_VIEW_DETAILS},
    {ID_VIEW_BY_NAME, wxID_VIEW_SORTNAME},
};

inline constexpr int kProgramCommandFirst = 0x8000;
inline constexpr int kProgramCommandEnd = 0x9000;
inline constexpr int kFrameworkCommandFirst = 0xE000;
inline constexpr int kFrameworkCommandEnd = 0xEFFF;
inline constexpr int kProgramCommandShift = 0x2000;
inline constexpr int kFrameworkCommandShift = 0x7000;

constexpr int WindowIdOf(int commandId)
{
    for (const StockCommand& stock : kStockCommands)
    {
        if (stock.commandId == commandId)
            return stock.windowId;
    }
    if (commandId >= kProgramCommandFirst && commandId < kProgramCommandEnd)
        return commandId - kProgramCommandShift;
    if (commandId >= kFrameworkCommandFirst && commandId < kFrameworkCommandEnd)
        return commandId - kFrameworkCommandShift;
    return commandId;
}

constexpr int CommandIdOf(int windowId)
{
    for (const StockCommand& stock : kStockCommands)
    {
        if (stock.windowId == windowId)
            return stock.commandId;
    }
    if (windowId >= kProgramCommandFirst - kProgramCommandShift &&
        windowId < kProgramCommandEnd - kProgramCommandShift)
        return windowId + kProgramCommandShift;
    if (windowId >= kFrameworkCommandFirst - kFrameworkCommandShift &&
        windowId < kFrameworkCommandEnd - kFrameworkCommandShift)
        return windowId + kFrameworkCommandShift;
    return windowId;
}
