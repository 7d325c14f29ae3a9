// The recovery file's worker thread.
#include "document/RecoveryWriter.h"

#include "database/ArchiveError.h"
#include "database/UserFolders.h"

// The file name is chosen once, here; this works because folder is declared before file, so
// this->folder is already built.
CRecoveryWriter::CRecoveryWriter(CRecoveryFolder folder, Done done)
    : folder(std::move(folder)), file(this->folder.NewFile()), done(std::move(done))
{
}

CRecoveryWriter::~CRecoveryWriter()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the lock together with dropping the waiting snapshot, so the woken worker
        // leaves without writing it; a write already under way still finishes before the join.
        stop = true;
        waiting.reset();
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
}

void CRecoveryWriter::Post(CRecoveryState state)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Replaces any snapshot the worker has not taken yet, so only the newest is written.
        waiting = std::make_unique<CRecoveryState>(std::move(state));
        // Started with the first snapshot: a document never edited has no thread.
        if (!worker.joinable())
            worker = std::thread(&CRecoveryWriter::Run, this);
    }
    wake.notify_all();
}

void CRecoveryWriter::Remove()
{
    std::unique_lock<std::mutex> lock(mutex);
    waiting.reset();
    // Waiting out a write under way keeps that write from recreating the file after it has been
    // removed.
    idle.wait(lock, [this] { return !writing; });
    if (written)
        RemoveFile(file);
    written = false;
    if (!adopted.empty())
        RemoveFile(adopted);
    adopted.clear();
}

void CRecoveryWriter::Adopt(const std::string& earlier)
{
    std::lock_guard<std::mutex> lock(mutex);
    adopted = earlier;
}

void CRecoveryWriter::WaitIdle()
{
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return !writing && !waiting; });
}

void CRecoveryWriter::Run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;)
    {
        wake.wait(lock, [this] { return stop || waiting; });
        if (stop)
            break;
        // Taken under the lock and written unlocked, so Post can leave a newer snapshot meanwhile.
        const std::unique_ptr<CRecoveryState> state = std::move(waiting);
        writing = true;
        lock.unlock();
        std::string error;
        try
        {
            folder.Write(file, PackRecovery(*state));
        }
        catch (const CFileException& e)
        {
            // Names the path the file exception carries; other failures name this document's own
            // file.
            error = e.path + ": " + e.what();
        }
        catch (const std::exception& e)
        {
            error = file + ": " + e.what();
        }
        // Reported before the write counts as done, so that whoever waits
        // for it finds the report under way.
        if (done)
            done(error);
        lock.lock();
        writing = false;
        // Only a working write removes the adopted file, so after a failed one the earlier
        // recovery file is kept.
        if (error.empty())
        {
            written = true;
            // The document's own file now holds what the earlier one did.
            if (!adopted.empty())
                RemoveFile(adopted);
            adopted.clear();
        }
        idle.notify_all();
    }
    // Wakes any caller of Remove or WaitIdle still waiting when the thread ends.
    idle.notify_all();
}
