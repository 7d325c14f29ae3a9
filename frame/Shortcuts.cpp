// The keys of the main window's commands.
#include "frame/Shortcuts.h"

#include "languages/ResourceIds.h"
#include "languages/WindowIds.h"

#include <iterator>

wxAcceleratorTable MainFrameShortcuts()
{
    // Redo has two keys, Ctrl+Y and Ctrl+Shift+Z. Each entry sends the window id that WindowIdOf
    // maps from the command's resource id.
    wxAcceleratorEntry entries[] = {
        {wxACCEL_CTRL, 'N', WindowIdOf(ID_FILE_NEW)},
        {wxACCEL_CTRL, 'O', WindowIdOf(ID_FILE_OPEN)},
        {wxACCEL_CTRL, 'S', WindowIdOf(ID_FILE_SAVE)},
        {wxACCEL_CTRL, 'P', WindowIdOf(ID_FILE_PRINT)},
        {wxACCEL_CTRL, 'Z', WindowIdOf(ID_EDIT_UNDO)},
        {wxACCEL_CTRL, 'Y', WindowIdOf(ID_EDIT_REDO)},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', WindowIdOf(ID_EDIT_REDO)},
        {wxACCEL_CTRL, 'F', WindowIdOf(ID_CHANNEL_SEARCH)},
    };
    // The count comes from the array itself, so adding an entry needs no other change.
    return wxAcceleratorTable(static_cast<int>(std::size(entries)), entries);
}
