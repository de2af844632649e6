// The main window: the tab pages of the CV sections and the preview, and the project's state.
#pragma once

#include "dialogs/HelpCommands.h"
#include "document/CVSections.h"
#include "document/CvHistory.h"
#include "document/ProjectFile.h"
#include "document/RecoveryCopy.h"
#include "document/RecoveryStore.h"
#include "preview/PreviewController.h"
#include "sections/SectionLayout.h"
#include "shell/LookLists.h"
#include "shell/RecentFiles.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class BoxSpelling;
class CBrowserView;
class CCVDOM;
class CPreviewPrinter;
class CRegistry;
class CSectionTabs;
class CWarmWriter;
class CommandBars;
class ExportController;
class HistoryCommands;
class PageFitter;
class PrintPreviewWindow;
class QAction;
class QCloseEvent;
class SectionEditors;
class SectionPages;
class SpellChecker;
struct PdfOptions;

// The conductor: it connects the menus, the toolbar and the pages to the parts that do the work
// (the section pages and editors, the look lists, the preview, export and recovery controllers),
// and keeps the described procedure names as one-line calls. Split over frmMain*.cpp by topic.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // What tests and the other windows may read.
    CCVDOM* Document() const { return m_oCVDOM.get(); }
    bool IsChanged() const { return m_bChanged; }
    // The newer-style flag; takes effect for editors created after it is set.
    void SetXPStyle(bool bIsXP) { m_bIsXP = bIsXP; }

    // ---- section wiring ----
    // A fresh editor of the section bound to the section's controls (logged as New<stem>Ctrls).
    void NewSectionCtrls(CVSections::Id id);
    void NewPersonalCtrls() { NewSectionCtrls(CVSections::Personal); }
    void NewObjCtrls() { NewSectionCtrls(CVSections::Objective); }
    void NewEduCtrls() { NewSectionCtrls(CVSections::Education); }
    void NewEmpCtrls() { NewSectionCtrls(CVSections::Employment); }
    void NewSkillCtrls() { NewSectionCtrls(CVSections::Skills); }
    void NewIntCtrls() { NewSectionCtrls(CVSections::Interests); }
    void NewRefCtrls() { NewSectionCtrls(CVSections::Referees); }
    void NewRfenceCtrls() { NewSectionCtrls(CVSections::References); }
    // Shows the newer-style or the plain Add and Remove buttons, as m_bIsXP says.
    void SetAddRemoveBtns();

    // ---- layout ----
    void Form_Resize();

    // The document's change event: the project now holds unsaved changes.
    void m_oCVDOM_OnDOMChange();
    // The window title: the project file's name, the changed mark and the program's name.
    void SetFormCaption(const QString& sPath, bool bChanged);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Construction of the pages and the table of editors (frmMain.cpp, frmMain_Sections.cpp).
    void BuildPages();
    void ConnectSectionHandlers();

    // ---- project state ----
    bool m_bChanged = false;
    // The project's file (m_sProjectPath, m_bHasFile) and its stamp on disk.
    ProjectFile m_file;
    bool m_bIsXP = true;
    QString m_sPrintBackground;
    // Created and released by start-up and shut-down; may be null.
    CRegistry* m_oReg = nullptr;
    std::unique_ptr<CCVDOM> m_oCVDOM;
    // The section pages with their controls, and the table of the eight section editors.
    std::unique_ptr<SectionPages> m_pages;
    std::unique_ptr<SectionEditors> m_editors;
    QWidget* m_pClient = nullptr;         // the central widget; the tab control stands in it
    CSectionTabs* sstEditPages = nullptr; // a QTabWidget, the pages'
    // The layout's scale for the window's font, taken when the window is made.
    LayoutScale m_scale;

    // ---- preview (frmMain_Preview.cpp) ----
public:
    // The preview's browser view, put into the Preview tab on first use. Its web engine starts
    // after the window has painted, or at once when a page must be shown.
    CBrowserView* Browser();
    // The window's own preview folder (TempPath() + "/cv-<pid>-<n>") and the preview page
    // "cv.htm" in it.
    QString PreviewFolder() const;
    QString PreviewFilePath() const;
    // The current font's display name; "" until the first preview.
    QString CurrentFontName() const { return m_preview.FontName(); }
    // The accent colour's name ("blue"), as the project keeps it.
    QString CurrentAccent() const { return m_lists->Accent(); }

private:
    void LoadXSLTemplates();
    // The chosen font goes onto the page: sFontName becomes m_sFontName.
    void ApplyCurrentFont(std::optional<QString>& sFontName);
    // The font list follows the font of sheet slot nSlot's first table.
    void ExtractTemplateFont(int nSlot);
    void TempSave(const QString& sFileName, const QString& sContent);
    // The CV run through sheet slot nSlot with the font (none: the sheet's own), for the preview
    // and the plain-text export; raises a Failure when the sheet does not compile, there is no
    // document or the transformation fails.
    QString TransformCV(int nSlot, const std::optional<QString>& sFontName) const;
    // The lists show the look the opened project keeps (the defaults when it keeps none).
    void ApplyStoredLook();
    // The project keeps the look the lists now show; changing it is a change of the project.
    void StoreLook();
    // A style, font or accent chosen (chosen() tells the lists): stored, and the page made.
    void LookChosen(const char* sProcedure, const std::function<void()>& chosen);
    // The page of sheet slot nSlot written to the preview folder and shown.
    void ShowPreviewPage(int nSlot, const std::optional<QString>& sFontName);
    // Fits the pages of a style set for paper in the background; made on first use.
    PageFitter* Fitter();
    // A fit chose nStep: the preview and an open print preview show the page at it.
    void StepChosen(int nStep, const QString& sReason);
    void wbPreview_DownloadComplete();
    // The displayed page's context menu: false refuses it.
    bool m_oDoc_oncontextmenu();

private:
    // The stored sheets (slots 0 to 7; 6 is the plain-text sheet, 7 stays empty), the current
    // sheet and font, this window's own preview folder and the page in it.
    PreviewController m_preview;
    PageFitter* m_fitter = nullptr; // a child of the window
    // The style, font, accent and language lists of the toolbar.
    std::unique_ptr<LookLists> m_lists;
    // A new project's language: the window's where it is one of the CV languages.
    void SetNewProjectLanguage();
    // The list shows the project's language and the spelling follows it.
    void ShowLanguage();
    // The Hunspell dictionary for the project's language ("de_DE"); for English the user's own
    // English ("en_GB") where the locale names one.
    QString SpellingLanguage() const;
    // The page the preview shows; null until the first load has ended.
    QPointer<QObject> m_oDoc;
    // The preview tests put sheets of their own into the stored slots.
    friend class tst_Preview;
    friend class tst_Look;
    // The entries of the Recent Files submenu; BuildCommandBars attaches it there.
    RecentFiles m_recentFiles;
    HelpCommands m_help;

    // ---- exports and printing (frmMain_Export.cpp) ----
public:
    // Writes sText to sPath as UTF-8, replacing the file. False (after a message naming the
    // file and the reason, and a log line) when the file was not written.
    bool TextExportSave(const QString& sPath, const QString& sText);
    // The "ExportPDF" button: the shown page as a PDF whose text stays text.
    void PdfExportRequested();
    // Starts the Word document of the shown page for the export that asked for it (the path and
    // the answer are kept for its end); bOk is false when nothing was started.
    void CreateWordDoc(bool& bOk);
    // A Word conversion, or a print or PDF job, is running; the window goes on meanwhile.
    bool IsWordExportRunning() const;
    // The start-up's Word test still waits for soffice; the export button follows its end.
    bool IsWordTestRunning() const;
    // The Writer kept running for the Word exports; null until the Preview tab first showed
    // with Writer found.
    CWarmWriter* WarmWriter() const;
    // Starts the Writer kept for the run's exports unless it runs already.
    void KeepWriterRunning();
    bool IsPrintRunning() const;
    // The run's one printer with the print and PDF jobs of the preview.
    CPreviewPrinter* PreviewPrinter();
    // File > Print Preview: the window of the pages, opened or brought to the front.
    void PrintPreviewRequested();
    // The print preview of this window; null while none is open.
    PrintPreviewWindow* PrintPreview() const;
    // What the pages show changed (the CV, its style, font or page set-up): an open print
    // preview follows, and the pages are fitted anew.
    void PagesChanged();

private:
    // The export and print commands with the Word export's state; made on first use.
    ExportController* Exports();
    // The print preview's page: the CV's page now, with the PDF export's set-up.
    bool PrintPreviewPage(QString& sHtml, QUrl& baseUrl, PdfOptions& options);

private:
    ExportController* m_export = nullptr; // a child of the window
    QPointer<PrintPreviewWindow> m_pPrintPreview;

    // ---- history, recovery copies and spelling (shell/frmMain_History.cpp) ----
public:
    // The project's undo history.
    CvHistory& History() { return m_history; }
    void UndoRequested();
    void RedoRequested();
    // Writes the recovery copy of the unsaved changes now (the timer and the session's end do it
    // too); false when none was written (no changes, the preference off, or a failure).
    bool WriteRecoveryCopy();
    // How long after the last change the copy is written (Preferences::kRecoveryDelayMs).
    void SetRecoveryDelay(int nMs);
    // The file this window's recovery copy is in ("" when there is none).
    QString RecoveryCopyPath() const;
    // Offers the copies that windows no longer running left behind (the first activation).
    void OfferRecovery();
    // The first activation's part of the history, copies and spelling: the offer of copies left
    // behind, then the spelling dictionary (its load would only delay the window's first paint).
    void StartEditingAids();
    // The spelling of every box, shared by the boxes' underlines and menus; null until the
    // window's first activation has started it and its word list (read in the background) is in.
    SpellChecker* Spelling() const;
    // The same, also while its word list is still being read.
    SpellChecker* SpellingEvenWhileLoading() const;

private:
    // After a save wrote the project: the history's saved state and no recovery copy.
    void ProjectSaved();
    // The project holds no unsaved changes any more: its recovery copy goes.
    void DiscardRecoveryCopy();
    // A fresh document: an empty history (NewDOMDocument).
    void StartHistory();
    void BuildHistoryCommands();
    void ShowHistoryStep(CVSections::Id id, int nEntry, int nBox);
    void AfterHistoryStep();
    // The boxes' spelling underlines and menus, as the preference says.
    void SetUpSpelling();
    void ApplySpellingPreference();
    // Recovers the copy here when this window has not taken one yet, else in a window of its own;
    // false when the user kept this window's changes by cancelling.
    bool RecoverSomewhere(RecoveryStore::LeftCopy& copy, bool* pbTakenHere);
    // Loads a recovered copy as this window's project, not yet saved.
    void RecoverCopy(RecoveryStore::LeftCopy& copy);

    CvHistory m_history;
    // Declared after the history, so they go before it.
    std::unique_ptr<HistoryCommands> m_historyCommands;
    RecoveryCopy m_recovery;
    std::unique_ptr<BoxSpelling> m_spelling; // made once the window has started

    // ---- the desktop: files dropped on the window, its place on the screen ----
    // (shell/frmMain_Desktop.cpp)
public:
    // The window's place and size as the user last left them (settings section "Window"),
    // within the size bounds and on a screen; nothing stored leaves the system's choice.
    void RestoreWindowPlace();
    void SaveWindowPlace();

private:
    // The window and every box in it take drops of files (a box still takes dropped text).
    void SetUpFileDrop();

    // ---- start-up, project commands, menus and toolbar ----
    // The constructor builds the pages and the command bars, then runs Form_Initialize and
    // Form_Load (the first new project); SetAddRemoveBtns runs on the first activation.
public:
    // Start-up and shut-down (frmMain_Startup.cpp).
    void Form_Initialize();
    void Form_Load();
    // Does its work on the first activation only; later calls do nothing.
    void Form_Activate();
    void Form_QueryUnload(qint16& Cancel, qint16 UnloadMode);
    void Form_Unload(qint16& Cancel);
    // SIGTERM, SIGINT or SIGHUP: the end of a session without its questions. Unsaved changes
    // stay as a recovery copy; the rest goes as at every close (Writer, run folders, the log's
    // closing line).
    void EndOnSignal(int nSignal);
    void SetUpTempFolder();
    // Removes the temporary folders made for this run only (a fresh private folder).
    void RemoveRunFolders();
    QString LoadEmptyXML();
    // The text the first activation opens as a project ("" opens nothing). Main gives it the
    // program's command line; a window made any other way has none.
    void SetCommandLine(const QString& sCommand) { m_sCommandLine = sCommand; }
    QString TempPath() const { return m_preview.TempPath(); }
    QString ProjectPath() const { return m_file.Path(); }
    bool HasFile() const { return m_file.HasFile(); }
    bool WordInstalled() const;

public:
    // Project commands (frmMain_Commands.cpp). The save commands return whether the project
    // was written, so a command that asked to save can stop when it was not.
    void NewRequested();
    void OpenRequested(const QString& sPath);
    bool OpenFile();
    bool OpenNamedFile(const QString& sPath);
    bool SaveRequested();
    bool SaveFileAs();
    // The export file dialog: the chosen path, or "" when nothing was chosen.
    // pnChosenFilter, when given, gets the position of the filter chosen (-1: unknown).
    QString SaveFileAs(const QString& sFilter, int* pnChosenFilter = nullptr);
    // The close question's answer (6, 7 or 2), or 0 when nothing was asked.
    qint16 CloseRequested();
    void LoadGUI();
    void ResetProject();
    void ResetGUI();
    // False when the file could not be loaded (its message was shown).
    bool LoadDOMDocument(const QString& sPath);
    void NewDOMDocument();

public:
    // Menus, toolbar and tabs (frmMain_Menus.cpp).
    void tlbMain_ButtonClick(QAction* Button);
    // 0 cut, 1 copy, 2 paste, on the text box that has the focus.
    void CutCopyPaste(qint16 nAction);
    void sstEditPages_Click(qint16 PreviousTab);
    void SetFocusOnActiveTab();
    void SetCtrlFocus(QWidget* ctrl);
    void EnableTbButton(const QString& sKey, bool bEnabled);
    void mnuOpenCVProject_Click();
    void mnuNewCVProject_Click();
    void mnuSaveCVProjectAs_Click();
    void mnuSaveCVProject_Click();
    void mnuExit_Click();
    void mnCut_Click();
    void mnCopy_Click();
    void mnPaste_Click();

public:
    // Commands that the start-up, the project commands and the command bars call, each defined
    // in the file of the part that carries it out (preview/, export/, the recent-files,
    // preferences and help files of shell/); the registry pair is in frmMain_Startup.cpp.
    void LoadTemplateList();
    void LoadFontList();
    void CreatePreview();
    void cmbStyles_Click();
    void cmbFonts_Click();
    void LoadAccentList();
    void cmbAccents_Click();
    // The CV's language, beside the style list: its headings and its spelling.
    void LoadLanguageList();
    void cmbLanguages_Click();
    // Makes style sheet nSlot the current one (the reset selects "Simple", slot 1).
    void SelectStyleSheet(int nSlot);
    // The preview browser shows "about:blank".
    void ShowBlankPreview();
    void SetCanExport(bool bCanExport);
    void WebExportRequested();
    void NotepadExportRequested();
    void WordSetup();
    void WordExportRequested();
    // File menu: a JSON Resume read in as a new, unsaved project, and the CV written as one.
    void ImportJsonResumeRequested();
    void ExportJsonResumeRequested();
    void SetPageSetUp();
    void mnuPrint_Click();
    void mnuPrintSetUp_Click();
    void mnPreferences_Click();
    void HelpRequested();
    void mnuHelpContents_Click();
    void mnuContactUs_Click();
    void mnuHelpAbout_Click();
    // Closes every help window (the close request does it once a help window was opened).
    void CloseHelpWindows();
    void GetMRUFileList();
    void SaveMRUFileList();
    void AddMRUItem(const QString& sPath);
    void mnuMRU_Click(qint16 Index);
    // Creates the shared registry object m_oReg.
    void CreateRegistryObject();
    // Writes "Print_Background" back under the current user's key
    // "Software\Microsoft\Internet Explorer\Main" (m_sPrintBackground, or "no" when it is
    // empty), creating the key when missing, then releases m_oReg.
    void RestorePrintBackground();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Creates the menu bar and the toolbar with its lists, connected to the commands
    // (frmMain_Menus.cpp).
    void BuildCommandBars();
    // The save question of New and Open: false when the command must stop (Cancel, or a Yes
    // whose save did not write the project).
    bool AskToSaveChanges();
    // The emptied window, a fresh document and the eight editors with their first entries, for
    // New and ResetProject; a failure is left to the caller's guard.
    void BuildEmptyProject();
    // The focus target of each edit tab and of the Preview tab.
    QWidget* TabFocusControl(int nTab) const;

private:
    CommandBars* m_bars = nullptr; // the menus and the toolbar, a child of the window
    QString m_sCommandLine;
    bool m_bActivated = false;      // the first activation has run
    bool m_bUnloaded = false;       // Form_Unload has run
    bool m_bEndingOnSignal = false; // EndOnSignal runs: the recovery copy stays
    int m_nShownTab = 0;            // the tab shown before the current one
};
