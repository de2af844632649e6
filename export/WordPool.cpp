// Several kept Writers at once, for a batch of Word documents.
#include "export/WordPool.h"

#include <algorithm>

int WordPool::WritersFor(int nCores, int nDocuments) {
    return std::clamp(std::min(nCores - 1, nDocuments), 1, kMostWriters);
}

WordPool::WordPool(int nWriters, QObject* parent) : QObject(parent) {
    for (int n = 0; n < std::max(1, nWriters); ++n)
        m_slots.push_back(std::make_unique<Slot>());
}

WordPool::~WordPool() {
    // A document still being made is killed with its Writer; its done is not called.
    for (const auto& slot : m_slots) {
        if (slot->job)
            slot->job->disconnect(this);
        slot->job.reset();
        slot->session.reset();
        slot->writer.reset();
    }
}

int WordPool::Running() const {
    return int(std::count_if(m_slots.cbegin(), m_slots.cend(),
                             [](const auto& slot) { return slot->bBusy; }));
}

WordPool::Slot* WordPool::FreeSlot() {
    for (const auto& slot : m_slots)
        if (!slot->bBusy)
            return slot.get();
    return nullptr;
}

void WordPool::Export(const WordExportRequest& request, const WordTools& tools, const Done& done) {
    Slot* pSlot = FreeSlot();
    while (!pSlot) {
        WaitForOne();
        pSlot = FreeSlot();
    }
    if (!pSlot->writer) {
        pSlot->writer = std::make_unique<CWarmWriter>();
        pSlot->session = std::make_unique<CWordSession>();
    }
    // A Writer that cannot be kept leaves the document to start its own, as a lone export does.
    CWarmWriter* pWarm = pSlot->writer->Start(tools) ? pSlot->writer.get() : nullptr;
    // The job of the document before may still be inside its Finished; it goes from the loop.
    if (pSlot->job)
        pSlot->job.release()->deleteLater();
    pSlot->job = std::make_unique<CWordExport>();
    CWordExport* pJob = pSlot->job.get();
    pJob->SetTools(tools);
    pJob->SetWarmWriter(pWarm);
    pJob->SetSession(pSlot->session.get());
    pSlot->bBusy = true;
    connect(pJob, &CWordExport::Finished, this,
            [this, pSlot, done](const ResultOf<WordExportRun>& result) {
                pSlot->bBusy = false;
                if (done)
                    done(result);
                m_waiter.Ended();
            });
    if (!pJob->Start(request)) {
        pSlot->bBusy = false;
        if (done)
            done(ResultOf<WordExportRun>::Failed(QString()));
    }
}

void WordPool::WaitForOne() {
    m_waiter.WaitForOne([this] { return Running(); });
}

void WordPool::WaitForAll() {
    m_waiter.WaitForAll([this] { return Running(); });
}
