// The window's side of the undo history and of the recovery copies: the Edit menu's Undo and
// Redo, showing where a step took effect, the copy's timer and the offer at start.
#include "shell/frmMain.h"

#include "document/CCVDOM.h"
#include "platform/EditingPrefs.h"
#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include "platform/RecoveryStore.h"
#include "platform/Settings.h"
#include "platform/SpellChecker.h"
#include "sections/CListSectionCtrls.h"
#include "sections/CObjCtrls.h"
#include "sections/CPersonalCtrls.h"
#include "sections/CRfenceCtrls.h"
#include "sections/CTextBox.h"
#include "sections/SpellUnderline.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QSessionManager>
#include <QTimer>

namespace {
const char* const kModule = "frmMain";

// Raises both loading guards while the boxes are refilled from the document.
class Refilling {
public:
    Refilling(bool& bLoadingGUI, bool& bLoadingSet)
        : m_bLoadingGUI(bLoadingGUI), m_bLoadingSet(bLoadingSet), m_bWasGUI(bLoadingGUI),
          m_bWasSet(bLoadingSet) {
        m_bLoadingGUI = true;
        m_bLoadingSet = true;
    }
    ~Refilling() {
        m_bLoadingGUI = m_bWasGUI;
        m_bLoadingSet = m_bWasSet;
    }
    Refilling(const Refilling&) = delete;
    Refilling& operator=(const Refilling&) = delete;

private:
    bool& m_bLoadingGUI;
    bool& m_bLoadingSet;
    bool m_bWasGUI;
    bool m_bWasSet;
};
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
        m_bChanged = false;
        SetFormCaption(m_sProjectPath, false);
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
            const Refilling refilling(m_bLoadingGUI, m_bLoadingSet);
            switch (id) {
            case CVSections::Personal:
                if (m_oPersonalCtrls)
                    m_oPersonalCtrls->LoadFromSaved();
                break;
            case CVSections::Objective:
                if (m_oObjCtrls)
                    m_oObjCtrls->LoadFromSaved();
                break;
            case CVSections::References:
                if (m_oRfenceCtrls)
                    m_oRfenceCtrls->LoadFromSaved();
                break;
            default:
                if (CListSectionCtrls* editor = ListEditor(id)) {
                    // The count, the buttons and the last entry, then the entry of the step.
                    editor->ShowSetsButtons();
                    const QList<QRadioButton*>& options = m_sections[id].options;
                    if (nEntry >= 0 && nEntry < options.size() && !options.at(nEntry)->isHidden())
                        options.at(nEntry)->setChecked(true);
                }
                break;
            }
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
        const SaveOutcome outcome = m_recovery->Write(m_bHasFile ? m_sProjectPath : QString(),
                                                      m_oCVDOM->m_oDomDoc.xmlBytes());
        if (!outcome.ok)
            QUILLO_RAISE(outcome.reason);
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
        QList<RecoveryStore::LeftCopy> left =
            RecoveryStore(RecoveryStore::DefaultFolder()).TakeLeft();
        for (RecoveryStore::LeftCopy& copy : left) {
            const int nSlash = copy.sProjectPath.lastIndexOf(QLatin1Char('/'));
            QString sName = copy.sProjectPath.mid(nSlash + 1);
            if (sName.isEmpty())
                sName = QStringLiteral("Unsaved project");
            const int nAnswer = Prompt::MsgBox(
                QStringLiteral("Quillo CV - Resume closed without saving your changes to %1. "
                               "Recover them?")
                    .arg(sName),
                Prompt::YesNo, Prompt::Question);
            if (nAnswer != Prompt::Yes) {
                RecoveryStore::Remove(copy);
                continue;
            }
            // The window holds one project: the first copy recovered is the one it opens; any
            // other is offered at the next start.
            if (m_bChanged && !AskToSaveChanges())
                return;
            ResetProject();
            if (!m_oCVDOM || !m_oCVDOM->m_oDomDoc.loadXML(copy.xml)) {
                ResetProject();
                RecoveryStore::Remove(copy);
                QUILLO_RAISE(QStringLiteral("The recovery copy does not load: ") + copy.sCopyPath);
            }
            m_sProjectPath = copy.sProjectPath;
            m_bHasFile = !m_sProjectPath.isEmpty();
            // The user chose these changes over the file as it is now: a save replaces it
            // without asking whether another program changed it.
            m_projectStamp = StampOf(m_sProjectPath);
            LoadGUI();
            m_bFontChosen = false;
            // A changed project: no saved state in its history, and its own copy at once.
            m_history.MarkUnsaved();
            m_bChanged = true;
            SetFormCaption(m_sProjectPath, true);
            WriteRecoveryCopy();
            RecoveryStore::Remove(copy);
            CreatePreview();
            return;
        }
    });
}

void frmMain::SetUpSpelling() {
    Guard(kModule, "SetUpSpelling", [&] {
        if (m_spelling || m_bUnloaded)
            return;
        m_spelling = std::make_unique<SpellChecker>();
        // Only the boxes of prose are checked, every word of them; the boxes of names, places,
        // dates, numbers and addresses (the address lines, the employer, the institution, the
        // referee's title and organisation) would be all underline.
        static const QStringList checked = {
            QStringLiteral("objective"), QStringLiteral("qualification"),
            QStringLiteral("position"),  QStringLiteral("duties"),
            QStringLiteral("comments"),  QStringLiteral("skill"),
            QStringLiteral("interest"),  QStringLiteral("references")};
        QList<SpellUnderline*> underlines;
        for (const SectionControls& controls : m_sections) {
            for (CTextBox* box : controls.boxes) {
                if (!box || !box->widget() || !checked.contains(box->tag()))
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
