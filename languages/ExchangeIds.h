// Ids of the channel list exchange: its commands (export, import, apply
// order, duplicates, check) and the texts it takes from the language library.
#pragma once

inline constexpr int ID_EXPORT_CHANNELS = 32900;
inline constexpr int ID_IMPORT_CHANNELS = 32901;
inline constexpr int ID_APPLY_ORDER = 32902;
inline constexpr int ID_FIND_DUPLICATES = 32903;
inline constexpr int ID_CHECK_DATABASE = 32904;

inline constexpr int IDS_STEP_IMPORT = 2400;
inline constexpr int IDS_STEP_APPLY_ORDER = 2401;
inline constexpr int IDS_STEP_REMOVE_DUPLICATES = 2402;
// File dialog filters: export (CSV, TSV), import, reference database.
inline constexpr int IDS_EXPORT_FILTER = 2403;
inline constexpr int IDS_IMPORT_FILTER = 2404;
inline constexpr int IDS_DATABASE_FILTER = 2405;
// Export's question and its two choices, each with a channel count.
inline constexpr int IDS_EXPORT_WHAT = 2406;
inline constexpr int IDS_EXPORT_SHOWN = 2407;
inline constexpr int IDS_EXPORT_ALL = 2408;
// File name and reason.
inline constexpr int IDS_LIST_UNREADABLE = 2409;
inline constexpr int IDS_LIST_UNWRITABLE = 2410;
// The preview: title, counts, one line per list (list name first), the
// other changes, nothing to do, the columns ("|" between them), the kinds
// of change, and the favourites switch of apply-order.
inline constexpr int IDS_PREVIEW_TITLE = 2411;
inline constexpr int IDS_PREVIEW_COUNTS = 2412;
inline constexpr int IDS_PREVIEW_ORDER = 2413;
inline constexpr int IDS_PREVIEW_ORDER_SAME = 2414;
inline constexpr int IDS_PREVIEW_CHANGES = 2415;
inline constexpr int IDS_PREVIEW_NOTHING = 2416;
inline constexpr int IDS_PREVIEW_COLUMNS = 2417;
inline constexpr int IDS_PREVIEW_MOVED = 2418;
inline constexpr int IDS_PREVIEW_RENAMED = 2419;
inline constexpr int IDS_PREVIEW_FAVOURITES = 2420;
inline constexpr int IDS_PREVIEW_UNMATCHED = 2421;
inline constexpr int IDS_PREVIEW_UNMENTIONED = 2422;
inline constexpr int IDS_PREVIEW_TAKE_FAVOURITES = 2423;
// The duplicates dialog.
inline constexpr int IDS_DUPLICATES_TITLE = 2424;
inline constexpr int IDS_DUPLICATES_SUMMARY = 2425;
inline constexpr int IDS_DUPLICATES_NONE = 2426;
inline constexpr int IDS_DUPLICATES_COLUMNS = 2427;
inline constexpr int IDS_DUPLICATES_KEEP = 2428;
// The check's findings window.
inline constexpr int IDS_CHECK_TITLE = 2429;
inline constexpr int IDS_CHECK_NONE = 2430;
inline constexpr int IDS_CHECK_COUNT = 2431;
// One text per kind of finding, in the order of CFinding::Kind.
inline constexpr int IDS_FINDING_FIRST = 2440;

inline constexpr int kExchangeCommands[] = {ID_EXPORT_CHANNELS, ID_IMPORT_CHANNELS, ID_APPLY_ORDER,
                                            ID_FIND_DUPLICATES, ID_CHECK_DATABASE};
// Every text id above, for the check that each library carries them.
inline constexpr int kExchangeStringIds[] = {
    2400, 2401, 2402, 2403, 2404, 2405, 2406, 2407, 2408, 2409, 2410,  2411,  2412,  2413,  2414,
    2415, 2416, 2417, 2418, 2419, 2420, 2421, 2422, 2423, 2424, 2425,  2426,  2427,  2428,  2429,
    2430, 2431, 2440, 2441, 2442, 2443, 2444, 2445, 2446, 2447, 32900, 32901, 32902, 32903, 32904};
