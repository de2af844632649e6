// The recent-files list and its entries in the Recent Files submenu.
#include "shell/RecentFiles.h"

#include "platform/ErrorHandling.h"
#include "platform/Settings.h"

#include <QAction>
#include <QMenu>

namespace {
// Failures are logged as the main window's, under the procedure names its log has always used.
const char* const kModule = "frmMain";
const char* const kSection = "MRUFiles";
// Entries 0 to 3: the list holds at most four paths.
const qint16 kMRUMax = 3;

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
        // Each path read goes to the top, so the highest key, the newest, ends first.
        for (int i = 0;; ++i) {
            const QString sValue =
                GetSetting(SettingsAppName(), QLatin1String(kSection), QString::number(i));
            if (sValue.isEmpty())
                break;
            Add(sValue);
        }
    });
}

void RecentFiles::Add(const QString& sPath) {
    Guard(kModule, "AddMRUItem", [&] {
        const qint32 nIndex = FindDuplicate(sPath);
        if (nIndex != -1)
            Reorder(sPath, nIndex);
        else
            AddEntry(sPath);
    });
}

void RecentFiles::MoveUp(const QString& sPath) {
    const qint32 nNow = FindDuplicate(sPath);
    if (nNow != -1)
        Reorder(sPath, nNow);
}

qint32 RecentFiles::FindDuplicate(const QString& sPath) const {
    qint32 nFound = -1;
    Guard(kModule, "CheckForDuplicateMRU", [&] {
        // The same file in another letter case counts as the same entry.
        const QString sUpper = sPath.toUpper();
        for (int i = 0; i <= m_nLast; ++i) {
            if (Caption(i).toUpper() == sUpper) {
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

void RecentFiles::Save() const {
    Guard(kModule, "SaveMRUFileList", [&] {
        // Key "0" holds the oldest path, the highest key the newest. Keys beyond the list stay.
        for (int i = 0; i <= m_nLast; ++i)
            SaveSetting(SettingsAppName(), QLatin1String(kSection), QString::number(i),
                        Caption(m_nLast - i));
    });
}
