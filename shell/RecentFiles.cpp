// The recent-files list and its entries in the Recent Files submenu.
#include "shell/RecentFiles.h"

#include "platform/ErrorHandling.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {
// Failures are logged as the main window's, under the procedure names its log has always used.
const char* const kModule = "frmMain";
// Entries 0 to 3: the list holds at most four paths.
const qint16 kMRUMax = 3;

// A path as the list keeps it: absolute and clean, so it opens from anywhere, in the letter case
// it was opened with.
QString ListedPath(const QString& sPath) {
    if (sPath.isEmpty())
        return sPath;
    return QDir::cleanPath(QFileInfo(sPath).absoluteFilePath());
}

// A menu caption shows "&" as an access key; doubled, the path shows as it was opened.
QString MenuText(const QString& sPath) {
    QString sText = sPath;
    sText.replace(QLatin1Char('&'), QLatin1String("&&"));
    return sText;
}
} // namespace

RecentFiles::RecentFiles(QObject* parent) : QObject(parent) {}

void RecentFiles::Attach(QMenu* menu, QAction* placeholder) {
    m_menu = menu;
    m_entries = {placeholder};
    connect(placeholder, &QAction::triggered, this, [this] { emit chosen(0); });
}

QString RecentFiles::Caption(int nIndex) const {
    const QAction* entry = m_entries.value(nIndex);
    if (!entry)
        QUILLO_RAISE(QStringLiteral("There is no recent-files entry %1").arg(nIndex));
    // The placeholder carries only its caption "Empty"; paths are kept as they were opened.
    const QVariant path = entry->data();
    return path.isValid() ? path.toString() : entry->text();
}

void RecentFiles::SetCaption(int nIndex, const QString& sPath) {
    QAction* entry = m_entries.value(nIndex);
    if (!entry)
        QUILLO_RAISE(QStringLiteral("There is no recent-files entry %1").arg(nIndex));
    entry->setData(sPath);
    entry->setText(MenuText(sPath));
}

void RecentFiles::Load() {
    Guard(kModule, "GetMRUFileList", [&] {
        QMap<QString, QString> stored;
        for (int i = 0;; ++i) {
            const QString sKey = QString::number(i);
            const QString sValue = GetSetting(
                SettingsAppName(), QLatin1String(Preferences::kRecentFilesSection), sKey);
            if (sValue.isEmpty())
                break;
            stored.insert(sKey, sValue);
        }
        ShowStored(stored);
    });
}

void RecentFiles::ShowStored(const QMap<QString, QString>& stored) {
    // Each path read goes to the top, so the highest key, the newest, ends first.
    m_nLast = -1;
    for (int i = 0;; ++i) {
        const QString sValue = stored.value(QString::number(i));
        if (sValue.isEmpty())
            break;
        const qint32 nIndex = FindDuplicate(sValue);
        if (nIndex != -1)
            Reorder(sValue, nIndex);
        else
            AddEntry(sValue);
    }
}

void RecentFiles::StoreShown(QMap<QString, QString>& stored) const {
    // Key "0" holds the oldest path, the highest key the newest. Keys beyond the list stay.
    for (int i = 0; i <= m_nLast; ++i)
        stored.insert(QString::number(i), Caption(m_nLast - i));
}

void RecentFiles::Change(const std::function<void()>& change) {
    // The list as another running copy may have left it, this change on top, stored at once.
    bool bChanged = false;
    try {
        UpdateSettingsSection(SettingsAppName(), QLatin1String(Preferences::kRecentFilesSection),
                              [&](QMap<QString, QString>& stored) {
                                  ShowStored(stored);
                                  change();
                                  bChanged = true;
                                  StoreShown(stored);
                              });
    } catch (...) {
        // The store could not be read: the shown list still takes the change.
        if (!bChanged)
            change();
        throw;
    }
}

void RecentFiles::Add(const QString& sPath) {
    Guard(kModule, "AddMRUItem", [&] {
        const QString sListed = ListedPath(sPath);
        Change([&] {
            const qint32 nIndex = FindDuplicate(sListed);
            if (nIndex != -1)
                Reorder(sListed, nIndex);
            else
                AddEntry(sListed);
        });
    });
}

void RecentFiles::MoveUp(const QString& sPath) {
    if (FindDuplicate(sPath) == -1)
        return;
    Change([&] {
        const qint32 nNow = FindDuplicate(sPath);
        if (nNow != -1)
            Reorder(sPath, nNow);
    });
}

qint32 RecentFiles::FindDuplicate(const QString& sPath) const {
    qint32 nFound = -1;
    Guard(kModule, "CheckForDuplicateMRU", [&] {
        // Exactly the same path: on Linux "alice.cvp" and "Alice.cvp" are two files.
        for (int i = 0; i <= m_nLast; ++i) {
            if (Caption(i) == sPath) {
                nFound = i;
                return;
            }
        }
    });
    return nFound;
}

void RecentFiles::Reorder(const QString& sPath, qint32 nIndex) {
    Guard(kModule, "ReorderMRUList", [&] {
        for (int i = nIndex; i >= 1; --i)
            SetCaption(i, Caption(i - 1));
        SetCaption(0, sPath);
    });
}

void RecentFiles::AddEntry(const QString& sPath) {
    Guard(kModule, "AddMenuElement", [&] {
        if (m_nLast < kMRUMax) {
            ++m_nLast;
            // The first path takes over the placeholder entry 0; entries 1 to 3 are made once
            // and stay for the rest of the run.
            if (m_nLast != 0 && m_entries.size() <= m_nLast) {
                if (!m_menu)
                    QUILLO_RAISE(QStringLiteral("The Recent Files submenu is missing"));
                const qint16 nNew = m_nLast;
                QAction* entry = m_menu->addAction(QString());
                entry->setObjectName(QStringLiteral("mnuMRU_%1").arg(nNew));
                connect(entry, &QAction::triggered, this, [this, nNew] { emit chosen(nNew); });
                m_entries.append(entry);
            }
            m_entries.value(m_nLast)->setVisible(true);
        }
        // With four entries in use the oldest path drops off the end.
        for (int i = m_nLast; i >= 1; --i)
            SetCaption(i, Caption(i - 1));
        SetCaption(0, sPath);
    });
}

void RecentFiles::Save() {
    Guard(kModule, "SaveMRUFileList", [&] {
        // Every change was stored as it happened; the list goes back as the store now holds it,
        // with what other running copies added.
        Change([] {});
    });
}
