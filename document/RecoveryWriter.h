// Writes one document's recovery file on a worker thread of its own, so the
// compression and the disk never hold up the windows. The newest state
// waiting wins; an older one is never written after a newer one.
#pragma once

#include "database/Recovery.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class CRecoveryWriter
{
public:
    // `done` runs on the worker thread after each write, with the reason
    // when it failed (empty when it worked).
    using Done = std::function<void(const std::string& error)>;

    CRecoveryWriter(CRecoveryFolder folder, Done done);
    // Waits for a write under way; removes nothing.
    ~CRecoveryWriter();

    const std::string& File() const { return file; }
    // Hands a snapshot over to be written.
    void Post(CRecoveryState state);
    // Forgets a waiting snapshot, waits for a write under way and removes
    // the file: the document was saved, or closed without saving.
    void Remove();
    // A recovery file this document was restored from, removed once the
    // document's own file is written (or by Remove).
    void Adopt(const std::string& earlier);
    // Waits until nothing is waiting or being written (for tests).
    void WaitIdle();

private:
    void Run();

    const CRecoveryFolder folder;
    const std::string file;
    Done done;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::unique_ptr<CRecoveryState> waiting;
    bool writing = false;
    bool stop = false;
    // Written since the last Remove: there is a file to remove.
    bool written = false;
    std::string adopted;
    std::thread worker;
};
