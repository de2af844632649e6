// The recent-files list: the entries of the Recent Files submenu, newest first, kept in the
// settings store between runs.
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;

class RecentFiles : public QObject {
    Q_OBJECT
public:
    explicit RecentFiles(QObject* parent = nullptr);

    // The submenu the entries stand in and its entry 0, the placeholder "Empty" until the first
    // path; the list adds entries 1 to 3 there as it grows.
    void Attach(QMenu* menu, QAction* placeholder);
    // The list starts empty again; the entries keep their captions until they are reused.
    void Forget() { m_nLast = -1; }
    // Reads the stored list, oldest first, so the newest ends on top.
    void Load();
    // Stores the list: key "0" the oldest path, the highest key the newest. Every change below
    // re-reads the stored list first and stores its result at once, so two running copies keep
    // each other's entries; Save brings the shown list up to the store's.
    void Save();
    // Puts sPath first, as an absolute, clean path: a listed path moves up, a new one is added.
    void Add(const QString& sPath);
    // After an entry was chosen: the entry equal to sPath goes to the top; nothing happens when
    // none is.
    void MoveUp(const QString& sPath);
    // An entry's caption: its path as it was opened ("Empty" for the placeholder).
    QString Caption(int nIndex) const;

signals:
    // The entry at nIndex was chosen from the submenu.
    void chosen(qint16 nIndex);

private:
    // Shows the stored list (keys "0" oldest upwards, up to the first missing or empty key).
    void ShowStored(const QMap<QString, QString>& stored);
    // Writes the shown list into the stored keys.
    void StoreShown(QMap<QString, QString>& stored) const;
    // Runs change on the list as stored now and stores the result, under the store's lock.
    void Change(const std::function<void()>& change);
    // The index of the entry whose path equals sPath exactly, or -1.
    qint32 FindDuplicate(const QString& sPath) const;
    // Moves the entry at nIndex to the top with the letter case of sPath.
    void Reorder(const QString& sPath, qint32 nIndex);
    // Puts sPath first, making room for it (the oldest of four drops off).
    void AddEntry(const QString& sPath);
    // The shown text doubles any "&" so that it shows the path exactly.
    void SetCaption(int nIndex, const QString& sPath);

    QMenu* m_menu = nullptr;
    QList<QAction*> m_entries;
    // The last entry in use; -1 while the list is empty.
    qint16 m_nLast = -1;
};
