// The channel list commands of quellorin9750-cli: export, import,
// apply-order, duplicates and validate.
#pragma once

#include "cli/CliSupport.h"

#include <ostream>

void RunExportCommand(const CCliOptions& options, std::ostream& out);
void RunImportCommand(const CCliOptions& options, std::ostream& out);
void RunApplyOrderCommand(const CCliOptions& options, std::ostream& out);
void RunDuplicatesCommand(const CCliOptions& options, std::ostream& out);
void RunValidateCommand(const CCliOptions& options, std::ostream& out);
