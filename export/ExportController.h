// The export and print commands of a main window: the Word export's state, the run's printer and
// each command's steps. The window connects its buttons and menu items here.
#pragma once

#include "platform/Result.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class CPreviewPrinter;
struct PdfFooter;
struct PdfOptions;
class CWarmWriter;
class CWordExport;
class QWidget;
struct WordExportRun;

class ExportController : public QObject {
    Q_OBJECT
public:
    // What the commands read from the window, asked for when they run.
    struct Source {
        std::function<QString()> pagePath; // the page the Preview tab shows
        std::function<QString()> fontName; // that page's font
        std::function<QString()> cvName;   // the CV's name ("" without a document)
        std::function<int()> sheet;        // the sheet slot the page was made with
        std::function<QWidget*()> view;    // what prints: the preview's view
        std::function<QString()> textPage; // the CV through the plain-text sheet
        // The export file dialog (the window's SaveFileAs): a path, or "" when none was chosen.
        std::function<QString(const QString& sFilter, int* pnChosenFilter)> askPath;
        // The window's toolbar button of that key on or off (EnableTbButton).
        std::function<void(const QString& sKey, bool bEnabled)> enableButton;
        std::function<void()> pagesChanged; // the print set-up changed what the pages show
        // Runs a job once the pages are fitted (the step the view shows is the one chosen).
        std::function<void(std::function<void()> job)> whenFitted;
    };

    // Questions, dialogs and the busy cursor belong to window.
    ExportController(QWidget* window, Source source);

    // The export buttons follow the tab shown (SetCanExport).
    void SetCanExport(bool bCanExport);
    bool CanExport() const { return m_bCanExport; }

    // The steps of the export commands. Each raises a Failure that the window's procedure of
    // the same command logs.
    void ExportWeb();
    void ExportText();
    void ExportPdf();
    // Writes sText to sPath as UTF-8, replacing the file; false after the message naming the
    // file and the reason (the reason is raised as well).
    bool SaveText(const QString& sPath, const QString& sText);

    // The start-up's test of Writer (WordSetup); soffice answers while the window goes on.
    void StartWordSetup();
    bool WordInstalled() const { return m_bWordInstalled; }
    bool IsWordTestRunning() const { return m_bWordTestRunning; }
    // The export question, the file dialog and its ending: false when nothing is to be made.
    bool AskWordTarget();
    // Starts the Word document of the shown page for the target asked for; false when nothing
    // was started.
    bool StartWordDocument();
    bool IsWordExportRunning() const;
    // The Writer kept for the run's Word exports: null until first needed.
    CWarmWriter* WarmWriter() const { return m_oWarmWriter; }
    void KeepWriterRunning();
    // The window closes: Writer goes now, not whenever the window is deleted.
    void StopWriter();

    // Printing.
    CPreviewPrinter* Printer();
    // The feet of the pages for the sheet the page was made with (none for most styles).
    void SetPageFeet();
    // The PDF export's set-up for the CV's pages (the print set-up's page and margins,
    // background printing, the document's facts and feet), for the print preview; raises a
    // Failure when the margins leave no room to print on.
    PdfOptions PagesOptions(const QString& sProjectPath);
    bool IsPrintRunning() const;
    void Print();
    void PrintSetUp();

private:
    void WordFinished(const ResultOf<WordExportRun>& result);
    // The feet of the pages of the CV named sName, for the sheet the page was made with.
    std::optional<PdfFooter> PageFeet(const QString& sName) const;
    // Runs job once the pages are fitted, the print or PDF job counted as running meanwhile.
    void AfterFitting(const char* sProcedure, const std::function<void()>& job);

    QWidget* m_window;
    Source m_source;
    CPreviewPrinter* m_oPrinter = nullptr; // made on first use, a child of the window
    CWordExport* m_oWordExport = nullptr;  // likewise
    CWarmWriter* m_oWarmWriter = nullptr;  // likewise
    bool m_bWordTestRunning = false;       // StartWordSetup waits for soffice --version
    bool m_bWordInstalled = false;
    QPointer<QObject> m_pWordBusy; // the busy cursor of a running Word export
    int m_nWordAnswer = 0;         // the export question's answer of that export
    QString m_sWordPath;           // where it stores the document
    int m_nWordFilter = -1;        // the file dialog's filter chosen for it
    bool m_bCanExport = false;     // the last SetCanExport
    bool m_bWaitingForFit = false; // a print or PDF job waits for the pages' fitting
};
