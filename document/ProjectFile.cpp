// The project's file and its identity stamp.
#include "document/ProjectFile.h"

#include "platform/Prompt.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <QCoreApplication>
#include <algorithm>
#include <sys/stat.h>

namespace {
// The texts of this file, in the user's language.
struct ProjectFileTexts {
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)
};
} // namespace

bool FileStamp::operator==(const FileStamp& other) const {
    return bExists == other.bExists && nDevice == other.nDevice && nInode == other.nInode &&
           nSize == other.nSize && nModifiedNs == other.nModifiedNs;
}

FileStamp FileStamp::Of(const QString& sPath) {
    FileStamp stamp;
    struct stat info {};
    if (sPath.isEmpty() || ::stat(QFile::encodeName(sPath).constData(), &info) != 0)
        return stamp;
    // A replacement by rename changes the file's identity; a write in place its time and size.
    // Its permissions and flags are left out: changing them changes nothing in the project.
    stamp.bExists = true;
    stamp.nDevice = quint64(info.st_dev);
    stamp.nInode = quint64(info.st_ino);
    stamp.nSize = qint64(info.st_size);
    stamp.nModifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

QByteArray FileStamp::Text() const {
    if (!bExists)
        return QByteArrayLiteral("none");
    return QByteArray::number(nDevice) + ' ' + QByteArray::number(nInode) + ' ' +
           QByteArray::number(nSize) + ' ' + QByteArray::number(nModifiedNs);
}

FileStamp FileStamp::FromText(const QByteArray& text) {
    FileStamp stamp;
    const QList<QByteArray> parts = text.split(' ');
    if (parts.size() != 4)
        return stamp;
    bool bOk[4] = {};
    stamp.nDevice = parts[0].toULongLong(&bOk[0]);
    stamp.nInode = parts[1].toULongLong(&bOk[1]);
    stamp.nSize = parts[2].toLongLong(&bOk[2]);
    stamp.nModifiedNs = parts[3].toLongLong(&bOk[3]);
    stamp.bExists = bOk[0] && bOk[1] && bOk[2] && bOk[3];
    return stamp.bExists ? stamp : FileStamp();
}

const QString& ProjectFile::Filter() {
    static const QString filter =
        ProjectFileTexts::tr("CV Project (*.cvp)|*.cvp|All Files (*.*)|*.*");
    return filter;
}

bool ProjectFile::IsProjectPath(const QString& sPath) {
    return sPath.right(4).toUpper() == QLatin1String(".CVP");
}

QString ProjectFile::ShownName(const QString& sPath) {
    const int nSlash =
        std::max(sPath.lastIndexOf(QLatin1Char('/')), sPath.lastIndexOf(QLatin1Char('\\')));
    return sPath.mid(nSlash + 1);
}

bool ProjectFile::MayReplace(const QString& sTyped, const QString& sPath) {
    if (sPath == sTyped || !QFileInfo::exists(sPath))
        return true;
    return Prompt::MsgBox(ProjectFileTexts::tr("%1 already exists. Do you want to replace it?")
                              .arg(QFileInfo(sPath).fileName()),
                          Prompt::YesNo, Prompt::Exclamation,
                          Prompt::DefaultButton2) == Prompt::Yes;
}

void ProjectFile::Adopt(const QString& sPath) {
    m_sPath = sPath;
    m_bHasFile = true;
    m_stamp = FileStamp::Of(sPath);
}

void ProjectFile::AdoptRecovered(const QString& sPath, const FileStamp& stamp) {
    m_sPath = sPath;
    m_bHasFile = !sPath.isEmpty();
    m_stamp = stamp;
}

void ProjectFile::Forget() {
    m_sPath.clear();
    m_bHasFile = false;
}

namespace {
// The project dialogs' one request: the project filter, starting at the current file.
Prompt::FileRequest ProjectRequest(Prompt::FileRequest::Kind kind, const QString& sCurrent) {
    Prompt::FileRequest request;
    request.kind = kind;
    request.filter = ProjectFile::Filter();
    request.initialName = sCurrent;
    request.fileMustExist = kind == Prompt::FileRequest::Open;
    request.overwritePrompt = kind == Prompt::FileRequest::Save;
    return request;
}
} // namespace

QString ProjectFile::AskOpenPath() const {
    return Prompt::FileDialog(ProjectRequest(Prompt::FileRequest::Open, m_sPath));
}

QString ProjectFile::AskSaveAsPath() const {
    const Prompt::FileRequest request = ProjectRequest(Prompt::FileRequest::Save, m_sPath);
    const QString sTyped = Prompt::FileDialog(request);
    if (sTyped.isEmpty())
        return QString();
    // A name with another ending is used as typed.
    QString sPath = sTyped;
    if (QFileInfo(sPath).suffix().isEmpty()) {
        if (!sPath.endsWith(QLatin1Char('.')))
            sPath += QLatin1Char('.');
        sPath += QStringLiteral("cvp");
    }
    return MayReplace(sTyped, sPath) ? sPath : QString();
}

bool ProjectFile::MayOverwrite() const {
    const FileStamp onDisk = FileStamp::Of(m_sPath);
    if (!onDisk.bExists || onDisk == m_stamp)
        return true;
    const int nAnswer =
        Prompt::MsgBox(ProjectFileTexts::tr("%1 has been changed by another program since it was "
                                            "opened. Replace it with your version?")
                           .arg(ShownName(m_sPath)),
                       Prompt::YesNo, Prompt::Exclamation, Prompt::DefaultButton2);
    return nAnswer == Prompt::Yes;
}
