// The window's side of the undo history and of the recovery copies: the Edit menu's Undo and
// Redo, showing where a step took effect, the copy's timer and the offer at start.
#include "shell/frmMain.h"

#include "document/CCVDOM.h"
#include "document/RecoveryStore.h"
#include "platform/EditingPrefs.h"
#include "platform/ErrorHandling.h"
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
    m_recoveryTimer->setInterval(EditingPrefs::kRecoveryDelayMs);
    connect(m_recoveryTimer, &QTimer::timeout, this, [this] { WriteRecoveryCopy(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { WriteRecoveryCopy(); });
}

void frmMain::UpdateHistoryCaptions() {
    // The entries stay available, as every entry of the menus does; with nothing to undo they
    // do nothing.
    const QString sUndo = m_history.Stack().undoText();
    const QString sRedo = m_history.Stack().redoText();
    mnUndo->setText(sUndo.isEmpty() ? QStringLiteral("&Undo") : QStringLiteral("&Undo ") + sUndo);
    mnRedo->setText(sRedo.isEmpty() ? QStringLiteral("&Redo") : QStringLiteral("&Redo ") + sRedo);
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
        if (!m_bChanged || !m_oCVDOM || m_bUnloaded || !EditingPrefs::RecoveryCopies())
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
                Prompt::MsgBox(
                    QStringLiteral("Recovery copies cannot be saved: %1. Save your work.")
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

namespace {
QString CopyName(const QString& sProjectPath) {
    const QString sName = sProjectPath.mid(sProjectPath.lastIndexOf(QLatin1Char('/')) + 1);
    return sName.isEmpty() ? QStringLiteral("Unsaved project") : sName;
}
} // namespace

bool frmMain::ChangedSince(const RecoveryStore::LeftCopy& copy) {
    if (copy.sProjectPath.isEmpty() || copy.stamp.isEmpty())
        return false;
    const FileStamp onDisk = FileStamp::Of(copy.sProjectPath);
    return onDisk.bExists && onDisk != FileStamp::FromText(copy.stamp);
}

QString frmMain::OfferText(const RecoveryStore::LeftCopy& copy) {
    const QString sName = CopyName(copy.sProjectPath);
    const QString sClosed =
        QStringLiteral("Quillo CV - Resume closed without saving your changes to %1. ").arg(sName);
    if (ChangedSince(copy))
        return sClosed +
               QStringLiteral("%1 has been changed since. Recover your changes anyway?").arg(sName);
    return sClosed + QStringLiteral("Recover them?");
}

void frmMain::OfferRecovery() {
    Guard(kModule, "OfferRecovery", [&] {
        RecoveryStore::Found found = RecoveryStore(RecoveryStore::DefaultFolder()).TakeLeft();
        TellSetAside(found.setAside);
        QList<RecoveryStore::LeftCopy>& left = found.copies;
        if (left.size() > 1) {
            const int nAnswer = AskAboutAll(left);
            if (nAnswer == Prompt::No) {
                for (RecoveryStore::LeftCopy& copy : left)
                    RecoveryStore::Remove(copy);
                return;
            }
            if (nAnswer == Prompt::Yes) {
                bool bTakenHere = false;
                for (RecoveryStore::LeftCopy& copy : left)
                    if (!RecoverSomewhere(copy, &bTakenHere))
                        return;
                return;
            }
        }
        OfferOneByOne(left);
    });
}

void frmMain::TellSetAside(const QList<RecoveryStore::SetAside>& setAside) {
    // Many at once are one message of a size that fits the screen.
    constexpr int kNamed = 5;
    QStringList lines;
    for (int i = 0; i < setAside.size() && i < kNamed; ++i)
        lines << QStringLiteral("The recovery copy of %1 cannot be read; it has been kept as %2.")
                     .arg(CopyName(setAside[i].sProjectPath), setAside[i].sKeptAs);
    if (setAside.size() > kNamed)
        lines << QStringLiteral(
                     "%1 more recovery copies cannot be read; they have been kept in %2.")
                     .arg(setAside.size() - kNamed)
                     .arg(QFileInfo(setAside[kNamed].sKeptAs).path());
    if (!lines.isEmpty())
        Prompt::MsgBox(lines.join(QLatin1Char('\n')), Prompt::OKOnly, Prompt::Exclamation);
}

int frmMain::AskAboutAll(const QList<RecoveryStore::LeftCopy>& left) {
    constexpr int kNamed = 10;
    QStringList names;
    for (int i = 0; i < left.size() && i < kNamed; ++i)
        names << CopyName(left[i].sProjectPath) +
                     (ChangedSince(left[i]) ? QStringLiteral(" (changed since)") : QString());
    if (left.size() > kNamed)
        names << QStringLiteral("and %1 more").arg(left.size() - kNamed);
    Prompt::MessageRequest request;
    request.text = QStringLiteral("Quillo CV - Resume closed without saving your changes to these "
                                  "projects:\n\n%1\n\nRecover them?")
                       .arg(names.join(QLatin1Char('\n')));
    request.buttons = Prompt::YesNoCancel;
    request.icon = Prompt::Question;
    request.buttonTexts = {QStringLiteral("Recover all"), QStringLiteral("Discard all"),
                           QStringLiteral("One by one")};
    return Prompt::Show(request);
}

void frmMain::OfferOneByOne(QList<RecoveryStore::LeftCopy>& left) {
    bool bTakenHere = false;
    for (RecoveryStore::LeftCopy& copy : left) {
        if (Prompt::MsgBox(OfferText(copy), Prompt::YesNo, Prompt::Question) != Prompt::Yes) {
            RecoveryStore::Remove(copy);
            continue;
        }
        // Cancelled over this window's own changes: the rest are offered at the next start.
        if (!RecoverSomewhere(copy, &bTakenHere))
            return;
    }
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
            TellSetAside({{copy.sProjectPath, sKept.isEmpty() ? copy.sCopyPath : sKept}});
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

void frmMain::SetUpSpelling() {
    Guard(kModule, "SetUpSpelling", [&] {
        if (m_spelling || m_bUnloaded)
            return;
        m_spelling = std::make_unique<SpellChecker>();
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
        for (SpellUnderline* underline : std::as_const(underlines))
            connect(underline, &SpellUnderline::wordsChanged, this, [underlines] {
                for (SpellUnderline* each : underlines)
                    each->Recheck();
            });
        ApplySpellingPreference();
    });
}

void frmMain::ApplySpellingPreference() {
    Guard(kModule, "ApplySpellingPreference", [&] {
        const bool bOn = EditingPrefs::CheckSpelling();
        for (const SectionControls& controls : m_sections)
            for (CTextBox* box : controls.boxes)
                if (SpellUnderline* underline = SpellUnderline::Of(box ? box->widget() : nullptr))
                    underline->setActive(bOn);
    });
}
