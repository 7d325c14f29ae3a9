// Ids of the options sheet's and the about box's templates in the language
// library, and of the controls in them.
#pragma once

// Templates.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_APP_OPTION_PAGE = 323;
inline constexpr int IDD_CONCRETE_PAGE = 332;
inline constexpr int IDD_RESOURCE_PAGE = 333;
inline constexpr int IDD_CREDITS_PAGE = 342;

// Pictures: the page header backgrounds 327 to 330 and the page icons (a strip
// of 32 x 32 pictures, one per page).
inline constexpr int IDB_PAGE_ICONS = 331;

// Resource page.
inline constexpr int IDC_SUPPORT_BUTTON = 1003;
inline constexpr int IDC_ABOUT_BUTTON = 1011;
inline constexpr int IDC_RESOURCE_HEADING = 1009;
inline constexpr int IDC_RESOURCE_SUBHEADING = 1010;
inline constexpr int IDC_LINK = 1004; // every page has one
inline constexpr int IDC_LINK_2 = 1005;

// Concrete options page.
inline constexpr int IDC_FAV_HOLD_SELECTION = 1000;
inline constexpr int IDC_SPARE_OPTION = 1002;
inline constexpr int IDC_SATELLITE_ORDER = 1006;
inline constexpr int IDC_FAV_NUMBERING = 1007;
inline constexpr int IDC_PASTE_FAVOURITES = 1008;

// Application page.
inline constexpr int IDC_TOOLTIPS = 1045;
inline constexpr int IDC_OPTIONS_NOTICE = 1088;
inline constexpr int IDC_CHANNEL_BACK_COLOR = 1092;
inline constexpr int IDC_CHANNEL_TEXT_COLOR = 1093;
inline constexpr int IDC_TREE_BACK_COLOR = 1094;
inline constexpr int IDC_STATUS_BAR = 1095;
inline constexpr int IDC_TREE_TEXT_COLOR = 1096;
inline constexpr int IDC_CHANNEL_COLORS_BOX = 1097;
inline constexpr int IDC_TREE_COLORS_BOX = 1098;

// Credits page: three texts naming the project and its libraries.
inline constexpr int IDC_CREDITS_1 = 1020;
inline constexpr int IDC_CREDITS_2 = 1021;
inline constexpr int IDC_CREDITS_3 = 1022;

// About box: the scrolling credits.
inline constexpr int IDC_ABOUT_CREDITS = 1001;
