// Export to Word through LibreOffice Writer: the start-up test, the conversion job, "open in Word".
#pragma once

#include "platform/Result.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QMarginsF>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QProcess;
class QTemporaryDir;
class QTimer;

// The texts the Word export shows.
namespace WordTexts {
inline QString NotInstalled() {
    return QCoreApplication::translate(
        "WordExport", "LibreOffice Writer 6 or newer does not appear to be installed. Export "
                      "to Word will not be available.");
}
inline QString CannotCreate() {
    return QCoreApplication::translate(
        "WordExport",
        "Unable to create Word document. If problems persists, please re-install this program.");
}
// The document could not be stored at sPath; an earlier file there is kept as it was.
inline QString CannotStore(const QString& sPath, const QString& sReason) {
    return QCoreApplication::translate(
               "WordExport", "Unable to export as Word document. %1 could not be written: %2. Any "
                             "earlier file of that name is kept as it was.")
        .arg(sPath, sReason);
}
inline QString TimedOut(int nSeconds) {
    return QCoreApplication::translate(
               "WordExport",
               "LibreOffice Writer did not finish the Word document within %1 seconds "
               "and was stopped. Nothing was stored; please try again.")
        .arg(nSeconds);
}
} // namespace WordTexts

// soffice on the search path, or "" when there is none.
QString FindSoffice();

// The major version in the answer of "soffice --version" ("LibreOffice 7.4.7.2 40(Build:2)"
// gives 7); -1 when the text names no LibreOffice version.
int LibreOfficeMajorVersion(const QString& sVersionText);

// The Word test: soffice on the search path answers "--version" with LibreOffice 6 or newer.
// Every failure (no soffice, no answer, no readable version) gives false and one log line.
bool WordIsInstalled();

// The start-up step: runs the Word test when it is scheduled or has never run, stores its
// outcome, tells the user once when Writer is missing. Returns m_bWordInstalled.
bool WordSetup();

// WordSetup without waiting for soffice: the settings, the message and the log lines are the
// same, and done gets m_bWordInstalled once it is known, at once when no test must run or
// soffice is not there at all. A test still running when owner goes is dropped, storing nothing.
void StartWordSetup(QObject* owner, const std::function<void(bool)>& done);

// What the conversion is run with. Defaults() finds everything where the program keeps it.
struct WordTools {
    QString sSoffice;                                     // soffice; "" when none was found
    QString sPython = QStringLiteral("/usr/bin/python3"); // Python-UNO's Python (UnoPython)
    QString sScript;                                      // qlcv_word.py
    QString sKeeper;         // qlcv_writer.py, which keeps a Writer running and watches the program
    QString sTemplate;       // qlcv.ott
    QString sTempFolder;     // "": the user's private temporary folder
    int nTimeoutMs = 120000; // then Writer is killed
    QString sFilter = QStringLiteral("MS Word 97"); // Writer's filter for the store

    static WordTools Defaults();
};

// The Python that Writer's own Python-UNO belongs to, never the one PATH names first: the
// python LibreOffice keeps in its program folder (LibreOffice's own packages), else the
// system's, whose packages hold Debian's python3-uno (without it the export tells that
// Python-UNO is missing).
QString UnoPython(const QString& sSoffice,
                  const QString& sSystemPython = QStringLiteral("/usr/bin/python3"));

// The program's own file of that name: beside the executable, else in ../share/quillocv;
// "" when it is in neither.
QString WordResourcePath(const QString& sFileName);

struct WordExportRequest {
    QString sPagePath;        // the page the preview shows ("cv.htm")
    QString sFontName;        // the preview's font (m_sFontName)
    QString sTargetPath;      // where the Word document goes
    QString sFilterName = {}; // Writer's filter to store with; "" takes the tools' own
    QString sTitle = {};      // the document's title and author: the CV's name ("" leaves them)
    QMarginsF marginsInches = {0.75, 0.75, 0.75, 0.75}; // the page's margins, the PDF's
};

// The file a Word export stored is whole: an OLE compound file (.doc) whose sectors are all
// there, or a zip package (.docx, .odt) that ends in its central directory. Failed with the
// reason otherwise.
Result StoredDocumentIsComplete(const QString& sPath);

// How a Word export went besides ok or the reason (a Result's reason is for the log).
struct WordExportRun {
    enum Outcome {
        Stored,       // the document is at the target path
        CreateFailed, // Writer or the document from the template could not be had
        ExportFailed  // a later step failed: nothing was stored
    };
    Outcome outcome = CreateFailed;
    bool bTimedOut = false;  // Writer did not finish in time and was stopped
    int nTimeoutSeconds = 0; // the time it had
    QString sStoreFailure;   // the document was made but not stored: the reason, for the user
    QString sTargetPath;
    qint64 nElapsedMs = 0;
};
Q_DECLARE_METATYPE(ResultOf<WordExportRun>)

// One conversion at a time, run as a separate process so the window keeps running. Finished
// comes exactly once for every Start that returned true, also when the export fails at once.
// One Writer kept running in the background on a throw-away profile of its own, for the exports
// to use instead of starting one each. Stopped, and its profile removed, when it goes.
class CWarmWriter : public QObject {
    Q_OBJECT
public:
    explicit CWarmWriter(QObject* parent = nullptr);
    ~CWarmWriter() override;

    // Starts it unless it runs already (or soffice is missing); true when it runs now.
    bool Start(const WordTools& tools = WordTools::Defaults());
    void Stop();
    bool IsRunning() const;
    // What an export gives the script to reach it.
    QString PipeName() const { return m_sPipe; }
    qint64 ProcessId() const;

signals:
    // It ended by itself (crashed, or was killed from outside), not by Stop.
    void Ended();

private:
    QProcess* m_pProcess = nullptr;
    std::unique_ptr<QTemporaryDir> m_pProfile;
    QString m_sPipe;
};

// One run of the export script kept connected to a kept Writer for a batch: each document is
// one line to it, so a batch pays for the script's start, its connection and the export's
// component in Writer once. Its process is killed when it goes; it ends by itself with the
// program (its input closes).
class CWordSession : public QObject {
    Q_OBJECT
public:
    explicit CWordSession(QObject* parent = nullptr);
    ~CWordSession() override;

    // Starts it on pWriter's pipe unless it runs already; true when it runs (or starts) now.
    bool Start(const WordTools& tools, CWarmWriter* pWriter);
    bool IsRunning() const;
    // Hands it one document (the script's values by name); its lines come through Said.
    void Submit(const QMap<QString, QString>& values);
    // Ends it and whatever it runs at once; Ended follows.
    void Kill();

signals:
    void Said(const QString& sLine);
    void Ended(int nExitCode, bool bCrashed);

private:
    void ReadLines();

    QProcess* m_pProcess = nullptr;
    QString m_sPipe; // the Writer it is connected to
    QByteArray m_pending;
};

class CWordExport : public QObject {
    Q_OBJECT
public:
    explicit CWordExport(QObject* parent = nullptr);
    // A conversion still running is killed with its Writer.
    ~CWordExport() override;

    void SetTools(const WordTools& tools) { m_tools = tools; }
    // A running Writer to use; one of its own is started when there is none or it has ended.
    void SetWarmWriter(CWarmWriter* pWriter) { m_pWarm = pWriter; }
    // A session to run the script in on the running Writer, instead of a run of its own.
    void SetSession(CWordSession* pSession) { m_pSession = pSession; }

    // False only while another conversion runs (then nothing happens).
    bool Start(const WordExportRequest& request);
    bool IsRunning() const { return m_bRunning; }
    // Kills a running conversion; Finished then reports it failed.
    void Abort();

signals:
    void Finished(const ResultOf<WordExportRun>& result);

private:
    void FinishWith(WordExportRun::Outcome outcome, const QString& sDescription,
                    const QString& sStoreFailure = QString());
    void SwapInStored();
    void ProcessEnded(int nExitCode, bool bCrashed);
    void KillGroup();
    void ReadProgress();
    void SessionSaid(const QString& sLine);
    void StartInSession(const QStringList& arguments);
    void MakeProcess();
    void CheckDisk();
    QStringList WriterFoldersBeside() const;

    WordTools m_tools;
    bool m_bRunning = false;
    bool m_bCreated = false; // the script reported the document made from the template
    bool m_bStoring = false; // ... and that Writer is storing it
    bool m_bTimedOut = false;
    bool m_bAborted = false;
    QString m_sTarget;
    QString m_sStdout;
    QString m_sStderr;
    QElapsedTimer m_clock;
    QProcess* m_pProcess = nullptr;
    qint64 m_nGroup = 0; // the script's process group, which Writer joins
    QTimer* m_pTimer = nullptr;
    QTimer* m_pDiskTimer = nullptr;
    int m_nFullChecks = 0;         // looks in a row that found the target's disk full
    bool m_bDiskFull = false;      // ... and Writer was stopped for it
    qint64 m_nLastRoom = -1;       // the room the last look found
    QStringList m_writerFolders;   // Writer's folders beside the target before the export
    bool m_bWriterStarted = false; // ... as looked at when Writer was started
    std::unique_ptr<QTemporaryDir> m_pFolder; // this export's own: page, profile, lock files
    QString m_sPartial;                       // the new document, beside the target until whole
    QString m_sPartialLock;                   // Writer's lock file of it
    QPointer<CWarmWriter> m_pWarm;
    QPointer<CWordSession> m_pSession;
    bool m_bInSession = false; // this export runs in m_pSession
    bool m_bUsedWarm = false;
    bool m_bWarmEnded = false; // the running Writer it used ended under it
};

// Runs one conversion to its end while the event loop keeps running.
ResultOf<WordExportRun> RunWordExport(const WordExportRequest& request,
                                      const WordTools& tools = WordTools::Defaults(),
                                      CWarmWriter* pWarm = nullptr,
                                      CWordSession* pSession = nullptr);

// What a failed export leaves in the program's convention: CreateFailed shows "Unable to create
// Word document..." and logs under "CreateWordDoc"; ExportFailed logs under
// "WordExportRequested", with a message only when the document could not be stored. A timed-out
// export tells so instead. Nothing for a stored document.
void ReportWordExportFailure(const ResultOf<WordExportRun>& result);

// "Open in Word": the saved document in the user's own LibreOffice; the process id, 0 on failure.
qint64 OpenInWriter(const QString& sPath);
