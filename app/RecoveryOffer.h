// At start: the unsaved changes a crashed run left in recovery files,
// offered one file at a time (Restore / Discard / Later).
#pragma once

#include "database/Recovery.h"

class wxDocManager;
class wxWindow;

// Asks about each recovery file whose editor is gone. Restore opens a
// modified document of the file it was of; Discard removes the recovery
// file; Later keeps it for the next start.
void OfferRecoveryFiles(wxDocManager& manager, wxWindow* parent, const CRecoveryFolder& folder = CRecoveryFolder());
