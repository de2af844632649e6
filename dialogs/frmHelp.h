// The help viewer window: a list of the help pages beside the page shown.
#pragma once

#include <QList>
#include <QPair>
#include <QUrl>
#include <QWidget>

class QListWidget;
class QTextBrowser;
class QToolBar;

class frmHelp : public QWidget {
    Q_OBJECT
public:
    // A page of the help: its address and its title in the contents list.
    using Page = QPair<QUrl, QString>;

    // pages: the help's pages in their contents order; the first is where the help opens.
    frmHelp(const QString& sHelpFile, const QList<Page>& pages, QWidget* owner = nullptr);

    QString HelpFile() const { return m_sHelpFile; }
    QUrl FirstPage() const;
    // The address of the page shown.
    QUrl CurrentPage() const;
    // Shows the first page, with the window in front.
    void ShowFirstPage();

    static QString WindowTitle();

signals:
    // The window was closed; it is deleted once control returns to the event loop.
    void helpClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void lstContents_Click(int nRow);
    void txtHelpPage_AnchorClicked(const QUrl& url);
    void txtHelpPage_SourceChanged(const QUrl& url);

    QString m_sHelpFile;
    QList<Page> m_pages;
    QToolBar* m_tlbHelp;
    QListWidget* m_lstContents;
    QTextBrowser* m_txtHelpPage;
};
