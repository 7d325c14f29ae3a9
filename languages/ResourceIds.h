// Numeric ids of everything the program takes from its language library (texts, popup
// menus, the ribbon) and of its commands, plus what the program relies on each library
// to carry. Plain C++ so that the core, the GUI and the tests can all share it.
#pragma once

#include "languages/ExchangeIds.h"

#include <cstddef>

// ---------------------------------------------------------------------------------------
// Supported languages. The settings store keeps the language id; the library file name
// carries the abbreviation (program path without extension + abbreviation + ".xrc").

struct LanguageEntry
{
    int languageId;           // primary language id kept under "Language"/"ActiveLanguage"
    const char* abbreviation; // three letters in the library's file name
    int commandId;            // the command that chooses the language
};

inline constexpr int LANGUAGE_ENGLISH = 9;
inline constexpr int LANGUAGE_GERMAN = 7;
inline constexpr int LANGUAGE_FRENCH = 12;
inline constexpr int LANGUAGE_GREEK = 8;

// ---------------------------------------------------------------------------------------
// Resources other than texts

inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDR_DOCUMENT_TYPE = 130; // the document type string (seven fields)
inline constexpr int IDR_RIBBON = 307;

// The docking panes' pictures: the strip of the property panes' toolbar buttons (16 x 16
// each), the icon of the channel and transponder panes, the satellite pane's icon, and the
// strip whose first picture is the channel search pane's icon.
inline constexpr int IDB_PANE_TOOLBAR = 184;
inline constexpr int IDB_PROPERTIES_PANE_ICON = 168;
inline constexpr int IDB_SATELLITE_PANE_ICON = 336;
inline constexpr int IDB_SEARCH_PANE_ICONS = 113;

// Popup menus. In the library each one is the popup itself (no surrounding menu bar).
inline constexpr int IDR_POPUP_CHANNEL_LIST = 311;
inline constexpr int IDR_POPUP_SATELLITE = 315;
inline constexpr int IDR_POPUP_PROVIDER = 316;
inline constexpr int IDR_POPUP_FAVOURITE_LIST = 317;
inline constexpr int IDR_POPUP_TRANSPONDER = 318;
inline constexpr int IDR_POPUP_SATELLITES_ROOT = 319;
inline constexpr int IDR_POPUP_PROVIDERS_ROOT = 320;
inline constexpr int IDR_POPUP_FAVOURITES_ROOT = 321;

// The move-to-position dialog: the position's edit field and the spin button that steps it.
inline constexpr int IDD_MOVE_TO_POSITION = 338;
inline constexpr int IDC_POSITION_EDIT = 1010;
inline constexpr int IDC_POSITION_SPIN = 1015;
// Dialog templates, named by their id in the library; their controls are named by their
// control ids.
inline constexpr int IDD_STATISTICS = 322;

// Statistics dialog (322). The pie chart takes the place of the placeholder 1 ("unknown"
// in the library); 2 closes the dialog.
inline constexpr int IDC_STATISTICS_CHART = 1;
inline constexpr int IDC_STATISTICS_CLOSE = 2;
inline constexpr int IDC_STATISTICS_SATELLITES = 1009;
inline constexpr int IDC_STATISTICS_TV = 1042;
inline constexpr int IDC_STATISTICS_RADIO = 1043;
inline constexpr int IDC_STATISTICS_TOTAL = 1046;
inline constexpr int IDC_STATISTICS_STATUS = 1047;
inline constexpr int IDC_STATISTICS_TRANSPONDERS = 1048;
inline constexpr int IDC_STATISTICS_EXTRA = 1075;
inline constexpr int IDC_STATISTICS_ROTATION = 1114;
inline constexpr int IDC_STATISTICS_SEPARATION = 1115;

// Status bar panes.
inline constexpr int ID_STATUS_PANE_TEXT = 120;
inline constexpr int ID_STATUS_PANE_COUNT = 121;

// ---------------------------------------------------------------------------------------
// String table

inline constexpr int IDS_COMPONENT_SERVICES_FAILED = 100;
inline constexpr int IDS_TREE_SATELLITES = 101;
inline constexpr int IDS_TREE_PROVIDERS = 102;
inline constexpr int IDS_TREE_FAVOURITES = 103;
inline constexpr int IDS_LIST_KIND_TV = 104;
inline constexpr int IDS_LIST_KIND_RADIO = 105;
inline constexpr int IDS_EMPTY_LIST = 106; // empty channel list and empty printout

// Column headers: the list loads 107 to 121, 124 and 125 as one array of 17 texts.
inline constexpr int IDS_COLUMN_NUMBER = 107;
inline constexpr int IDS_COLUMN_NAME = 108;
inline constexpr int IDS_COLUMN_LIST = 109;
inline constexpr int IDS_COLUMN_SATELLITE = 110;
inline constexpr int IDS_COLUMN_FREQUENCY = 111;
inline constexpr int IDS_COLUMN_POLARISATION = 112;
inline constexpr int IDS_COLUMN_SYMBOL_RATE = 113;
inline constexpr int IDS_COLUMN_SERVICE_ID = 114;
inline constexpr int IDS_COLUMN_VIDEO_PID = 115;
inline constexpr int IDS_COLUMN_AUDIO_PID = 116;
inline constexpr int IDS_COLUMN_PCR_PID = 117;
inline constexpr int IDS_COLUMN_TELETEXT_PID = 118;
inline constexpr int IDS_COLUMN_SCRAMBLED = 119;
inline constexpr int IDS_COLUMN_MARKED = 120;
inline constexpr int IDS_COLUMN_FAVOURITES = 121;
inline constexpr int IDS_COLUMN_LOCKED = 124;
inline constexpr int IDS_COLUMN_PROVIDER = 125;

inline constexpr int IDS_STATUS_READY = 122;       // fixed status pane 120
inline constexpr int IDS_STATUS_NO_CHANNELS = 123; // count pane and search pane before a count
inline constexpr int IDS_CHANNEL_SINGULAR = 126;   // " %i %s" with exactly one row
inline constexpr int IDS_CHANNEL_PLURAL = 127;     // " %i %s" otherwise
inline constexpr int IDS_APP_TITLE = 128;
inline constexpr int IDS_PAGE = 129; // printout footer "%s: %i"
inline constexpr int IDS_DOCUMENT_TYPE = 130;
inline constexpr int IDS_WINDOW_MANAGER = 131;
inline constexpr int IDS_SEARCH_PANE_TITLE = 134;
inline constexpr int IDS_PRINT_TV_LIST = 135;
inline constexpr int IDS_PRINT_RADIO_LIST = 136;
inline constexpr int IDS_TRANSPONDER = 137;
inline constexpr int IDS_SCRAMBLED = 138;
inline constexpr int IDS_MARKED = 139;
inline constexpr int IDS_GROUP_CHANNEL = 141;
inline constexpr int IDS_GROUP_FAVOURITES = 142;
inline constexpr int IDS_STATISTICS_CHART_TITLE = 143;
inline constexpr int IDS_STATISTICS_RADIO = 145;
inline constexpr int IDS_REMOVE_FROM_ALL_FAVOURITES = 146;
inline constexpr int IDS_NEW_RADIO_CHANNEL = 147;
inline constexpr int IDS_NEW_TV_CHANNEL = 148;
inline constexpr int IDS_DELETE_CHANNELS = 149;
inline constexpr int IDS_REMOVE_FROM_FAVOURITE_LIST = 150;
inline constexpr int IDS_PRINT_FAVOURITE_LIST = 151;
inline constexpr int IDS_PRINT_SATELLITE = 152;
inline constexpr int IDS_PRINT_PROVIDER = 153;
inline constexpr int IDS_TRANSPONDER_TITLE = 154; // transponder pane and printout title
inline constexpr int IDS_SATELLITE_PANE_TITLE = 155;
inline constexpr int IDS_TOOLTIPS_WITH_DESCRIPTIONS = 156;
inline constexpr int IDS_TOOLTIPS_WITHOUT_DESCRIPTIONS = 157;
inline constexpr int IDS_SERVICE_PANE_TITLE = 158;
inline constexpr int IDS_TOOLTIPS_OFF = 159;
inline constexpr int IDS_COLOUR_AUTOMATIC = 160;
inline constexpr int IDS_COLOUR_MORE = 161;
inline constexpr int IDS_OPTIONS_CHANNEL_COLOURS = 162;
inline constexpr int IDS_OPTIONS_TREE_COLOURS = 163;
inline constexpr int IDS_OPTIONS_CAPTION = 164;
inline constexpr int IDS_OPTIONS_PAGE_RESOURCES = 165;
inline constexpr int IDS_OPTIONS_PAGE_CONCRETE = 166;
inline constexpr int IDS_OPTIONS_PAGE_APPLICATION = 167;
inline constexpr int IDS_OPTIONS_PAGE_CREDITS = 190;
inline constexpr int IDS_SATELLITE_ORDER_NAME = 169;      // SatelliteOrder 0
inline constexpr int IDS_SATELLITE_ORDER_POSITION = 170;  // SatelliteOrder 1
inline constexpr int IDS_SATELLITE_ORDER_TABLE = 171;     // SatelliteOrder 2
inline constexpr int IDS_FAV_SELECTION_CLEAR = 172;       // FavHoldSelection 0
inline constexpr int IDS_FAV_SELECTION_HOLD = 173;        // FavHoldSelection 1
inline constexpr int IDS_FAV_NUMBERING_CONSECUTIVE = 174; // favourites numbering 1
inline constexpr int IDS_FAV_NUMBERING_POSITION = 175;    // favourites numbering 0
inline constexpr int IDS_PASTE_KEEP_FAVOURITES = 176;     // paste-favourites option 0
inline constexpr int IDS_PASTE_CLEAR_FAVOURITES = 177;    // paste-favourites option 1
inline constexpr int IDS_PASTE_WRONG_LIST_KIND = 178;
inline constexpr int IDS_ORIGINAL_NETWORK_ID = 179;
inline constexpr int IDS_TRANSPORT_STREAM_ID = 180;
inline constexpr int IDS_POSITION = 181;
inline constexpr int IDS_SIDE = 182;
inline constexpr int IDS_EAST = 184;
inline constexpr int IDS_WEST = 185;
inline constexpr int IDS_APP_DESCRIPTION = 306;

// The document framework's own messages (opening, saving, closing).
inline constexpr int IDS_OPEN_REFUSED = 900; // file, reason: damaged or not a database
inline constexpr int IDS_OPEN_FAILED = 901;  // file, reason: cannot be read
inline constexpr int IDS_SAVE_REFUSED = 902; // file, reason: the tables cannot be stored
inline constexpr int IDS_SAVE_FAILED = 903;  // file, reason: cannot be written
inline constexpr int IDS_ASK_TO_SAVE = 904;  // document name
// Why a file was refused or could not be read or written: the detail line
// of the messages above.
inline constexpr int IDS_REASON_SHORT_FILE = 970;
inline constexpr int IDS_REASON_LENGTH = 971;
inline constexpr int IDS_REASON_BODY_LENGTH = 972;
inline constexpr int IDS_REASON_MEMORY = 973;
inline constexpr int IDS_REASON_DAMAGED = 974;
inline constexpr int IDS_REASON_CHECKSUM = 975;
inline constexpr int IDS_REASON_TOO_LARGE = 976;
inline constexpr int IDS_REASON_CHANGED = 977;
inline constexpr int IDS_REASON_NOTHING = 978;
inline constexpr int IDS_REASON_NOT_COMPRESSED = 979;
inline constexpr int IDS_REASON_INCOMPRESSIBLE = 980;
inline constexpr int IDS_REASON_CANNOT_OPEN = 981;  // the system's reason
inline constexpr int IDS_REASON_CANNOT_READ = 982;  // the system's reason
inline constexpr int IDS_REASON_CANNOT_WRITE = 983; // the system's reason
// The save's read-back check and its other troubles: file and reason; file
// and reason (a question); file and the warnings, one a line.
inline constexpr int IDS_SAVE_NOT_VERIFIED = 985;
inline constexpr int IDS_ASK_IN_PLACE = 986;
inline constexpr int IDS_SAVE_WARNINGS = 987;
// A file changed behind the editor's back (file), and the three answers.
inline constexpr int IDS_CHANGED_ON_DISK = 988;
inline constexpr int IDS_CHANGED_RELOAD = 989;
inline constexpr int IDS_CHANGED_KEEP = 990;
inline constexpr int IDS_CHANGED_SAVE_AS = 991;
// Restore an earlier version: title (file), columns ("|" between them), no
// backups (file), a backup that cannot be read (reason), the open button.
inline constexpr int IDS_RESTORE_TITLE = 992;
inline constexpr int IDS_RESTORE_COLUMNS = 993;
inline constexpr int IDS_RESTORE_NONE = 994;
inline constexpr int IDS_RESTORE_UNREADABLE = 995;
inline constexpr int IDS_RESTORE_OPEN = 996;
// Recovery after a crash: a recovery write that failed (document, reason);
// the offer at start (file or name, time) and its three answers; a
// recovery file that cannot be used (file, reason; a question).
inline constexpr int IDS_RECOVERY_WRITE_FAILED = 1200;
inline constexpr int IDS_RECOVERY_OFFER = 1201;
inline constexpr int IDS_RECOVERY_RESTORE = 1202;
inline constexpr int IDS_RECOVERY_DISCARD = 1203;
inline constexpr int IDS_RECOVERY_LATER = 1204;
inline constexpr int IDS_RECOVERY_UNREADABLE = 1205;
// The status bar after a save over a file: what it changed (file, then the
// channels added, deleted, moved, renamed, with other favourites, with other settings, and the
// transponders added and removed), or that it changed nothing (file).
inline constexpr int IDS_SAVE_REPORT = 1206;
inline constexpr int IDS_SAVE_REPORT_NONE = 1207;
// The framework's prompt for a number outside the allowed range (minimum, maximum), under
// the framework's own id for it.
inline constexpr int IDS_NUMBER_RANGE_PROMPT = 61715;

// Undo and redo: the tooltip formats (with the step's name) and the names of the edit steps.
inline constexpr int IDS_UNDO_STEP = 910;
inline constexpr int IDS_REDO_STEP = 911;
inline constexpr int IDS_STEP_REMOVE_UNUSED_TRANSPONDERS = 920;
inline constexpr int IDS_STEP_RENUMBER = 921;
inline constexpr int IDS_STEP_DELETE_CHANNELS = 922;
inline constexpr int IDS_STEP_NEW_CHANNEL = 923;
inline constexpr int IDS_STEP_FAVOURITES = 924;
inline constexpr int IDS_STEP_MARKING = 925;
inline constexpr int IDS_STEP_MOVE_CHANNELS = 926;
inline constexpr int IDS_STEP_NEW_TRANSPONDER = 927;
inline constexpr int IDS_STEP_DELETE_TRANSPONDER = 928;
inline constexpr int IDS_STEP_DELETE_TRANSPONDER_CHANNELS = 929;
inline constexpr int IDS_STEP_DELETE_SATELLITE_TRANSPONDERS = 930;
inline constexpr int IDS_STEP_PASTE = 931;
inline constexpr int IDS_STEP_CUT = 932;
inline constexpr int IDS_STEP_CHANGE_CHANNEL = 933;
inline constexpr int IDS_STEP_CHANGE_TRANSPONDER = 934;
inline constexpr int IDS_STEP_CHANGE_SATELLITE = 935;
// The property panes' toolbar buttons: "description\ntitle".
inline constexpr int IDS_PANE_EXPAND_ALL = 940;
inline constexpr int IDS_PANE_ALPHABETICAL = 941;
inline constexpr int IDS_PANE_SPARE_1 = 942;
inline constexpr int IDS_PANE_SPARE_2 = 943;
// The status bar after a paste that left channels out: "%i of %i ... %s", the
// reasons (each "%i ...") joined by ", ".
inline constexpr int IDS_PASTE_REPORT = 960;
inline constexpr int IDS_PASTE_NO_SATELLITE = 961;
inline constexpr int IDS_PASTE_NO_TRANSPONDER_SLOT = 962;
inline constexpr int IDS_PASTE_NO_CHANNEL_SLOT = 963;
inline constexpr int IDS_PASTE_INCOMPLETE = 964;
inline constexpr int IDS_PASTE_OTHER_LIST = 965;
inline constexpr int IDS_ASK_TO_REPLACE =
    906; // file: Save As added the extension to the name typed
inline constexpr int IDS_SHORT_TABLES = 907; // file and the four tables' slot counts

// Dialog and message box buttons: the toolkit would label them in the system's language.
inline constexpr int IDS_BUTTON_OK = 950;
inline constexpr int IDS_BUTTON_CANCEL = 951;
inline constexpr int IDS_BUTTON_YES = 952;
inline constexpr int IDS_BUTTON_NO = 953;
inline constexpr int IDS_BUTTON_CLOSE = 954;

// ---------------------------------------------------------------------------------------
// Commands. The numbers are the program's command ids; wxWidgets objects built from the
// library carry the window id that WindowIdOf() (languages/WindowIds.h) gives for them.

inline constexpr int ID_WINDOW_MANAGER = 131;

// Visual styles; 211 to 214 all mean Office 2007 in its current colour style.
inline constexpr int ID_LOOK_CLASSIC = 205;
inline constexpr int ID_LOOK_OFFICE_XP = 206;
inline constexpr int ID_LOOK_WINDOWS_XP = 207;
inline constexpr int ID_LOOK_OFFICE_2003 = 208;
inline constexpr int ID_LOOK_VS_2005 = 209;
inline constexpr int ID_LOOK_VS_2008 = 210;
inline constexpr int ID_LOOK_OFFICE_2007 = 211;
inline constexpr int ID_LOOK_OFFICE_2007_BLUE = 215;
inline constexpr int ID_LOOK_OFFICE_2007_BLACK = 216;
inline constexpr int ID_LOOK_OFFICE_2007_SILVER = 217;
inline constexpr int ID_LOOK_OFFICE_2007_AQUA = 218;
inline constexpr int ID_LOOK_WINDOWS_7 = 219;
inline constexpr int ID_LOOK_FIRST = 205;
inline constexpr int ID_LOOK_LAST = 219;

inline constexpr int ID_CHANNEL_SEARCH = 32771;
inline constexpr int ID_CHANNEL_SEARCH_FIND = 32773;
inline constexpr int ID_VIEW_TELEVISION = 32775;
inline constexpr int ID_VIEW_RADIO = 32776;
inline constexpr int ID_VIEW_SATELLITES_IN_USE = 32777;
inline constexpr int ID_VIEW_AUTO_RENUMBER = 32778;
inline constexpr int ID_VIEW_LIST_OR_DETAILS = 32779;
inline constexpr int ID_ZOOM_TEXT = 32782;
inline constexpr int ID_ZOOM_SLIDER = 32783;
inline constexpr int ID_SATELLITE_PROPERTIES = 32784;
inline constexpr int ID_TRANSPONDER_PROPERTIES = 32786;
inline constexpr int ID_FAVOURITES_NUMBERING = 32789;
inline constexpr int ID_FAVOURITES_UNMARK = 32790;
inline constexpr int ID_FAVOURITES_MARK = 32791;
inline constexpr int ID_STATISTICS = 32792;
inline constexpr int ID_FAVOURITES_REMOVE_ALL = 32794;
inline constexpr int ID_FAVOURITES_TOGGLE_1 = 32795; // 32795 + i - 1 toggles list i
inline constexpr int ID_FAVOURITES_TOGGLE_2 = 32796;
inline constexpr int ID_FAVOURITES_TOGGLE_3 = 32797;
inline constexpr int ID_FAVOURITES_TOGGLE_4 = 32798;
inline constexpr int ID_CHANNEL_DELETE = 32800;
inline constexpr int ID_CHANNEL_NEW = 32801;
inline constexpr int ID_SELECT_SCRAMBLED = 32803;
inline constexpr int ID_CHANNEL_PROPERTIES = 32804;
inline constexpr int ID_RENUMBER = 32806;
inline constexpr int ID_OPTIONS_LIST = 32807; // options sheet at its second page
inline constexpr int ID_SATELLITE_NEW_TRANSPONDER = 32810;
inline constexpr int ID_TREE_NEW_CHANNEL = 32811;
inline constexpr int ID_TRANSPONDER_NEW_TRANSPONDER = 32812;
inline constexpr int ID_SATELLITES_BY_TABLE = 32814;
inline constexpr int ID_SATELLITES_BY_NAME = 32815;
inline constexpr int ID_SATELLITES_BY_POSITION = 32816;
inline constexpr int ID_SORT_BY_NAME = 32818;
inline constexpr int ID_SORT_BY_NUMBER = 32819;
inline constexpr int ID_TRANSPONDER_DELETE_CHANNELS = 32820;
inline constexpr int ID_TRANSPONDER_DELETE = 32821;
inline constexpr int ID_REMOVE_UNUSED_TRANSPONDERS = 32822;
inline constexpr int ID_SATELLITE_DELETE_TRANSPONDERS = 32823;
inline constexpr int ID_REMOVE_UNUSED_TRANSPONDERS_TREE = 32824; // same action as 32822
inline constexpr int ID_VIEW_SATELLITE_PANE = 32828;
inline constexpr int ID_VIEW_TRANSPONDER_PANE = 32829;
inline constexpr int ID_VIEW_SERVICE_PANE = 32830;
inline constexpr int ID_LANGUAGE_ENGLISH = 32836;
inline constexpr int ID_MOVE_TO_POSITION = 32840;
inline constexpr int ID_OPTIONS = 32841; // options sheet at its first page
inline constexpr int ID_MARK = 32842;
inline constexpr int ID_UNMARK = 32843;
inline constexpr int ID_PROVIDERS_BY_TABLE = 32845;
inline constexpr int ID_PROVIDERS_BY_NAME = 32846;
inline constexpr int ID_SELECT_MARKED = 32847;
inline constexpr int ID_LANGUAGE_GERMAN = 32848;
inline constexpr int ID_LANGUAGE_FRENCH = 32849;
inline constexpr int ID_LANGUAGE_GREEK = 32853;

// The framework's own commands (document, clipboard, help, list view modes).
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_RESTORE_BACKUP = 32910; // Restore an earlier version…
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_SELECT_ALL = 57642;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_EDIT_REDO = 57644;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_FINDER = 57667;
inline constexpr int ID_CONTEXT_HELP = 57669;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_DEFAULT_HELP = 57671;
inline constexpr int ID_VIEW_SMALL_ICONS = 59408;
inline constexpr int ID_VIEW_LARGE_ICONS = 59409;
inline constexpr int ID_VIEW_LIST = 59410;
inline constexpr int ID_VIEW_DETAILS = 59411;
inline constexpr int ID_VIEW_LINE_UP = 59412;
inline constexpr int ID_VIEW_BY_NAME = 59413;

// The languages a library ships for; English first, the fallback for any other language.
inline constexpr LanguageEntry kLanguageLibraries[] = {
    {LANGUAGE_ENGLISH, "ENU", ID_LANGUAGE_ENGLISH},
    {LANGUAGE_GERMAN, "DEU", ID_LANGUAGE_GERMAN},
    {LANGUAGE_FRENCH, "FRA", ID_LANGUAGE_FRENCH},
    {LANGUAGE_GREEK, "ELL", ID_LANGUAGE_GREEK},
};

// ---------------------------------------------------------------------------------------
// What the program relies on every language library to carry.

// A read-only view of one of the constant tables below.
template <typename T> struct ConstTable
{
    const T* first;
    std::size_t count;
    constexpr const T* begin() const { return first; }
    constexpr const T* end() const { return first + count; }
    constexpr std::size_t size() const { return count; }
};

template <typename T, std::size_t N> constexpr ConstTable<T> MakeTable(const T (&items)[N])
{
    return {items, N};
}

// Every string id the program asks for; each must have a non-empty text.
inline constexpr int kRequiredStringIds[] = {
    100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116,
    117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 134, 135,
    136, 137, 138, 139, 141, 142, 143, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154,
    155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 169, 170, 171, 172,
    173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 184, 185, 190, 306, 900, 901,
    902, 903, 904, 906, 907, 950, 951, 952, 953, 954, IDS_NUMBER_RANGE_PROMPT,
    IDS_PASTE_REPORT, IDS_PASTE_NO_SATELLITE, IDS_PASTE_NO_TRANSPONDER_SLOT,
    IDS_PASTE_NO_CHANNEL_SLOT, IDS_PASTE_INCOMPLETE, IDS_PASTE_OTHER_LIST,
    970, 971, 972, 973, 974, 975, 976, 977, 978, 979, 980, 981, 982, 983,
    985, 986, 987, 988, 989, 990, 991, 992, 993, 994, 995, 996, ID_FILE_RESTORE_BACKUP,
};

// The dialog templates and the controls each must carry.
inline constexpr int kStatisticsControls[] = {
    IDC_STATISTICS_CHART,    IDC_STATISTICS_CLOSE,        IDC_STATISTICS_SATELLITES,
    IDC_STATISTICS_TV,       IDC_STATISTICS_RADIO,        IDC_STATISTICS_TOTAL,
    IDC_STATISTICS_STATUS,   IDC_STATISTICS_TRANSPONDERS, IDC_STATISTICS_EXTRA,
    IDC_STATISTICS_ROTATION, IDC_STATISTICS_SEPARATION,
};

struct DialogRequirement
{
    int dialogId;
    ConstTable<int> controls;
};

inline constexpr DialogRequirement kDialogTemplates[] = {
    {IDD_STATISTICS, MakeTable(kStatisticsControls)},
};

// The document type string: seven fields separated by line breaks.
inline constexpr int kDocumentTypeFieldCount = 7;
inline constexpr int kDocumentTypeFilterNameField = 3;
inline constexpr int kDocumentTypeExtensionField = 4;
inline constexpr int kDocumentTypeFileTypeIdField = 5;
inline constexpr const char* kDocumentExtension = ".cdb";
inline constexpr const char* kDocumentFileTypeId = "Quellorin9750.Database";

// One entry a popup menu must carry. Positions count separators, as the program counts
// them when it adjusts entries by position.
inline constexpr int kAnyPosition = -1;
inline constexpr int kTopLevel = -1;
inline constexpr int kSeparator = 0; // command id slot of a separator entry

struct MenuEntry
{
    int commandId;           // or kSeparator
    int position;            // index in its menu, or kAnyPosition
    int submenu = kTopLevel; // position of the submenu entry that holds it, or kTopLevel
};

// The channel list's popup: its first entry is the favourites submenu (remove from all,
// separator, the four lists), entry 2 the delete command and entry 7 the new-channel
// command, whose texts the list rewrites for the list shown.
inline constexpr int kFavouritesSubmenuPosition = 0;
inline constexpr MenuEntry kChannelListMenu[] = {
    {ID_FAVOURITES_REMOVE_ALL, 0, kFavouritesSubmenuPosition},
    {kSeparator, 1, kFavouritesSubmenuPosition},
    {ID_FAVOURITES_TOGGLE_1, 2, kFavouritesSubmenuPosition},
    {ID_FAVOURITES_TOGGLE_2, 3, kFavouritesSubmenuPosition},
    {ID_FAVOURITES_TOGGLE_3, 4, kFavouritesSubmenuPosition},
    {ID_FAVOURITES_TOGGLE_4, 5, kFavouritesSubmenuPosition},
    {ID_CHANNEL_DELETE, 2},
    {ID_CHANNEL_NEW, 7},
    {ID_EDIT_CUT, kAnyPosition},
    {ID_EDIT_COPY, kAnyPosition},
    {ID_EDIT_PASTE, kAnyPosition},
    {ID_CHANNEL_PROPERTIES, kAnyPosition},
    {ID_MOVE_TO_POSITION, kAnyPosition},
    {ID_SORT_BY_NAME, kAnyPosition},
    {ID_SORT_BY_NUMBER, kAnyPosition},
    {ID_MARK, kAnyPosition},
    {ID_UNMARK, kAnyPosition},
    {ID_SELECT_SCRAMBLED, kAnyPosition},
    {ID_SELECT_MARKED, kAnyPosition},
    {ID_FAVOURITES_UNMARK, kAnyPosition},
};

inline constexpr MenuEntry kSatelliteMenu[] = {
    {ID_SATELLITE_PROPERTIES, kAnyPosition}, {ID_SATELLITE_NEW_TRANSPONDER, kAnyPosition},
    {ID_TREE_NEW_CHANNEL, kAnyPosition},     {ID_SATELLITE_DELETE_TRANSPONDERS, kAnyPosition},
    {ID_SATELLITES_BY_NAME, kAnyPosition},   {ID_SATELLITES_BY_POSITION, kAnyPosition},
    {ID_SATELLITES_BY_TABLE, kAnyPosition},
};

inline constexpr MenuEntry kProviderMenu[] = {
    {ID_PROVIDERS_BY_NAME, kAnyPosition},
    {ID_PROVIDERS_BY_TABLE, kAnyPosition},
};

inline constexpr MenuEntry kFavouriteListMenu[] = {
    {ID_FAVOURITES_MARK, kAnyPosition},
    {ID_FAVOURITES_UNMARK, kAnyPosition},
    {ID_FAVOURITES_NUMBERING, kAnyPosition},
};

inline constexpr MenuEntry kTransponderMenu[] = {
    {ID_TRANSPONDER_PROPERTIES, kAnyPosition}, {ID_TRANSPONDER_NEW_TRANSPONDER, kAnyPosition},
    {ID_TREE_NEW_CHANNEL, kAnyPosition},       {ID_TRANSPONDER_DELETE_CHANNELS, kAnyPosition},
    {ID_TRANSPONDER_DELETE, kAnyPosition},
};

inline constexpr MenuEntry kSatellitesRootMenu[] = {
    {ID_SATELLITES_BY_NAME, kAnyPosition},
    {ID_SATELLITES_BY_POSITION, kAnyPosition},
    {ID_SATELLITES_BY_TABLE, kAnyPosition},
    {ID_REMOVE_UNUSED_TRANSPONDERS_TREE, kAnyPosition},
};

inline constexpr MenuEntry kProvidersRootMenu[] = {
    {ID_PROVIDERS_BY_NAME, kAnyPosition},
    {ID_PROVIDERS_BY_TABLE, kAnyPosition},
};

inline constexpr MenuEntry kFavouritesRootMenu[] = {
    {ID_FAVOURITES_NUMBERING, kAnyPosition},
    {ID_FAVOURITES_UNMARK, kAnyPosition},
};

struct PopupMenuRequirement
{
    int menuId;
    ConstTable<MenuEntry> entries;
};

inline constexpr PopupMenuRequirement kPopupMenus[] = {
    {IDR_POPUP_CHANNEL_LIST, MakeTable(kChannelListMenu)},
    {IDR_POPUP_SATELLITE, MakeTable(kSatelliteMenu)},
    {IDR_POPUP_PROVIDER, MakeTable(kProviderMenu)},
    {IDR_POPUP_FAVOURITE_LIST, MakeTable(kFavouriteListMenu)},
    {IDR_POPUP_TRANSPONDER, MakeTable(kTransponderMenu)},
    {IDR_POPUP_SATELLITES_ROOT, MakeTable(kSatellitesRootMenu)},
    {IDR_POPUP_PROVIDERS_ROOT, MakeTable(kProvidersRootMenu)},
    {IDR_POPUP_FAVOURITES_ROOT, MakeTable(kFavouritesRootMenu)},
};

// Every command the ribbon must offer. Looks 211 to 214 need no button of their own.
inline constexpr int kRibbonCommands[] = {
    // document, printing, clipboard
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    ID_FILE_SAVE_AS,
    ID_FILE_RESTORE_BACKUP,
    ID_APP_EXIT,
    ID_FILE_PRINT,
    ID_FILE_PRINT_DIRECT,
    ID_FILE_PRINT_PREVIEW,
    ID_FILE_PRINT_SETUP,
    ID_EDIT_CUT,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    ID_EDIT_SELECT_ALL,
    ID_EDIT_UNDO,
    ID_EDIT_REDO,
    // document window switches
    ID_VIEW_TELEVISION,
    ID_VIEW_RADIO,
    ID_VIEW_SATELLITES_IN_USE,
    ID_VIEW_AUTO_RENUMBER,
    ID_RENUMBER,
    ID_CHANNEL_SEARCH,
    ID_CHANNEL_SEARCH_FIND,
    ID_VIEW_SMALL_ICONS,
    ID_VIEW_LARGE_ICONS,
    ID_VIEW_LIST,
    ID_VIEW_DETAILS,
    ID_VIEW_LINE_UP,
    ID_VIEW_BY_NAME,
    ID_VIEW_LIST_OR_DETAILS,
    // channel list editing
    ID_CHANNEL_NEW,
    ID_CHANNEL_DELETE,
    ID_CHANNEL_PROPERTIES,
    ID_MOVE_TO_POSITION,
    ID_FAVOURITES_REMOVE_ALL,
    ID_FAVOURITES_TOGGLE_1,
    ID_FAVOURITES_TOGGLE_2,
    ID_FAVOURITES_TOGGLE_3,
    ID_FAVOURITES_TOGGLE_4,
    ID_MARK,
    ID_UNMARK,
    ID_SELECT_SCRAMBLED,
    ID_SELECT_MARKED,
    ID_SORT_BY_NAME,
    ID_SORT_BY_NUMBER,
    ID_FAVOURITES_UNMARK,
    // tree and tree editing
    ID_SATELLITES_BY_TABLE,
    ID_SATELLITES_BY_NAME,
    ID_SATELLITES_BY_POSITION,
    ID_PROVIDERS_BY_TABLE,
    ID_PROVIDERS_BY_NAME,
    ID_FAVOURITES_NUMBERING,
    ID_FAVOURITES_MARK,
    ID_SATELLITE_PROPERTIES,
    ID_TRANSPONDER_PROPERTIES,
    ID_SATELLITE_NEW_TRANSPONDER,
    ID_TREE_NEW_CHANNEL,
    ID_TRANSPONDER_NEW_TRANSPONDER,
    ID_TRANSPONDER_DELETE_CHANNELS,
    ID_TRANSPONDER_DELETE,
    ID_SATELLITE_DELETE_TRANSPONDERS,
    // main frame, document and application
    ID_WINDOW_MANAGER,
    ID_LOOK_CLASSIC,
    ID_LOOK_OFFICE_XP,
    ID_LOOK_WINDOWS_XP,
    ID_LOOK_OFFICE_2003,
    ID_LOOK_VS_2005,
    ID_LOOK_VS_2008,
    ID_LOOK_OFFICE_2007_BLUE,
    ID_LOOK_OFFICE_2007_BLACK,
    ID_LOOK_OFFICE_2007_SILVER,
    ID_LOOK_OFFICE_2007_AQUA,
    ID_LOOK_WINDOWS_7,
    ID_VIEW_SATELLITE_PANE,
    ID_VIEW_TRANSPONDER_PANE,
    ID_VIEW_SERVICE_PANE,
    ID_OPTIONS,
    ID_OPTIONS_LIST,
    ID_STATISTICS,
    ID_REMOVE_UNUSED_TRANSPONDERS,
    // the channel list exchange (languages/ExchangeIds.h)
    ID_EXPORT_CHANNELS,
    ID_IMPORT_CHANNELS,
    ID_APPLY_ORDER,
    ID_FIND_DUPLICATES,
    ID_CHECK_DATABASE,
    ID_LANGUAGE_ENGLISH,
    ID_LANGUAGE_GERMAN,
    ID_LANGUAGE_FRENCH,
    ID_LANGUAGE_GREEK,
    ID_HELP,
    ID_HELP_FINDER,
    ID_CONTEXT_HELP,
    ID_DEFAULT_HELP,
    ID_APP_ABOUT,
};
