// CRegistry: one open registry key at a time, with its values and statistics.
#pragma once

#include "platform/RegistryStore.h"

#include <QDateTime>
#include <QString>

// Every operation keeps its failures inside: they are logged (module "CRegistry") or shown in
// a message box, never passed to the caller.
class CRegistry {
public:
    // store: the registry the object works on; nullptr is the program's own.
    explicit CRegistry(RegistryStore* store = nullptr);
    ~CRegistry();
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    // Opens (or, with blnCreateNew, creates) strKey below the root Section, closing the key
    // open before. A leading backslash is dropped and forward slashes count as backslashes.
    // A key that cannot be opened is logged and leaves no key open.
    void OpenKey(HKEY Section, QString strKey, bool blnCreateNew = false);
    // Closes and deletes the open key; a key with subkeys is not deleted. True when deleted.
    bool DeleteKey();
    void CloseKey();
    // The value's text (at most 254 bytes); "" names the default value. "" when unreadable.
    QString ReadValue(const QString& strValueName = QString());
    void WriteValue(const QString& strValueName, const QString& strNewValue);
    // Between these two, values written to open keys are kept and then set in one update of
    // the store (a start-up writes several at once); a value that could not be set is
    // reported at the end as WriteValue reports it.
    void BeginWrites();
    void EndWrites();
    void DeleteValue(const QString& strValueName);

    QString CurrentKey() const { return m_sCurrentKey; }
    // The registry this object works on.
    RegistryStore* Store() const { return m_pStore; }
    QString KeyClass();
    // The key's last write time in local time, to the whole second.
    QDateTime LastWriteTime();
    qint32 NumOfSubKeys();
    qint32 MaxSubkeyNameLength();
    qint32 MaxClassNameLength();
    qint32 NumOfValues();
    qint32 MaxValueNameLength();
    qint32 MaxValueLength();
    qint32 SecurityDescriptor();

    // The size of the buffer a value is read into, its terminating NUL included.
    static constexpr int kReadBufferBytes = 255;

private:
    void RefreshKeyInfo();

    RegistryStore* m_pStore;
    bool m_bKeyOpen = false;
    HKEY m_hKey = 0;
    HKEY m_nRoot = 0;
    bool m_bBatching = false;
    QList<RegistryStore::ValueWrite> m_pending;
    QString m_sCurrentKey;
    QString m_sKeyClass;
    qint32 m_nSubKeys = 0;
    qint32 m_nMaxSubKeyLen = 0;
    qint32 m_nMaxClassLen = 0;
    qint32 m_nValues = 0;
    qint32 m_nMaxValueNameLen = 0;
    qint32 m_nMaxValueLen = 0;
    qint32 m_nSecurityDescriptor = 0;
    QDateTime m_dtLastWriteTime; // UTC
};
