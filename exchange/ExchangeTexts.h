// How the exchange dialogs name channels, changes and findings in the
// running language.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>
#include <vector>

class CChannelPlan;
class CChannelDatabase;
class CServiceData;
struct CFinding;

// A raw name as it is shown: escapes for bytes that are no text.
wxString NameText(const std::string& raw);
// "TV 3 Das Erste" with the list's name from the library.
wxString ChannelText(const CChannelDatabase& db, const CServiceData& service, int place);
// The header texts of a list, from a library text with "|" between them.
wxArrayString ColumnTexts(int stringId);
// The count lines of a plan's preview.
std::vector<wxString> PlanSummary(const CChannelPlan& plan);
// The rows of a plan's preview: change, channel, detail.
std::vector<std::vector<wxString>> PlanRows(const CChannelDatabase& db, const CChannelPlan& plan);
// A finding as the check window lists it.
wxString FindingText(const CFinding& finding);
