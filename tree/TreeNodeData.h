// What a tree node carries: a root's marker, or the record it stands for.
#pragma once

#include <wx/treebase.h>

class CNodeData : public wxTreeItemData
{
  public:
    CNodeData(int marker, const void* record) : marker(marker), record(record) {}
    int marker;
    const void* record;
};
