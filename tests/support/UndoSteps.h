// The undo check every editing command goes through. A row of an undo
// table names a command, how to get a new document ready for it (select
// rows, choose a tree node ...) and how to run it through the real
// command routing; CheckUndoAndRedo does the rest.
#pragma once

#include "AppFixture.h"

#include <functional>

class CQuellorin9750Doc;

struct CUndoCase
{
    const char* name;
    // Gets a new document (the built-in database) ready; may be empty.
    std::function<void(AppFixture&, CQuellorin9750Doc&)> prepare;
    // Runs the command as the user would.
    std::function<void(AppFixture&, CQuellorin9750Doc&)> act;
};

// On a new, saved document: the command changes the tables and is one
// step; undo gives the tables back byte for byte, the list the same rows
// (the same service objects, numbers and names) and the document is
// unmodified again; redo gives the state after the command byte for byte
// and the rows after it.
void CheckUndoAndRedo(AppFixture& fixture, const CUndoCase& c);
