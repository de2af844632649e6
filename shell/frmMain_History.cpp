// The window's side of the undo history and of the recovery copies: the Edit menu's Undo and
// Redo, showing where a step took effect, the copy's timer and the offer at start.
#include "shell/frmMain.h"

#include "document/CCVDOM.h"
#include "document/RecoveryOffer.h"
#include "document/RecoveryStore.h"
#include "platform/ErrorHandling.h"
#include "platform/Preferences.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "sections/CTextBox.h"
#include "sections/SectionEditor.h"
#include "sections/SpellChecker.h"
#include "sections/SpellUnderline.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QTimer>

namespace {
const char* const kModule = "frmMain";

} // namespace

void frmMain::BuildHistoryCommands() {
    // The entries themselves are made with the Edit menu.
    connect(mnUndo, &QAction::triggered, this, &frmMain::UndoRequested);
    connect(mnRedo, &QAction::triggered, this, &frmMain::RedoRequested);
    connect(&m_history.Stack(), &QUndoStack::indexChanged, this, &frmMain::UpdateHistoryCaptions);
    connect(&m_history, &CvHistory::applied, this, &frmMain::ShowHistoryStep);
    // The focus leaving a box ends its typing step.
    connect(qApp, &QApplication::focusChanged, this, [this] { m_history.EndTyping(); });

    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(Preferences::kRecoveryDelayMs);
    connect(m_recoveryTimer, &QTimer::timeout, this, [this] { WriteRecoveryCopy(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { WriteRecoveryCopy(); });
}

void frmMain::UpdateHistoryCaptions() {
    // The entries stay available, as every entry of the menus does; with nothing to undo they
    // do nothing.
    const QString sUndo = m_history.Stack().undoText();
    const QString sRedo = m_history.Stack().redoText();
    mnUndo->setText(sUndo.isEmpty() ? frmMain::tr("&Undo") : frmMain::tr("&Undo ") + sUndo);
    mnRedo->setText(sRedo.isEmpty() ? frmMain::tr("&Redo") : frmMain::tr("&Redo ") + sRedo);
}

void frmMain::UndoRequested() {
    Guard(kModule, "mnUndo_Click", [&] {
        m_history.EndTyping();
        if (!m_history.Stack().canUndo())
            return;
        m_history.Stack().undo();
        AfterHistoryStep();
    });
}

void frmMain::RedoRequested() {
    Guard(kModule, "mnRedo_Click", [&] {
        m_history.EndTyping();
        if (!m_history.Stack().canRedo())
            return;
        m_history.Stack().redo();
        AfterHistoryStep();
    });
}

void frmMain::AfterHistoryStep() {
    // The step changed the document (marking the project changed); back at the saved state the
    // project holds no unsaved changes again.
    if (m_history.IsAtSaved()) {
        if (m_recoveryTimer)
            m_recoveryTimer->stop();
        m_bChanged = false;
        SetFormCaption(m_file.Path(), false);
        DiscardRecoveryCopy();
    }
}

void frmMain::ShowHistoryStep(CVSections::Id id, int nEntry, int nBox) {
    Guard(kModule, "ShowHistoryStep", [&] {
        const CVSections::Section& section = CVSections::Of(id);
        int nTab = section.nTab;
        if (section.nSecondPanelFrom >= 0 && nBox >= section.nSecondPanelFrom)
            ++nTab;
        sstEditPages->setCurrentIndex(nTab);
        {
            // Both loading guards stay raised while the boxes are refilled from the document.
            const QScopedValueRollback loadingGUI(m_bLoadingGUI, true);
            const QScopedValueRollback loadingSet(m_bLoadingSet, true);
            if (SectionEditor* editor = Editor(id))
                editor->Refresh(nEntry);
        }
        if (CTextBox* box = m_sections[id].boxes.value(nBox < 0 ? 0 : nBox)) {
            box->setFocus();
            box->setSelStart(int(box->text().size()));
        }
    });
}

void frmMain::StartHistory() {
    m_history.Reset(m_oCVDOM.get());
    if (m_recoveryTimer)
        m_recoveryTimer->stop();
    DiscardRecoveryCopy();
}

void frmMain::ProjectSaved() {
    Guard(kModule, "ProjectSaved", [&] {
        m_history.MarkSaved();
        if (m_recoveryTimer)
            m_recoveryTimer->stop();
        DiscardRecoveryCopy();
    });
}

void frmMain::DiscardRecoveryCopy() {
    Guard(kModule, "DiscardRecoveryCopy", [&] {
        if (m_recovery)
            m_recovery->Discard();
    });
}

void frmMain::SetRecoveryDelay(int nMs) {
    m_recoveryTimer->setInterval(nMs);
}

QString frmMain::RecoveryCopyPath() const {
    return m_recovery && m_recovery->HasCopy() ? m_recovery->CopyPath() : QString();
}

bool frmMain::WriteRecoveryCopy() {
    bool bWritten = false;
    Guard(kModule, "WriteRecoveryCopy", [&] {
        if (!m_bChanged || !m_oCVDOM || m_bUnloaded || !Preferences::RecoveryCopies())
            return;
        if (!m_recovery)
            m_recovery = std::make_unique<RecoveryStore>();
        // The stamp of the file as the changes began, so that a recovery knows whether the
        // file was changed since.
        const Result outcome = m_recovery->Write(
            m_file.HasFile() ? m_file.Path() : QString(), m_oCVDOM->m_oDomDoc.xmlBytes(),
            m_file.HasFile() ? m_file.Stamp().Text() : QByteArray());
        if (!outcome.ok) {
            // The user edits without the safety net: said once, not at every change.
            if (!m_bRecoveryFailureTold) {
                m_bRecoveryFailureTold = true;
                QString sReason = outcome.reason;
                while (sReason.endsWith(QLatin1Char('.')))
                    sReason.chop(1);
                Prompt::MsgBox(frmMain::tr("Recovery copies cannot be saved: %1. Save your work.")
                                   .arg(sReason),
                               Prompt::OKOnly, Prompt::Exclamation);
            }
            QUILLO_RAISE(outcome.reason);
        }
        bWritten = true;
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
    return m_spelling && m_spelling->IsLoaded() ? m_spelling.get() : nullptr;
}

void frmMain::SetUpSpelling() {
    Guard(kModule, "SetUpSpelling", [&] {
        if (m_spelling || m_bUnloaded)
            return;
        // A long word list takes seconds to read: the window answers meanwhile, and the boxes
        // are underlined once it is in.
        m_spelling = std::make_unique<SpellChecker>(SpellingLanguage(), QStringList(),
                                                    SpellChecker::DefaultWordListPath(),
                                                    SpellChecker::Loading::InBackground);
        QList<SpellUnderline*> underlines;
        // Only the boxes of prose are checked (the rows' kSpelled fields), every word of them.
        for (const CVSections::Section& section : CVSections::All()) {
            const QList<CTextBox*>& boxes = m_sections[section.id].boxes;
            for (int i = 0; i < boxes.size(); ++i) {
                CTextBox* box = boxes.at(i);
                if (!box || !box->widget() || !section.fields.value(i).bSpelled)
                    continue;
                auto* underline = new SpellUnderline(box, m_spelling.get());
                underlines << underline;
            }
        }
        const auto recheckAll = [underlines] {
            for (SpellUnderline* each : underlines)
                each->Recheck();
        };
        for (SpellUnderline* underline : std::as_const(underlines))
            connect(underline, &SpellUnderline::wordsChanged, this, recheckAll);
        connect(m_spelling.get(), &SpellChecker::loaded, this, recheckAll);
        ApplySpellingPreference();
    });
}

void frmMain::ApplySpellingPreference() {
    Guard(kModule, "ApplySpellingPreference", [&] {
        const bool bOn = Preferences::CheckSpelling();
        for (const SectionControls& controls : m_sections)
            for (CTextBox* box : controls.boxes)
                if (SpellUnderline* underline = SpellUnderline::Of(box ? box->widget() : nullptr))
                    underline->setActive(bOn);
    });
}
