// The program's own per-user registry, kept as one JSON file per root in the configuration folder.
#include "platform/RegistryStore.h"

#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include "platform/RegularFile.h"
#include "platform/SafeSave.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <QFileInfo>

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {
// The texts of this file, in the user's language.
struct RegistryStoreTexts {
    Q_DECLARE_TR_FUNCTIONS(RegistryStore)
};
} // namespace

struct RegistryStore::Key {
    QString name;
    QString className;
    QDateTime written;
    std::vector<std::pair<QString, QString>> values; // name ("" is the default value), data
    std::vector<Key> keys;

    Key* child(const QString& sName) {
        auto it = std::find_if(keys.begin(), keys.end(), [&](const Key& key) {
            return key.name.compare(sName, Qt::CaseInsensitive) == 0;
        });
        return it == keys.end() ? nullptr : &*it;
    }
    Key* find(const QStringList& path) {
        Key* key = this;
        for (const QString& part : path) {
            key = key->child(part);
            if (!key)
                return nullptr;
        }
        return key;
    }
    std::pair<QString, QString>* value(const QString& sName) {
        auto it = std::find_if(values.begin(), values.end(), [&](const auto& entry) {
            return entry.first.compare(sName, Qt::CaseInsensitive) == 0;
        });
        return it == values.end() ? nullptr : &*it;
    }
    const std::pair<QString, QString>* value(const QString& sName) const {
        return const_cast<Key*>(this)->value(sName);
    }
};

namespace {
const char* const kModule = "RegistryStore";
const char* const kFormat = "QuilloCV registry";
constexpr int kFormatVersion = 1;
// The longest key name the platform allows.
constexpr int kMaxKeyNameLength = 255;
// How long a change waits for another running copy to finish its own.
constexpr int kLockTimeoutMs = 10000;
// Far more than the program's keys ever fill; a larger file is not read into memory.
constexpr qint64 kMaxStoreBytes = 16 * 1024 * 1024;

using Key = RegistryStore::Key;

bool IsRoot(HKEY hKey) {
    return hKey == HKEY_CLASSES_ROOT || hKey == HKEY_CURRENT_USER;
}

QString RootName(HKEY root) {
    return root == HKEY_CLASSES_ROOT ? QStringLiteral("HKEY_CLASSES_ROOT")
                                     : QStringLiteral("HKEY_CURRENT_USER");
}

// Splits a backslash-separated path; an empty part (a leading, doubled or trailing
// backslash) is not a key name.
long SplitPath(const QString& sPath, QStringList* pParts) {
    pParts->clear();
    if (sPath.isEmpty())
        return ERROR_SUCCESS;
    const QStringList parts = sPath.split(QLatin1Char('\\'));
    for (const QString& part : parts) {
        if (part.isEmpty())
            return ERROR_BAD_PATHNAME;
        if (part.size() > kMaxKeyNameLength)
            return ERROR_INVALID_PARAMETER;
    }
    *pParts = parts;
    return ERROR_SUCCESS;
}

QJsonObject ToJson(const Key& key) {
    QJsonObject object;
    object.insert(QStringLiteral("name"), key.name);
    object.insert(QStringLiteral("class"), key.className);
    object.insert(QStringLiteral("written"), key.written.toUTC().toString(Qt::ISODateWithMs));
    QJsonArray values;
    for (const auto& [name, data] : key.values) {
        QJsonObject value;
        value.insert(QStringLiteral("name"), name);
        value.insert(QStringLiteral("data"), data);
        values.append(value);
    }
    object.insert(QStringLiteral("values"), values);
    QJsonArray keys;
    for (const Key& sub : key.keys)
        keys.append(ToJson(sub));
    object.insert(QStringLiteral("keys"), keys);
    return object;
}

bool FromJson(const QJsonValue& json, Key* pKey) {
    if (!json.isObject())
        return false;
    const QJsonObject object = json.toObject();
    const QJsonValue name = object.value(QStringLiteral("name"));
    const QJsonValue className = object.value(QStringLiteral("class"));
    const QJsonValue values = object.value(QStringLiteral("values"));
    const QJsonValue keys = object.value(QStringLiteral("keys"));
    if (!name.isString() || !className.isString() || !values.isArray() || !keys.isArray())
        return false;
    pKey->name = name.toString();
    pKey->className = className.toString();
    pKey->written = QDateTime::fromString(object.value(QStringLiteral("written")).toString(),
                                          Qt::ISODateWithMs);
    for (const QJsonValue entry : values.toArray()) {
        const QJsonValue valueName = entry.toObject().value(QStringLiteral("name"));
        const QJsonValue data = entry.toObject().value(QStringLiteral("data"));
        if (!valueName.isString() || !data.isString())
            return false;
        pKey->values.emplace_back(valueName.toString(), data.toString());
    }
    for (const QJsonValue entry : keys.toArray()) {
        Key sub;
        if (!FromJson(entry, &sub))
            return false;
        pKey->keys.push_back(std::move(sub));
    }
    return true;
}

long FileErrorCode(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::NoError:
        return ERROR_SUCCESS;
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_WRITE_FAULT;
    }
}

// Reads one root's file. A missing file is an empty tree; a file that is not a tree of this
// store reads as empty and is reported through pbCorrupt, so a change can keep it aside. What is
// not a regular file (a FIFO, a device, a folder, or a link to one) is never read: it reads as
// empty, with the reason in pRefused.
long ReadTree(const QString& sPath, Key* pTree, bool* pbCorrupt, QString* pRefused) {
    *pTree = Key();
    *pbCorrupt = false;
    pRefused->clear();
    if (sPath.isEmpty())
        return ERROR_SUCCESS;
    const RegularFileRead read = ReadRegularFile(sPath, kMaxStoreBytes);
    if (read.kind == RegularFileRead::Missing)
        return ERROR_SUCCESS;
    if (read.kind == RegularFileRead::Refused) {
        if (QFileInfo(sPath).isFile() && !QFileInfo(sPath).isReadable())
            return ERROR_ACCESS_DENIED;
        *pRefused = read.reason;
        return ERROR_SUCCESS;
    }
    const QByteArray& bytes = read.bytes;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    const QJsonObject top = document.object();
    Key tree;
    if (parseError.error != QJsonParseError::NoError || !document.isObject() ||
        top.value(QStringLiteral("format")).toString() != QLatin1String(kFormat) ||
        !FromJson(top.value(QStringLiteral("tree")), &tree)) {
        *pbCorrupt = true;
        return ERROR_SUCCESS;
    }
    tree.name.clear();
    *pTree = std::move(tree);
    return ERROR_SUCCESS;
}

// Replaces the root's file whole; only a regular file of this user (or a link to one) is
// replaced. pReason gets why not.
long WriteTree(const QString& sPath, HKEY root, const Key& tree, QString* pReason) {
    QJsonObject top;
    top.insert(QStringLiteral("format"), QLatin1String(kFormat));
    top.insert(QStringLiteral("version"), kFormatVersion);
    top.insert(QStringLiteral("root"), RootName(root));
    top.insert(QStringLiteral("tree"), ToJson(tree));
    *pReason = WhyNotReplaceable(sPath);
    if (!pReason->isEmpty())
        return ERROR_ACCESS_DENIED;
    QSaveFile file(sPath);
    if (!file.open(QIODevice::WriteOnly)) {
        *pReason = file.errorString();
        return FileErrorCode(file.error());
    }
    const QByteArray bytes = QJsonDocument(top).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size()) {
        const long code = FileErrorCode(file.error());
        *pReason = file.errorString();
        file.cancelWriting();
        return code == ERROR_SUCCESS ? ERROR_WRITE_FAULT : code;
    }
    const Result outcome = CommitWhole(file);
    if (!outcome.ok) {
        const long code = FileErrorCode(file.error());
        *pReason = outcome.reason;
        return code == ERROR_SUCCESS ? ERROR_WRITE_FAULT : code;
    }
    return ERROR_SUCCESS;
}

// QLockFile's own wait doubles its sleep from 100 ms on, so it tries about seven times in ten
// seconds, and a copy that writes value after value can hold the lock at each try: this one
// tries every few milliseconds until the time is up.
bool LockWithin(QLockFile& lock, int nTimeoutMs) {
    QDeadlineTimer deadline(nTimeoutMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

} // namespace

RegistryStore::RegistryStore(const QString& folder) : m_sFolder(folder) {}

RegistryStore::~RegistryStore() = default;

std::unique_ptr<Key>& RegistryStore::Memory(HKEY root) const {
    return m_memory[root == HKEY_CLASSES_ROOT ? 0 : 1];
}

void RegistryStore::KeepInMemory(HKEY root, Key tree, const QString& sReason, bool bLogged) {
    Memory(root) = std::make_unique<Key>(std::move(tree));
    if (m_bTold)
        return;
    m_bTold = true;
    const QString sPath = filePath(root);
    const QString sWhy =
        sReason.isEmpty() ? RegistryStoreTexts::tr("it cannot be written") : sReason;
    Prompt::MsgBox(RegistryTexts::CannotSave(sPath, sWhy), Prompt::OKOnly);
    if (!bLogged)
        Guard(kModule, "Modify", [&] {
            QUILLO_RAISE(QStringLiteral("Registry file %1 cannot be written: %2; changes are "
                                        "kept in memory")
                             .arg(sPath, sWhy));
        });
}

RegistryStore& RegistryStore::Default() {
    static RegistryStore store;
    return store;
}

QString RegistryStore::folder() const {
    if (!m_sFolder.isEmpty())
        return m_sFolder;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Without a configuration folder there is no store: never one below the file system's root.
    if (config.isEmpty())
        return QString();
    return QDir::cleanPath(config) + QStringLiteral("/QuilloCV");
}

QString RegistryStore::filePath(HKEY root) const {
    const QString sFolder = folder();
    if (sFolder.isEmpty())
        return QString();
    return sFolder + QStringLiteral("/registry-") + RootName(root) + QStringLiteral(".json");
}

long RegistryStore::ResolveHandle(HKEY hKey, HKEY* pRoot, QStringList* pPath) const {
    if (IsRoot(hKey)) {
        *pRoot = hKey;
        pPath->clear();
        return ERROR_SUCCESS;
    }
    const auto it = m_handles.constFind(hKey);
    if (it == m_handles.constEnd())
        return ERROR_INVALID_HANDLE;
    *pRoot = it->root;
    *pPath = it->path;
    return ERROR_SUCCESS;
}

long RegistryStore::Resolve(HKEY hKey, const QString& subKey, HKEY* pRoot,
                            QStringList* pPath) const {
    long rc = ResolveHandle(hKey, pRoot, pPath);
    if (rc != ERROR_SUCCESS)
        return rc;
    QStringList parts;
    rc = SplitPath(subKey, &parts);
    if (rc != ERROR_SUCCESS)
        return rc;
    *pPath += parts;
    return ERROR_SUCCESS;
}

long RegistryStore::Load(HKEY root, Key* pTree) const {
    if (const std::unique_ptr<Key>& memory = Memory(root)) {
        *pTree = *memory;
        return ERROR_SUCCESS;
    }
    bool bCorrupt = false;
    QString sRefused;
    const QString sPath = filePath(root);
    const long rc = ReadTree(sPath, pTree, &bCorrupt, &sRefused);
    if (!sRefused.isEmpty())
        LogSetAside(kModule, "Load", sPath, sRefused);
    return rc;
}

template <typename Change> long RegistryStore::Modify(HKEY root, Change change) {
    const QString sFolder = folder();
    if (sFolder.isEmpty())
        return ERROR_ACCESS_DENIED;
    const QString sPath = filePath(root);
    // Why the file cannot hold this change; the change is then kept in memory for the run.
    QString sUnusable;
    bool bLogged = false;
    std::optional<QLockFile> lock;
    if (!QDir().mkpath(sFolder)) {
        if (root == HKEY_CLASSES_ROOT)
            return ERROR_ACCESS_DENIED;
        sUnusable = RegistryStoreTexts::tr("its folder cannot be made");
    } else {
        lock.emplace(sFolder + QStringLiteral("/registry.lock"));
        if (!LockWithin(*lock, kLockTimeoutMs)) {
            if (lock->error() == QLockFile::LockFailedError)
                return ERROR_LOCK_VIOLATION;
            if (root == HKEY_CLASSES_ROOT)
                return ERROR_ACCESS_DENIED;
            sUnusable = RegistryStoreTexts::tr("its lock file cannot be made");
        }
    }
    // Read again under the lock: another copy may have written since this one last looked.
    Key tree;
    bool bCorrupt = false;
    if (const std::unique_ptr<Key>& memory = Memory(root)) {
        tree = *memory;
    } else {
        QString sRefused;
        if (ReadTree(sPath, &tree, &bCorrupt, &sRefused) != ERROR_SUCCESS) {
            // Unreadable, it is not replaced by a tree that lacks what it holds.
            if (root == HKEY_CLASSES_ROOT)
                return ERROR_ACCESS_DENIED;
            if (sUnusable.isEmpty())
                sUnusable = RegistryStoreTexts::tr("it cannot be read");
        } else if (!sRefused.isEmpty()) {
            LogSetAside(kModule, "Modify", sPath, sRefused);
            sUnusable = sRefused;
            bLogged = true;
        }
    }
    bool bChanged = false;
    const long rc = change(tree, bChanged);
    if (rc != ERROR_SUCCESS || !bChanged)
        return rc;
    if (sUnusable.isEmpty() && bCorrupt) {
        // A damaged file is kept beside the fresh one rather than overwritten.
        const QString sAside = sPath + QStringLiteral(".corrupt");
        QFile::remove(sAside);
        if (!QFile::rename(sPath, sAside))
            return ERROR_ACCESS_DENIED;
        Guard(kModule, "Modify",
              [&] { QUILLO_RAISE(QStringLiteral("Damaged registry file kept as ") + sAside); });
    }
    long written = ERROR_ACCESS_DENIED;
    if (sUnusable.isEmpty()) {
        written = WriteTree(sPath, root, tree, &sUnusable);
        if (written == ERROR_SUCCESS) {
            // The file holds everything again.
            Memory(root).reset();
            return ERROR_SUCCESS;
        }
    }
    // The file type's keys describe files on the desktop made from them: they are stored or
    // refused (the association tells its own message), never kept in memory only.
    if (root == HKEY_CLASSES_ROOT)
        return written;
    KeepInMemory(root, std::move(tree), sUnusable, bLogged);
    return ERROR_SUCCESS;
}

HKEY RegistryStore::NewHandle(HKEY root, const QStringList& path) {
    const HKEY handle = m_nNextHandle++;
    m_handles.insert(handle, Handle{root, path});
    return handle;
}

template <typename Change> long RegistryStore::ModifyOpenKey(HKEY hKey, Change change) {
    HKEY root = 0;
    QStringList path;
    const long rc = ResolveHandle(hKey, &root, &path);
    if (rc != ERROR_SUCCESS)
        return rc;
    return Modify(root, [&](Key& tree, bool& bChanged) {
        Key* key = tree.find(path);
        return key ? change(*key, bChanged) : long(ERROR_KEY_DELETED);
    });
}

template <typename Read> long RegistryStore::ReadOpenKey(HKEY hKey, Read read) const {
    HKEY root = 0;
    QStringList path;
    long rc = ResolveHandle(hKey, &root, &path);
    if (rc != ERROR_SUCCESS)
        return rc;
    Key tree;
    rc = Load(root, &tree);
    if (rc != ERROR_SUCCESS)
        return rc;
    const Key* key = tree.find(path);
    return key ? read(*key) : long(ERROR_KEY_DELETED);
}

long RegistryStore::OpenKey(HKEY hKey, const QString& subKey, HKEY* phkResult) {
    HKEY root = 0;
    QStringList path;
    long rc = Resolve(hKey, subKey, &root, &path);
    if (rc != ERROR_SUCCESS)
        return rc;
    Key tree;
    rc = Load(root, &tree);
    if (rc != ERROR_SUCCESS)
        return rc;
    if (!tree.find(path))
        return ERROR_FILE_NOT_FOUND;
    *phkResult = NewHandle(root, path);
    return ERROR_SUCCESS;
}

long RegistryStore::CreateKey(HKEY hKey, const QString& subKey, const QString& className,
                              HKEY* phkResult, bool* pbCreated) {
    HKEY root = 0;
    QStringList path;
    long rc = Resolve(hKey, subKey, &root, &path);
    if (rc != ERROR_SUCCESS)
        return rc;
    bool bCreated = false;
    // An existing key is only opened: nothing is written.
    Key tree;
    rc = Load(root, &tree);
    if (rc != ERROR_SUCCESS || !tree.find(path)) {
        rc = Modify(root, [&](Key& fresh, bool& bChanged) {
            const QDateTime now = QDateTime::currentDateTimeUtc();
            Key* key = &fresh;
            for (const QString& part : path) {
                Key* sub = key->child(part);
                if (!sub) {
                    key->written = now;
                    Key created;
                    created.name = part;
                    created.className = className;
                    created.written = now;
                    key->keys.push_back(std::move(created));
                    sub = &key->keys.back();
                    bChanged = bCreated = true;
                }
                key = sub;
            }
            return ERROR_SUCCESS;
        });
        if (rc != ERROR_SUCCESS)
            return rc;
    }
    if (pbCreated)
        *pbCreated = bCreated;
    *phkResult = NewHandle(root, path);
    return ERROR_SUCCESS;
}

long RegistryStore::CloseKey(HKEY hKey) {
    if (IsRoot(hKey))
        return ERROR_SUCCESS;
    return m_handles.remove(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

long RegistryStore::DeleteKey(HKEY hKey, const QString& subKey) {
    HKEY root = 0;
    QStringList path;
    long rc = Resolve(hKey, subKey, &root, &path);
    if (rc != ERROR_SUCCESS)
        return rc;
    if (path.isEmpty())
        return ERROR_ACCESS_DENIED; // a root is never deleted
    const QString sName = path.takeLast();
    return Modify(root, [&](Key& tree, bool& bChanged) {
        Key* parent = tree.find(path);
        Key* key = parent ? parent->child(sName) : nullptr;
        if (!key)
            return ERROR_FILE_NOT_FOUND;
        if (!key->keys.empty())
            return ERROR_ACCESS_DENIED;
        parent->keys.erase(parent->keys.begin() + (key - parent->keys.data()));
        parent->written = QDateTime::currentDateTimeUtc();
        bChanged = true;
        return ERROR_SUCCESS;
    });
}

long RegistryStore::SetValue(HKEY hKey, const QString& valueName, const QString& data) {
    return ModifyOpenKey(hKey, [&](Key& key, bool& bChanged) {
        if (auto* value = key.value(valueName))
            value->second = data;
        else
            key.values.emplace_back(valueName, data);
        key.written = QDateTime::currentDateTimeUtc();
        bChanged = true;
        return long(ERROR_SUCCESS);
    });
}

long RegistryStore::SetValues(const QList<ValueWrite>& writes) {
    QList<HKEY> roots;
    for (const ValueWrite& write : writes) {
        if (!IsRoot(write.root))
            return ERROR_INVALID_HANDLE;
        if (!roots.contains(write.root))
            roots << write.root;
    }
    for (HKEY root : roots) {
        const long rc = Modify(root, [&](Key& tree, bool& bChanged) {
            const QDateTime now = QDateTime::currentDateTimeUtc();
            for (const ValueWrite& write : writes) {
                if (write.root != root)
                    continue;
                QStringList parts;
                if (SplitPath(write.path, &parts) != ERROR_SUCCESS)
                    return long(ERROR_BAD_PATHNAME);
                if (!tree.find(parts))
                    return long(ERROR_KEY_DELETED);
            }
            for (const ValueWrite& write : writes) {
                if (write.root != root)
                    continue;
                QStringList parts;
                SplitPath(write.path, &parts);
                Key* key = tree.find(parts);
                if (auto* value = key->value(write.name))
                    value->second = write.data;
                else
                    key->values.emplace_back(write.name, write.data);
                key->written = now;
                bChanged = true;
            }
            return long(ERROR_SUCCESS);
        });
        if (rc != ERROR_SUCCESS)
            return rc;
    }
    return ERROR_SUCCESS;
}

long RegistryStore::QueryValue(HKEY hKey, const QString& valueName, int nBufferBytes,
                               QByteArray* pData, int* pnSize) {
    return ReadOpenKey(hKey, [&](const Key& key) {
        const auto* value = key.value(valueName);
        if (!value)
            return long(ERROR_FILE_NOT_FOUND);
        QByteArray bytes = value->second.toUtf8();
        bytes.append('\0');
        if (pnSize)
            *pnSize = int(bytes.size());
        if (bytes.size() > nBufferBytes)
            return long(ERROR_MORE_DATA);
        if (pData)
            *pData = bytes;
        return long(ERROR_SUCCESS);
    });
}

long RegistryStore::DeleteValue(HKEY hKey, const QString& valueName) {
    return ModifyOpenKey(hKey, [&](Key& key, bool& bChanged) {
        auto* value = key.value(valueName);
        if (!value)
            return long(ERROR_FILE_NOT_FOUND);
        key.values.erase(key.values.begin() + (value - key.values.data()));
        key.written = QDateTime::currentDateTimeUtc();
        bChanged = true;
        return long(ERROR_SUCCESS);
    });
}

long RegistryStore::QueryInfoKey(HKEY hKey, int nClassBufferChars, RegKeyInfo* pInfo) {
    return ReadOpenKey(hKey,
                       [&](const Key& key) { return KeyInfo(key, nClassBufferChars, pInfo); });
}

long RegistryStore::KeyInfo(const Key& key, int nClassBufferChars, RegKeyInfo* pInfo) {
    if (key.className.toUtf8().size() >= nClassBufferChars)
        return ERROR_MORE_DATA;
    RegKeyInfo info;
    info.className = key.className;
    info.subKeys = qint32(key.keys.size());
    for (const Key& sub : key.keys) {
        info.maxSubKeyLen = std::max(info.maxSubKeyLen, qint32(sub.name.size()));
        info.maxClassLen = std::max(info.maxClassLen, qint32(sub.className.size()));
    }
    info.values = qint32(key.values.size());
    for (const auto& [name, data] : key.values) {
        info.maxValueNameLen = std::max(info.maxValueNameLen, qint32(name.size()));
        info.maxValueLen = std::max(info.maxValueLen, qint32(data.toUtf8().size() + 1));
    }
    // The store keeps no security descriptors.
    info.securityDescriptor = 0;
    info.lastWriteTime = key.written.isValid() ? key.written.toUTC() : QDateTime();
    *pInfo = info;
    return ERROR_SUCCESS;
}

bool RegistryStore::KeyExists(HKEY root, const QString& path) const {
    QStringList parts;
    Key tree;
    if (!IsRoot(root) || SplitPath(path, &parts) != ERROR_SUCCESS ||
        Load(root, &tree) != ERROR_SUCCESS)
        return false;
    return tree.find(parts) != nullptr;
}

QString RegistryStore::Value(HKEY root, const QString& path, const QString& valueName) const {
    QStringList parts;
    Key tree;
    if (!IsRoot(root) || SplitPath(path, &parts) != ERROR_SUCCESS ||
        Load(root, &tree) != ERROR_SUCCESS)
        return QString();
    Key* key = tree.find(parts);
    const auto* value = key ? key->value(valueName) : nullptr;
    return value ? (value->second.isNull() ? QStringLiteral("") : value->second) : QString();
}

QStringList RegistryStore::SubKeyNames(HKEY root, const QString& path) const {
    QStringList parts;
    Key tree;
    QStringList names;
    if (!IsRoot(root) || SplitPath(path, &parts) != ERROR_SUCCESS ||
        Load(root, &tree) != ERROR_SUCCESS)
        return names;
    if (const Key* key = tree.find(parts)) {
        for (const Key& sub : key->keys)
            names << sub.name;
    }
    return names;
}
