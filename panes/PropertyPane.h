// A property pane that shows and edits one record of one document: the
// record, its document, and whether the record changed since the last
// showing.
#pragma once

#include "document/DocumentHints.h"
#include "document/Quellorin9750Doc.h"
#include "languages/Resources.h"
#include "panes/PaneFrame.h"
#include "panes/PaneHintView.h"

#include <wx/weakref.h>

#include <algorithm>
#include <functional>
#include <vector>

template <class Record> class CPropertyPane : public CPaneFrame
{
  public:
    using CPaneFrame::CPaneFrame;
    ~CPropertyPane() override
    {
        for (auto& view : hintViews)
            delete view.get();
    }

    // Points the pane at a record of `doc` (or at nothing); the record
    // changed flag says whether it is another record than before. The
    // caller then runs ShowRecord.
    void SetCurrent(CQuellorin9750Doc* newDoc, const Record* newRecord)
    {
        if (!newDoc)
            newRecord = nullptr;
        recordChanged = newRecord != record || newDoc != Document();
        record = newRecord;
        doc = newDoc;
        hintViews.erase(std::remove_if(hintViews.begin(), hintViews.end(),
                                       [](const auto& view) { return !view; }),
                        hintViews.end());
        if (doc && !HintViewOf(doc))
            hintViews.emplace_back(new CPaneHintView(doc,
                                                     [this, d = doc](const wxObject* hint)
                                                     {
                                                         if (d == doc)
                                                             DocumentHint(hint);
                                                     }));
    }
    // The document's window goes: nothing of it may stay in the pane.
    void ForgetDocument(const wxDocument* gone)
    {
        if (gone && gone == doc)
        {
            ClearRecord();
            doc = nullptr;
        }
        if (CPaneHintView* view = HintViewOf(gone))
            delete view;
    }
    // Loads the current record into the grid; without one, ClearRecord.
    virtual void ShowRecord() = 0;
    // The same when the grid may show anything else than the record as
    // it is: a pane pointed at the record it shows, unchanged, is not
    // drawn again.
    virtual void ShowRecordIfChanged() { ShowRecord(); }
    // Empties the pane and lets go of its record.
    virtual void ClearRecord() = 0;

    const Record* CurrentRecord() const { return record; }
    // The document of the record; null once the document has let go of
    // the pane's view of it (it is closing).
    CQuellorin9750Doc* Document() const { return doc && HintViewOf(doc) ? doc : nullptr; }
    bool RecordChanged() const { return recordChanged; }
    void SetRecordChanged(bool changed) { recordChanged = changed; }
    // The view through which the pane hears its document's hints; the
    // sender of the pane's own edits.
    wxView* HintView() const { return HintViewOf(doc); }

  protected:
    // The record is still one its document shows: not deleted, still in
    // its table.
    virtual bool RecordStillThere() const = 0;
    // The document's tables changed: show the record as it is now, or
    // nothing when it is gone.
    virtual void DocumentHint(const wxObject* hint)
    {
        // None says anything the pane shows: which records are current
        // (the pane is told its record itself), and that an edit step is
        // over (the command that made it shows the panes again, and the
        // main frame the other panes after a pane's edit).
        const int number = HintNumber(hint);
        if (!record || number == kHintHighlightService || number == kHintTablesEdited ||
            number == kHintCurrentRecords || number == kHintRecordEdited)
            return;
        if (!RecordStillThere())
        {
            ClearRecord();
            return;
        }
        recordChanged = true;
        ShowRecord();
    }

    // Changes the record through the document's edit path, one step named
    // `stepName`; the views hear of it by kHintRecordEdited. A record
    // deleted since it was shown (an empty slot, or no longer in its table)
    // takes no more edits.
    template <class Table>
    bool EditRecord(int stepName, Table CChannelDatabase::*table,
                    const std::function<void(Record&)>& change)
    {
        CQuellorin9750Doc* d = Document();
        const Record* shown = record;
        if (!IsActiveDocument(d) || !shown)
            return false;
        return d->Edit(
            ResourceString(stepName),
            [shown, table, &change](CChannelDatabase& db)
            {
                Record* writable = (db.*table).Writable(shown);
                if (writable && writable->IsUsed() && (db.*table).Contains(shown))
                    change(*writable);
            },
            {CDocHint(kHintRecordEdited, shown)}, HintView());
    }

    const Record* record = nullptr;
    bool recordChanged = false;

  private:
    CPaneHintView* HintViewOf(const wxDocument* d) const
    {
        for (const auto& view : hintViews)
        {
            if (view && d && view->GetDocument() == d)
                return view.get();
        }
        return nullptr;
    }

    CQuellorin9750Doc* doc = nullptr;
    // One view for every open document the pane has shown; each document
    // deletes its own when it closes.
    std::vector<wxWeakRef<CPaneHintView>> hintViews;
};
