// The channel list's context menu: the language library's popup menu 311
// with the document's favourite lists and texts that fit what is shown.
#include "channellist/Quellorin9750View.h"

#include "database/ChannelDatabase.h"
#include "database/RecordText.h"
#include "document/Quellorin9750Doc.h"
#include "document/DocumentWindow.h"
#include "languages/LanguageLibrary.h"
#include "languages/Resources.h"

#include <wx/log.h>
#include <wx/menu.h>

#include <memory>

namespace
{
// Places in the popup, separators counted.
constexpr size_t kFavouritesListsFirst = 2;
// These are positions in the top menu. Position 7 is the highest used, so a menu with seven items
// or fewer is refused.
constexpr size_t kDeleteEntry = 2;
constexpr size_t kNewServiceEntry = 7;

// Doubling "&" shows the character itself instead of taking it as a menu mnemonic.
wxString MenuText(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("&", "&&");
    return escaped;
}
} // namespace

void CQuellorin9750View::ShowListContextMenu(const wxPoint& screen)
{
    const std::vector<const CServiceData*> selected = SelectedServices();
    // The first selected service, or null, is announced before the frame is checked, so it happens
    // even when no menu is shown.
    AnnounceService(selected.empty() ? nullptr : selected.front());
    if (!Frame())
        return;
    // The menu is destroyed when `menu` goes out of scope, after PopupMenu has returned.
    if (std::unique_ptr<wxMenu> menu = MakeContextMenu())
        List()->PopupMenu(menu.get(), List()->ScreenToClient(screen));
}

std::unique_ptr<wxMenu> CQuellorin9750View::MakeContextMenu() const
{
    const IDocumentWindow* frame = Frame();
    CLanguageLibrary* library = LanguageLibrary();
    std::unique_ptr<wxMenu> menu(library ? library->LoadPopupMenu(IDR_POPUP_CHANNEL_LIST)
                                         : nullptr);
    // Passing this check guarantees items exist at positions 0, 2 and 7 for the lookups below.
    if (!frame || !menu || menu->GetMenuItemCount() <= kNewServiceEntry)
    {
        wxLogError("The language library has no channel list menu %d.", IDR_POPUP_CHANNEL_LIST);
        return nullptr;
    }
    const std::vector<const CServiceData*> selected = SelectedServices();

    // If the first item has no submenu, the favourite entries keep the library's texts.
    if (wxMenu* favourites = menu->FindItemByPosition(0)->GetSubMenu())
    {
        favourites->FindItemByPosition(0)->SetItemLabel(
            MenuText(ResourceString(IDS_REMOVE_FROM_ALL_FAVOURITES)));
        const CFavoritenInfoArray& lists = Document()->Db().favouriteLists;
        const CServiceData* only = selected.size() == 1 ? selected.front() : nullptr;
        // From the last list back, so that removing an entry moves none still to come.
        for (int list = 3; list >= 0; --list)
        {
            const size_t position = kFavouritesListsFirst + static_cast<size_t>(list);
            if (position >= favourites->GetMenuItemCount())
                continue;
            wxMenuItem* entry = favourites->FindItemByPosition(position);
            // A favourite list the document does not have loses its entry. An empty name gets a
            // single space as its label.
            const CFavoritenInfo* info = lists.GetAt(list);
            if (!info)
            {
                favourites->Destroy(entry);
                continue;
            }
            const wxString name = wxString::FromUTF8(info->name);
            entry->SetItemLabel(name.empty() ? wxString(" ") : MenuText(name));
            // Only a single selected channel gets the check marks of the lists it belongs to.
            if (entry->IsCheckable())
                entry->Check(only && IsInFavourite(*only, list));
        }
    }
    // Any list kind other than television gets the radio channel text.
    const bool television = frame->ListKind() == kTvList;
    menu->FindItemByPosition(kNewServiceEntry)
        ->SetItemLabel(
            MenuText(ResourceString(television ? IDS_NEW_TV_CHANNEL : IDS_NEW_RADIO_CHANNEL)));
    // In a favourite list the delete entry offers removal from that list instead of deleting
    // channels.
    menu->FindItemByPosition(kDeleteEntry)
        ->SetItemLabel(MenuText(ResourceString(Content() == ListContent::FavouriteList
                                                   ? IDS_REMOVE_FROM_FAVOURITE_LIST
                                                   : IDS_DELETE_CHANNELS)));
    return menu;
}
