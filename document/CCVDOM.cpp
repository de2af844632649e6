// The CV document object: name-based operations on the CV's XML tree, each raising OnDOMChange
// before it changes anything, and each logging its own failures.
#include "document/CCVDOM.h"

#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"

#include <QFile>

#include <QCoreApplication>
#include <cstdlib>

namespace {
// The texts of this file, in the user's language.
struct CCVDOMTexts {
    Q_DECLARE_TR_FUNCTIONS(CCVDOM)
};
} // namespace

namespace {
const char* const kModule = "CCVDOM";

QString WriteFailureText() {
    return CCVDOMTexts::tr("Unable to write data to project file, which is possibly corrupted. You "
                           "may need to create a new project.");
}
QString SaveDeniedText() {
    return CCVDOMTexts::tr(
        "The program is unable to save to this file; please use another file name or location.");
}
// Any other failed save: the file and the system's own words for what went wrong.
QString SaveFailedText(const QString& sPath, QString sReason) {
    sReason = sReason.trimmed();
    while (sReason.endsWith(QLatin1Char('.')))
        sReason.chop(1);
    if (sReason.isEmpty())
        sReason = CCVDOMTexts::tr("the file could not be written");
    return CCVDOMTexts::tr("Unable to save %1: %2.").arg(sPath, sReason);
}
QString NotSetText() {
    return QStringLiteral("Object variable or With block variable not set");
}

// Takes the last child of the first element named sSetName, whatever it is; nothing when there is
// no such element, a Failure when it has no child.
void RemoveLastChild(XmlDocument& doc, const QString& sSetName) {
    XmlNode container = doc.elementByTagName(sSetName, 0);
    if (!container)
        return;
    XmlNode last = container.lastChild();
    if (!last)
        QUILLO_RAISE(NotSetText());
    container.removeChild(last);
}
} // namespace

std::function<void()> CCVDOM::s_fnEndProgram = [] { std::exit(1); };

CCVDOM::CCVDOM(QObject* parent) : QObject(parent) {}

CCVDOM::~CCVDOM() = default;

void CCVDOM::AddNewNode(const QString& sPath) {
    Guard(kModule, "AddNewNode", [&] {
        emit OnDOMChange();
        XmlNode root = m_oDomDoc.documentElement();
        if (root && !sPath.isEmpty())
            root.appendChild(m_oDomDoc.createElement(sPath));
    });
}

void CCVDOM::AddNewSet(const QString& sSetName, const QString& sParent,
                       const QStringList& arrChildren) {
    Guard(kModule, "AddNewSet", [&] {
        emit OnDOMChange();
        // The entry is created before its container is looked up, so a bad entry name is logged
        // even when the container is missing.
        XmlNode entry = m_oDomDoc.createElement(sParent);
        XmlNode container = m_oDomDoc.elementByTagName(sSetName, 0);
        if (!container)
            return; // the unlinked entry is freed with the document
        container.appendChild(entry);
        for (const QString& sChild : arrChildren)
            entry.appendChild(m_oDomDoc.createElement(sChild));
    });
}

void CCVDOM::AddMultipleNodes(const QString& sParent, const QStringList& arrChildren) {
    Guard(kModule, "AddMultipleNodes", [&] {
        emit OnDOMChange();
        XmlNode container = m_oDomDoc.elementByTagName(sParent, 0);
        if (!container)
            return;
        for (const QString& sChild : arrChildren)
            container.appendChild(m_oDomDoc.createElement(sChild));
    });
}

void CCVDOM::AddNewChildlessSet(const QString& sSetName, const QString& sNode) {
    Guard(kModule, "AddNewChildlessSet", [&] {
        emit OnDOMChange();
        XmlNode entry = m_oDomDoc.createElement(sNode);
        XmlNode container = m_oDomDoc.elementByTagName(sSetName, 0);
        if (container)
            container.appendChild(entry);
    });
}

// Both removals take the container's last child whatever it is: the entry and field names are
// not used to choose. Intended: the editors always remove the last entry.
void CCVDOM::RemoveSet(const QString& sSetName, const QString& /*sParent*/,
                       const QStringList& /*arrChildren*/) {
    Guard(kModule, "RemoveSet", [&] {
        emit OnDOMChange();
        RemoveLastChild(m_oDomDoc, sSetName);
    });
}

void CCVDOM::RemoveChildlessSet(const QString& sSetName, const QString& /*sNode*/) {
    Guard(kModule, "RemoveChildlessSet", [&] {
        emit OnDOMChange();
        RemoveLastChild(m_oDomDoc, sSetName);
    });
}

void CCVDOM::LoadTheXML(const QString& sData) {
    // No handler of its own and no change event: loading the template does not mark a change.
    if (!m_oDomDoc.loadXML(sData) && m_oDomDoc.parseError().errorCode != 0) {
        Prompt::MsgBox(CCVDOMTexts::tr("Unable to load XML from file"), Prompt::OKOnly);
        if (s_fnEndProgram)
            s_fnEndProgram();
    }
}

qint32 CCVDOM::GetNumberSets(const QString& sNode) const {
    qint32 nCount = 0;
    Guard(kModule, "GetNumberSets", [&] { nCount = m_oDomDoc.countElementsByTagName(sNode); });
    return nCount;
}

qint16 CCVDOM::GetNumberNodes(const QString& sNode) const {
    qint16 nCount = 0;
    Guard(kModule, "GetNumberNodes", [&] {
        const int n = m_oDomDoc.countElementsByTagName(sNode);
        if (n > 32767)
            QUILLO_RAISE(QStringLiteral("Overflow"));
        nCount = qint16(n);
    });
    return nCount;
}

void CCVDOM::SetNodeText(const QString& sText, const QString& sNodeParent, qint16 nIndex,
                         const QString& sNode) {
    Guard(kModule, "SetNodeText", [&] {
        emit OnDOMChange();
        bool bFieldFound = false;
        // Not a log of its own: the user is told before the guard writes the log line.
        try {
            XmlNode entry = m_oDomDoc.elementByTagName(sNodeParent, nIndex);
            if (!entry)
                QUILLO_RAISE(NotSetText());
            if (sNode.isEmpty()) {
                entry.setText(sText);
                return;
            }
            XmlNode field = entry.selectSingleNode(sNode);
            if (!field)
                QUILLO_RAISE(NotSetText());
            bFieldFound = true;
            field.setText(sText);
        } catch (...) {
            if (!bFieldFound)
                Prompt::MsgBox(WriteFailureText(), Prompt::OKOnly);
            throw;
        }
    });
}

QString CCVDOM::GetNodeText(const QString& sNodeParent, qint16 nIndex, const QString& sNode) const {
    QString sResult;
    Guard(kModule, "GetNodeText", [&] {
        XmlNode entry = m_oDomDoc.elementByTagName(sNodeParent, nIndex);
        if (!entry)
            return;
        if (sNode.isEmpty()) {
            sResult = entry.text();
            return;
        }
        XmlNode field = entry.selectSingleNode(sNode);
        if (field)
            sResult = field.text();
    });
    return sResult;
}

bool CCVDOM::SaveToFile(const QString& sFilePath) {
    bool bSaved = false;
    Guard(kModule, "SaveToFile", [&] {
        const Result saved = m_oDomDoc.save(sFilePath);
        if (SaveDenied(saved)) {
            Prompt::MsgBox(SaveDeniedText(), Prompt::OKOnly);
            QUILLO_RAISE(saved.reason);
        }
        if (!saved.ok) {
            // A full disk, a folder gone, a drive unplugged: the user must not believe the
            // project stored.
            Prompt::MsgBox(SaveFailedText(sFilePath, saved.reason), Prompt::OKOnly);
            QUILLO_RAISE(saved.reason);
        }
        bSaved = true;
    });
    return bSaved;
}

ProjectLook CCVDOM::Look() const {
    ProjectLook look;
    Guard(kModule, "Look", [&] { look = ProjectLook::Read(m_oDomDoc); });
    return look;
}

bool CCVDOM::SetLook(const ProjectLook& look) {
    bool bChanged = false;
    Guard(kModule, "SetLook", [&] {
        if (!ProjectLook::WouldChange(m_oDomDoc, look))
            return;
        emit OnDOMChange();
        bChanged = ProjectLook::Write(m_oDomDoc, look);
    });
    return bChanged;
}

void CCVDOM::PrintXML() {
    Prompt::MsgBox(m_oDomDoc.xml(), Prompt::OKOnly);
}

QString CCVDOM::EmptyTemplate() {
    QFile file(QStringLiteral(":/document/template.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
