// The recent-files list: the entries of the Recent Files submenu, newest first, kept in the
// settings store between runs.
#include "shell/frmMain.h"

#include "platform/ErrorHandling.h"
#include "platform/Settings.h"

#include <QAction>
#include <QMenu>

namespace {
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

QString frmMain::MRUCaption(int nIndex) const {
    const QAction* entry = mnuMRU.value(nIndex);
    if (!entry)
        QUILLO_RAISE(QStringLiteral("There is no recent-files entry %1").arg(nIndex));
    // The placeholder carries only its caption "Empty"; paths are kept as they were opened.
    const QVariant path = entry->data();
    return path.isValid() ? path.toString() : entry->text();
}

void frmMain::SetMRUCaption(int nIndex, const QString& sPath) {
    QAction* entry = mnuMRU.value(nIndex);
    if (!entry)
        QUILLO_RAISE(QStringLiteral("There is no recent-files entry %1").arg(nIndex));
    entry->setData(sPath);
    entry->setText(MenuText(sPath));
}

void frmMain::GetMRUFileList() {
    Guard(kModule, "GetMRUFileList", [&] {
        // Each path read goes to the top, so the highest key, the newest, ends first.
        for (int i = 0;; ++i) {
            const QString sValue =
                GetSetting(SettingsAppName(), QLatin1String(kSection), QString::number(i));
            if (sValue.isEmpty())
                break;
            AddMRUItem(sValue);
        }
    });
}

void frmMain::AddMRUItem(const QString& sPath) {
    Guard(kModule, "AddMRUItem", [&] {
        const qint32 nIndex = CheckForDuplicateMRU(sPath);
        if (nIndex != -1)
            ReorderMRUList(sPath, nIndex);
        else
            AddMenuElement(sPath);
    });
}

qint32 frmMain::CheckForDuplicateMRU(const QString& sPath) {
    qint32 nFound = -1;
    Guard(kModule, "CheckForDuplicateMRU", [&] {
        // The same file in another letter case counts as the same entry.
        const QString sUpper = sPath.toUpper();
        for (int i = 0; i <= m_nMRULast; ++i) {
            if (MRUCaption(i).toUpper() == sUpper) {
                nFound = i;
                return;
            }
        }
    });
    return nFound;
}

void frmMain::ReorderMRUList(const QString& sPath, qint32 nIndex) {
    Guard(kModule, "ReorderMRUList", [&] {
        for (int i = nIndex; i >= 1; --i)
            SetMRUCaption(i, MRUCaption(i - 1));
        SetMRUCaption(0, sPath);
    });
}

void frmMain::AddMenuElement(const QString& sPath) {
    Guard(kModule, "AddMenuElement", [&] {
        if (m_nMRULast < kMRUMax) {
            ++m_nMRULast;
            // The first path takes over the placeholder entry 0; entries 1 to 3 are made once
            // and stay for the rest of the run.
            if (m_nMRULast != 0 && mnuMRU.size() <= m_nMRULast) {
                if (!mnuRecentFiles)
                    QUILLO_RAISE(QStringLiteral("The Recent Files submenu is missing"));
                const qint16 nNew = m_nMRULast;
                QAction* entry = mnuRecentFiles->addAction(QString());
                entry->setObjectName(QStringLiteral("mnuMRU_%1").arg(nNew));
                connect(entry, &QAction::triggered, this, [this, nNew] { mnuMRU_Click(nNew); });
                mnuMRU.append(entry);
            }
            mnuMRU.value(m_nMRULast)->setVisible(true);
        }
        // With four entries in use the oldest path drops off the end.
        for (int i = m_nMRULast; i >= 1; --i)
            SetMRUCaption(i, MRUCaption(i - 1));
        SetMRUCaption(0, sPath);
    });
}

void frmMain::SaveMRUFileList() {
    Guard(kModule, "SaveMRUFileList", [&] {
        // Key "0" holds the oldest path, the highest key the newest. Keys beyond the list stay.
        for (int i = 0; i <= m_nMRULast; ++i)
            SaveSetting(SettingsAppName(), QLatin1String(kSection), QString::number(i),
                        MRUCaption(m_nMRULast - i));
    });
}

void frmMain::mnuMRU_Click(qint16 Index) {
    Guard(kModule, "mnuMRU_Click", [&] {
        const QString sPath = MRUCaption(Index);
        OpenRequested(sPath);
        // An open that went through has put the path first already; after a cancelled
        // question or a refused path the chosen entry still goes to the top. The placeholder
        // "Empty" stands nowhere in the list and stays as it is.
        const qint32 nNow = CheckForDuplicateMRU(sPath);
        if (nNow != -1)
            ReorderMRUList(sPath, nNow);
    });
}
