// CRegistry over the program's own registry store.
#include "platform/CRegistry.h"

#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include <QCoreApplication>

namespace {
// The texts of this file, in the user's language.
struct CRegistryTexts {
    Q_DECLARE_TR_FUNCTIONS(CRegistry)
};
} // namespace

namespace {
const char* const kModule = "CRegistry";
const QChar kQuote = QLatin1Char('"');
} // namespace

CRegistry::CRegistry(RegistryStore* store) : m_pStore(store ? store : &RegistryStore::Default()) {}

CRegistry::~CRegistry() {
    CloseKey();
}

void CRegistry::OpenKey(HKEY Section, QString strKey, bool blnCreateNew) {
    // Logs and carries on: the caller goes on as if nothing happened.
    Guard(kModule, "OpenKey", [&] {
        if (m_bKeyOpen)
            CloseKey();
    });
    Guard(kModule, "OpenKey", [&] {
        if (strKey.startsWith(QLatin1Char('\\')))
            strKey.remove(0, 1);
        strKey.replace(QLatin1Char('/'), QLatin1Char('\\'));
    });
    Guard(kModule, "OpenKey", [&] {
        HKEY hKey = 0;
        if (m_pStore->OpenKey(Section, strKey, &hKey) != ERROR_SUCCESS) {
            if (!blnCreateNew)
                QUILLO_RAISE(QStringLiteral("Failed to open ") + kQuote + strKey + kQuote +
                             QStringLiteral(" key."));
            if (m_pStore->CreateKey(Section, strKey, QString(), &hKey) != ERROR_SUCCESS)
                QUILLO_RAISE(QStringLiteral("Failed to create ") + kQuote + strKey + kQuote +
                             QStringLiteral(" key."));
        }
        m_hKey = hKey;
        m_bKeyOpen = true;
        m_sCurrentKey = strKey;
        m_nRoot = Section;
    });
}

void CRegistry::CloseKey() {
    Guard(kModule, "CloseKey", [&] {
        if (m_bKeyOpen)
            m_pStore->CloseKey(m_hKey);
        m_hKey = 0;
        m_bKeyOpen = false;
        m_sCurrentKey.clear();
    });
}

bool CRegistry::DeleteKey() {
    bool bDeleted = false;
    Guard(kModule, "DeleteKey", [&] {
        const QString sKey = m_sCurrentKey;
        CloseKey();
        // With no key open there is nothing to delete (an empty path would name the root).
        if (sKey.isEmpty())
            return;
        bDeleted = m_pStore->DeleteKey(m_nRoot, sKey) == ERROR_SUCCESS;
    });
    return bDeleted;
}

QString CRegistry::ReadValue(const QString& strValueName) {
    QString sValue;
    Guard(kModule, "ReadValue", [&] {
        if (!m_bKeyOpen)
            QUILLO_RAISE(QStringLiteral("No key is currently open."));
        QByteArray data;
        int nSize = 0;
        if (m_pStore->QueryValue(m_hKey, strValueName, kReadBufferBytes, &data, &nSize) !=
            ERROR_SUCCESS)
            QUILLO_RAISE(QStringLiteral("Unable to read ") + m_sCurrentKey + QLatin1Char('\\') +
                         strValueName + QStringLiteral(" registry value"));
        // The reported size counts the terminating NUL.
        sValue = QString::fromUtf8(data.constData(), qMax(0, nSize - 1));
    });
    return sValue;
}

void CRegistry::WriteValue(const QString& strValueName, const QString& strNewValue) {
    Guard(kModule, "WriteValue", [&] {
        if (!m_bKeyOpen) {
            Prompt::MsgBox(
                CRegistryTexts::tr("Key for \"%1\" is not currently open.").arg(strValueName));
            return;
        }
        if (m_bBatching) {
            m_pending.append({m_nRoot, m_sCurrentKey, strValueName, strNewValue});
            return;
        }
        if (m_pStore->SetValue(m_hKey, strValueName, strNewValue) != ERROR_SUCCESS)
            Prompt::MsgBox(CRegistryTexts::tr("Unable to write to %1 registry value")
                               .arg(m_sCurrentKey + QLatin1Char('\\') + strValueName));
    });
}

void CRegistry::BeginWrites() {
    m_bBatching = true;
}

void CRegistry::EndWrites() {
    m_bBatching = false;
    const QList<RegistryStore::ValueWrite> writes = std::move(m_pending);
    m_pending.clear();
    Guard(kModule, "WriteValue", [&] {
        if (writes.isEmpty() || m_pStore->SetValues(writes) == ERROR_SUCCESS)
            return;
        for (const RegistryStore::ValueWrite& write : writes)
            Prompt::MsgBox(CRegistryTexts::tr("Unable to write to %1 registry value")
                               .arg(write.path + QLatin1Char('\\') + write.name));
    });
}

void CRegistry::DeleteValue(const QString& strValueName) {
    Guard(kModule, "DeleteValue", [&] {
        if (!m_bKeyOpen)
            QUILLO_RAISE(QStringLiteral("No key is currently open."));
        if (m_pStore->DeleteValue(m_hKey, strValueName) != ERROR_SUCCESS)
            Prompt::MsgBox(
                CRegistryTexts::tr("Unable to delete \"%1\" registry value").arg(strValueName));
    });
}

void CRegistry::RefreshKeyInfo() {
    Guard(kModule, "RefreshKeyInfo", [&] {
        RegKeyInfo info;
        if (m_pStore->QueryInfoKey(m_bKeyOpen ? m_hKey : 0, 255, &info) != ERROR_SUCCESS)
            QUILLO_RAISE(QStringLiteral("Failed to retrieve key information."));
        m_sKeyClass = info.className;
        m_nSubKeys = info.subKeys;
        m_nMaxSubKeyLen = info.maxSubKeyLen;
        m_nMaxClassLen = info.maxClassLen;
        m_nValues = info.values;
        m_nMaxValueNameLen = info.maxValueNameLen;
        m_nMaxValueLen = info.maxValueLen;
        m_nSecurityDescriptor = info.securityDescriptor;
        m_dtLastWriteTime = info.lastWriteTime;
    });
}

QString CRegistry::KeyClass() {
    RefreshKeyInfo();
    return m_sKeyClass;
}

QDateTime CRegistry::LastWriteTime() {
    RefreshKeyInfo();
    // A time that cannot be converted is given as it is: failures here are ignored.
    if (!m_dtLastWriteTime.isValid())
        return QDateTime();
    QDateTime local = m_dtLastWriteTime.toLocalTime();
    const QTime time = local.time();
    local.setTime(QTime(time.hour(), time.minute(), time.second()));
    return local;
}

qint32 CRegistry::NumOfSubKeys() {
    RefreshKeyInfo();
    return m_nSubKeys;
}

qint32 CRegistry::MaxSubkeyNameLength() {
    RefreshKeyInfo();
    return m_nMaxSubKeyLen;
}

qint32 CRegistry::MaxClassNameLength() {
    RefreshKeyInfo();
    return m_nMaxClassLen;
}

qint32 CRegistry::NumOfValues() {
    RefreshKeyInfo();
    return m_nValues;
}

qint32 CRegistry::MaxValueNameLength() {
    RefreshKeyInfo();
    return m_nMaxValueNameLen;
}

qint32 CRegistry::MaxValueLength() {
    RefreshKeyInfo();
    return m_nMaxValueLen;
}

qint32 CRegistry::SecurityDescriptor() {
    RefreshKeyInfo();
    return m_nSecurityDescriptor;
}
