// The window's side of the undo history and of the recovery copies: the Edit menu's Undo and
// Redo, showing where a step took effect, the copy's timer and the offer at start.
#include "shell/frmMain.h"

#include "shell/CSectionTabs.h"

#include "document/CCVDOM.h"
#include "document/RecoveryOffer.h"
#include "document/RecoveryStore.h"
#include "platform/ErrorHandling.h"
#include "sections/BoxSpelling.h"
#include "sections/CTextBox.h"
#include "sections/HistoryCommands.h"
#include "sections/SectionEditors.h"
#include "sections/SpellChecker.h"
#include "shell/CommandBars.h"
#include "shell/SectionPages.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QTimer>

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::BuildHistoryCommands() {
    QAction* undo = m_bars->Item(QStringLiteral("mnUndo"));
    QAction* redo = m_bars->Item(QStringLiteral("mnRedo"));
    m_historyCommands = std::make_unique<HistoryCommands>(m_history, undo, redo, nullptr);
    connect(undo, &QAction::triggered, this, &frmMain::UndoRequested);
    connect(redo, &QAction::triggered, this, &frmMain::RedoRequested);
    connect(&m_history, &CvHistory::applied, this, &frmMain::ShowHistoryStep);
    connect(&m_recovery, &RecoveryCopy::due, this, [this] { WriteRecoveryCopy(); });
}

void frmMain::UndoRequested() {
    Guard(kModule, "mnUndo_Click", [&] {
        if (m_historyCommands->Undo())
            AfterHistoryStep();
    });
}

void frmMain::RedoRequested() {
    Guard(kModule, "mnRedo_Click", [&] {
        if (m_historyCommands->Redo())
            AfterHistoryStep();
    });
}

void frmMain::AfterHistoryStep() {
    // The step changed the document (marking the project changed); back at the saved state the
    // project holds no unsaved changes again.
    if (m_history.IsAtSaved()) {
        m_bChanged = false;
        SetFormCaption(m_file.Path(), false);
        m_recovery.Cancel();
    }
}

void frmMain::ShowHistoryStep(CVSections::Id id, int nEntry, int nBox) {
    Guard(kModule, "ShowHistoryStep", [&] {
        m_editors->Refresh(id, nEntry);
        m_pages->ShowBox(id, nBox);
    });
}

void frmMain::StartHistory() {
    m_history.Reset(m_oCVDOM.get());
    Guard(kModule, "DiscardRecoveryCopy", [&] { m_recovery.Cancel(); });
}

void frmMain::ProjectSaved() {
    Guard(kModule, "ProjectSaved", [&] {
        m_history.MarkSaved();
        m_recovery.Cancel();
    });
}

void frmMain::DiscardRecoveryCopy() {
    Guard(kModule, "DiscardRecoveryCopy", [&] { m_recovery.Discard(); });
}

void frmMain::SetRecoveryDelay(int nMs) {
    m_recovery.SetDelay(nMs);
}

QString frmMain::RecoveryCopyPath() const {
    return m_recovery.Path();
}

bool frmMain::WriteRecoveryCopy() {
    bool bWritten = false;
    Guard(kModule, "WriteRecoveryCopy", [&] {
        if (m_bChanged && m_oCVDOM && !m_bUnloaded)
            bWritten = m_recovery.Write(m_file, m_oCVDOM->m_oDomDoc.xmlBytes());
    });
    return bWritten;
}

void frmMain::StartEditingAids() {
    OfferRecovery();
    SetUpSpelling();
}

void frmMain::OfferRecovery() {
    Guard(kModule, "OfferRecovery", [&] {
        RecoveryOffer::Offer([this](RecoveryStore::LeftCopy& copy, bool* pbTakenHere) {
            return RecoverSomewhere(copy, pbTakenHere);
        });
    });
}

bool frmMain::RecoverSomewhere(RecoveryStore::LeftCopy& copy, bool* pbTakenHere) {
    if (!*pbTakenHere) {
        if (m_bChanged && !AskToSaveChanges())
            return false;
        *pbTakenHere = true;
        RecoverCopy(copy);
        return true;
    }
    // The window holds one project: each further copy gets a window of its own.
    auto* window = new frmMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->RecoverCopy(copy);
    // Its first activation's work runs even where no activation arrives, as the first window's.
    QPointer<frmMain> guarded = window;
    QTimer::singleShot(0, window, [guarded] {
        if (guarded)
            guarded->Form_Activate();
    });
    return true;
}

void frmMain::RecoverCopy(RecoveryStore::LeftCopy& copy) {
    Guard(kModule, "RecoverCopy", [&] {
        ResetProject();
        if (!m_oCVDOM || !m_oCVDOM->m_oDomDoc.loadXML(copy.xml)) {
            // Kept for the user, never deleted, and not read again at every start.
            ResetProject();
            m_file.Forget();
            m_bChanged = false;
            SetFormCaption(QString(), false);
            const QString sKept = RecoveryStore::PutAside(copy);
            RecoveryOffer::TellSetAside(
                {{copy.sProjectPath, sKept.isEmpty() ? copy.sCopyPath : sKept}});
            return;
        }
        // The file as it was when the changes began: one changed since is not replaced by the
        // first save without the changed-file question.
        m_file.AdoptRecovered(copy.sProjectPath, FileStamp::FromText(copy.stamp));
        LoadGUI();
        ApplyStoredLook();
        // A changed project: no saved state in its history, and its own copy at once.
        m_history.MarkUnsaved();
        m_bChanged = true;
        SetFormCaption(m_file.Path(), true);
        WriteRecoveryCopy();
        RecoveryStore::Remove(copy);
        CreatePreview();
    });
}

SpellChecker* frmMain::Spelling() const {
    SpellChecker* checker = SpellingEvenWhileLoading();
    return checker && checker->IsLoaded() ? checker : nullptr;
}

SpellChecker* frmMain::SpellingEvenWhileLoading() const {
    return m_spelling ? m_spelling->Checker() : nullptr;
}

void frmMain::SetUpSpelling() {
    Guard(kModule, "SetUpSpelling", [&] {
        if (m_spelling || m_bUnloaded)
            return;
        // Only the boxes of prose are checked, every word of them.
        m_spelling = std::make_unique<BoxSpelling>(SpellingLanguage(), m_pages->SpelledBoxes());
    });
}

void frmMain::ApplySpellingPreference() {
    Guard(kModule, "ApplySpellingPreference", [&] {
        if (m_spelling)
            m_spelling->ApplyPreference();
    });
}
