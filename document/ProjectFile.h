// The project's file: its path, its identity on disk, and the rules of Open, Save and Save As.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The file as it was on disk when it was opened or last saved: Save compares it before writing,
// so that a change made by another program is not overwritten unasked.
struct FileStamp {
    bool bExists = false;
    quint64 nDevice = 0;
    quint64 nInode = 0;
    qint64 nSize = 0;
    qint64 nModifiedNs = 0;

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
    // The file at sPath now; a stamp of no file when there is none.
    static FileStamp Of(const QString& sPath);
    // The stamp in a recovery copy's words and back ("" is an unknown stamp, read as a file that
    // did not exist, so a file found at the first save is not replaced unasked).
    QByteArray Text() const;
    static FileStamp FromText(const QByteArray& text);
};

class ProjectFile {
public:
    // The open and save dialogs' filter.
    static const QString& Filter();
    // Only the ending counts; whether the file exists is left to the dialog or the load.
    static bool IsProjectPath(const QString& sPath);
    // The name the title shows for a path: what follows its last separator.
    static QString ShownName(const QString& sPath);
    // A save dialog asked about the name as typed; when the program gave it an ending (sPath
    // differs) and that names a file, "<name> already exists. Do you want to replace it?".
    // False when the answer is not Yes.
    static bool MayReplace(const QString& sTyped, const QString& sPath);

    const QString& Path() const { return m_sPath; }
    bool HasFile() const { return m_bHasFile; }
    const FileStamp& Stamp() const { return m_stamp; }

    // The project is this file as it is now (opened, or saved under a new name).
    void Adopt(const QString& sPath);
    // The project's file was just written: its stamp follows.
    void Restamp() { m_stamp = FileStamp::Of(m_sPath); }
    // A recovered copy: the file it belongs to ("" for none) as it was when the changes began.
    void AdoptRecovered(const QString& sPath, const FileStamp& stamp);
    // A project without a file.
    void Forget();

    // File > Open's dialog: the chosen path, or "" when nothing was chosen.
    QString AskOpenPath() const;
    // File > Save As's dialog: the chosen path, ".cvp" added to a name typed without an ending
    // (Open takes only ".cvp" files), or "" when nothing was chosen or the replace was refused.
    QString AskSaveAsPath() const;
    // Before Save writes over the file: true unless another program changed it since it was
    // opened or saved and the user does not want it replaced. A file that is gone has nothing
    // left to lose.
    bool MayOverwrite() const;

private:
    QString m_sPath;
    bool m_bHasFile = false;
    FileStamp m_stamp;
};
