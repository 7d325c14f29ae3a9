// The last channels copied, kept in a file of the user's runtime folder.
#include "channellist/KeptClipboardCopy.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace
{
// More than any block of the full tables.
constexpr wxFileOffset kLargestBlock = 16 * 1024 * 1024;
} // namespace

wxString KeptClipboardCopyPath()
{
    wxString folder;
    if (wxGetEnv("XDG_RUNTIME_DIR", &folder) && !folder.empty() && wxDirExists(folder))
        return wxFileName(folder, "quellorin9750-clipboard").GetFullPath();
    return wxFileName(wxFileName::GetTempDir(), "quellorin9750-clipboard-" + wxGetUserId())
        .GetFullPath();
}

bool KeepClipboardCopy(const std::vector<uint8_t>& block)
{
    const wxString path = KeptClipboardCopyPath();
    // Written beside it and renamed, so that a reader never sees half a block.
    const wxString part = path + ".part";
    {
        wxFile file;
        if (!file.Create(part, true, wxS_IRUSR | wxS_IWUSR))
            return false;
        if (file.Write(block.data(), block.size()) != block.size() || !file.Close())
        {
            wxRemoveFile(part);
            return false;
        }
    }
    if (!wxRenameFile(part, path, true))
    {
        wxRemoveFile(part);
        return false;
    }
    return true;
}

bool ReadKeptClipboardCopy(std::vector<uint8_t>& block)
{
    block.clear();
    const wxString path = KeptClipboardCopyPath();
    if (!wxFileExists(path))
        return false;
    wxFile file(path);
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0 || length > kLargestBlock)
        return false;
    block.resize(static_cast<size_t>(length));
    if (length > 0 && file.Read(block.data(), block.size()) != static_cast<ssize_t>(block.size()))
    {
        block.clear();
        return false;
    }
    return true;
}
