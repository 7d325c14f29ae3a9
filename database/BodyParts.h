// Which parts of the receiver's body a loaded file held. A short file stops
// somewhere inside the layout; it is written back only as far as it was
// read, so that the next load finds the same tables and not slots made of
// the headers and the reserved block.
#pragma once

struct CBodyParts
{
    // As a database that was never read writes them: the transponder header
    // and the reserved block always, the other headers with their records.
    bool satelliteHeader = false;
    bool transponderHeader = true;
    bool reservedBlock = true;
    bool serviceHeader = false;

    static CBodyParts Full() { return {true, true, true, true}; }
};
