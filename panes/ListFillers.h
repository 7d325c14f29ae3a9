// Fill the panes' lists from a document's tables: the satellites, the
// transponders of one satellite, and the two planes.
#pragma once

class CComboBoxExProp;
class CSatelliteDataArray;
class CTransponderDataArray;

// Every named satellite as "name  position", sorted by that text ignoring
// case (equal texts keep their table order); each entry carries the
// satellite's table index. An empty table gives one empty entry with value 0.
void FillSatelliteList(const CSatelliteDataArray& satellites, CComboBoxExProp& list);
// The transponders at a position identity (bits 0-9 and the west flag of a
// satellite's position word) whose frequency is not 0, as "frequency plane
// symbolrate ", sorted textually; each entry carries the transponder's
// table index. None gives one empty entry with value 0.
void FillTransponderList(const CTransponderDataArray& transponders, CComboBoxExProp& list,
                         int position, int westFlag);
// "Vertical" (1) and "Horizontal" (0).
void FillPlaneList(CComboBoxExProp& list);
