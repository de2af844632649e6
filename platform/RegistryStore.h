// The program's own per-user registry: two roots of keys with string values, kept in files.
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

// Key handles: the two predefined roots, and the handles the store gives out for open keys.
using HKEY = quint32;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;

// The platform's result codes the store answers with.
constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_ACCESS_DENIED = 5;
constexpr long ERROR_INVALID_HANDLE = 6;
constexpr long ERROR_WRITE_FAULT = 29;
constexpr long ERROR_LOCK_VIOLATION = 33;
constexpr long ERROR_INVALID_PARAMETER = 87;
constexpr long ERROR_BAD_PATHNAME = 161;
constexpr long ERROR_MORE_DATA = 234;
constexpr long ERROR_KEY_DELETED = 1018;

// The texts the store shows.
namespace RegistryTexts {
inline QString CannotSave(const QString& sPath, const QString& sReason) {
    return QCoreApplication::translate(
               "RegistryStore",
               "Your page set-up and file type settings cannot be saved to %1: %2. "
               "Changes to them are kept only until the program ends.")
        .arg(sPath, sReason);
}
} // namespace RegistryTexts

// What a key's statistics query reports.
struct RegKeyInfo {
    QString className;
    qint32 subKeys = 0;
    qint32 maxSubKeyLen = 0; // characters
    qint32 maxClassLen = 0;  // characters
    qint32 values = 0;
    qint32 maxValueNameLen = 0; // characters
    qint32 maxValueLen = 0;     // bytes, the terminating NUL included
    qint32 securityDescriptor = 0;
    QDateTime lastWriteTime; // UTC
};

// One store per folder. Each root is one file ("registry-HKEY_CURRENT_USER.json",
// "registry-HKEY_CLASSES_ROOT.json"); every change re-reads its file under a lock shared by
// every running copy and replaces it whole, so two copies never lose each other's writes and
// an interrupted write leaves the old file. Key and value names compare without regard to
// letter case and keep the case they were created with; paths are backslash-separated.
// Strings are UTF-8 at the boundary, so sizes are in UTF-8 bytes.
// A root's file that is not a regular file of this user (or a link to one) is never read or
// replaced. When the HKEY_CURRENT_USER file cannot take a change (a full disk, a FIFO or folder in
// its place), the change is kept in memory for the rest of the store's life and read from there;
// the first such failure is told once (RegistryTexts::CannotSave) and logged. HKEY_CLASSES_ROOT
// changes are stored or refused (ERROR_ACCESS_DENIED): the file association tells its own.
class RegistryStore {
public:
    // folder empty: the user's configuration folder + "/QuilloCV", looked up at every call so
    // that a changed home is followed.
    explicit RegistryStore(const QString& folder = QString());
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;
    ~RegistryStore();

    // The store of the running program.
    static RegistryStore& Default();

    QString folder() const;
    QString filePath(HKEY root) const;

    // hKey is a root or an open handle; subKey is relative to it ("" opens hKey's own key).
    long OpenKey(HKEY hKey, const QString& subKey, HKEY* phkResult);
    // Opens the key, creating it and every missing parent (a new key gets className).
    long CreateKey(HKEY hKey, const QString& subKey, const QString& className, HKEY* phkResult,
                   bool* pbCreated = nullptr);
    long CloseKey(HKEY hKey);
    // Deletes subKey below hKey; a key with subkeys is refused (ERROR_ACCESS_DENIED).
    long DeleteKey(HKEY hKey, const QString& subKey);
    // Sets a string value; "" names the key's default value.
    long SetValue(HKEY hKey, const QString& valueName, const QString& data);
    // Reads a string value into a buffer of nBufferBytes: pData gets the UTF-8 bytes and the
    // terminating NUL, pnSize their count. A value that does not fit gives ERROR_MORE_DATA and
    // the size it needs.
    long QueryValue(HKEY hKey, const QString& valueName, int nBufferBytes, QByteArray* pData,
                    int* pnSize);
    long DeleteValue(HKEY hKey, const QString& valueName);
    // Several string values of existing keys (root, path below it) set in one update of each
    // root's file. Nothing of a root is written when one of its keys is missing
    // (ERROR_KEY_DELETED).
    struct ValueWrite {
        HKEY root = 0;
        QString path;
        QString name;
        QString data;
    };
    long SetValues(const QList<ValueWrite>& writes);
    // The key's statistics; a class name longer than nClassBufferChars - 1 gives ERROR_MORE_DATA.
    long QueryInfoKey(HKEY hKey, int nClassBufferChars, RegKeyInfo* pInfo);

    // Without handles, for readers that only look (no lock is needed: files are replaced whole).
    bool KeyExists(HKEY root, const QString& path) const;
    // The value, or a null string when the key or value is missing.
    QString Value(HKEY root, const QString& path, const QString& valueName) const;

    // The names of the key's subkeys, in the order they were created; empty when it is missing.
    QStringList SubKeyNames(HKEY root, const QString& path) const;

    // Handles given out and not yet closed.
    int openHandleCount() const { return int(m_handles.size()); }

    struct Key;

private:
    struct Handle {
        HKEY root = 0;
        QStringList path;
    };
    // Resolves a root or handle plus a relative path to a root and a full path.
    long Resolve(HKEY hKey, const QString& subKey, HKEY* pRoot, QStringList* pPath) const;
    long ResolveHandle(HKEY hKey, HKEY* pRoot, QStringList* pPath) const;
    // Reads the root's tree; a missing file is an empty tree.
    long Load(HKEY root, Key* pTree) const;
    // Runs change on a fresh read of the root's tree under the lock and writes the result when
    // change returned success and said it changed something.
    template <typename Change> long Modify(HKEY root, Change change);
    // The open key of a handle, changed under Modify or read from a fresh load; a key deleted
    // since it was opened answers ERROR_KEY_DELETED.
    template <typename Change> long ModifyOpenKey(HKEY hKey, Change change);
    template <typename Read> long ReadOpenKey(HKEY hKey, Read read) const;
    // The key's counts and longest names, for QueryInfoKey.
    static long KeyInfo(const Key& key, int nClassBufferChars, RegKeyInfo* pInfo);
    HKEY NewHandle(HKEY root, const QStringList& path);
    // The tree kept in memory for a root whose file cannot be written; null while it can.
    std::unique_ptr<Key>& Memory(HKEY root) const;
    void KeepInMemory(HKEY root, Key tree, const QString& sReason, bool bLogged);

    QString m_sFolder;
    QHash<HKEY, Handle> m_handles;
    HKEY m_nNextHandle = 0x100;
    mutable std::unique_ptr<Key> m_memory[2];
    bool m_bTold = false; // the user was told that changes are kept in memory
};
