// Several kept Writers at once, for a batch of Word documents: each has its own profile, pipe
// and session, so several documents are built at the same time where the machine has cores.
#pragma once

#include "export/JobWaiter.h"
#include "export/WordExport.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class WordPool : public QObject {
    Q_OBJECT
public:
    // The most Writers at once. One for now: two Writers storing into one folder at the same
    // time sometimes lose a document (Writer's store fails with "NotExists"), even when their
    // stores take turns. Even so the next CV is read and laid out while Writer builds one.
    static constexpr int kMostWriters = 1;
    // The Writers for nDocuments on a machine of nCores: one core is left for the program; at
    // least one, at most kMostWriters, never more than there are documents.
    static int WritersFor(int nCores, int nDocuments);

    using Done = std::function<void(const ResultOf<WordExportRun>& result)>;

    // nWriters slots (at least one), each started when it is first needed.
    explicit WordPool(int nWriters, QObject* parent = nullptr);
    // Ends every session before the Writer it drives.
    ~WordPool() override;

    int Size() const { return int(m_slots.size()); }
    // Documents started whose done callback has not been called yet.
    int Running() const;

    // request on a free Writer, waiting for one first when all are busy; done is called once,
    // from the event loop.
    void Export(const WordExportRequest& request, const WordTools& tools, const Done& done);
    // Runs the event loop until a document being made ends; at once when none is.
    void WaitForOne();
    // Runs the event loop until no document is being made.
    void WaitForAll();

private:
    struct Slot {
        std::unique_ptr<CWarmWriter> writer; // stopped, its profile removed, last
        std::unique_ptr<CWordSession> session;
        std::unique_ptr<CWordExport> job;
        bool bBusy = false;
    };
    Slot* FreeSlot();

    std::vector<std::unique_ptr<Slot>> m_slots;
    JobWaiter m_waiter;
};
