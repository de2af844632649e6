// Shared by the export and print tests: answering the export question on the real dialog,
// waiting for the preview page, and reading PDFs back with poppler's tools.
#pragma once

#include "dialogs/frmExportMsg.h"
#include "preview/CBrowserView.h"
#include "shell/frmMain.h"
#include "tests/common/OutsideTools.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/WebTest.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

namespace ExportDriver {

constexpr int kPreviewTab = 9;
constexpr int kLoadTimeout = 30000;

// What the export question showed.
struct Question {
    QString sCaption;
    QString sMessage;
    bool bShown = false;
};

// The next export question is answered by pressing its Yes (6) or No (7) button, on the dialog
// as it really runs; nAnswer 0 closes it by its frame.
inline void AnswerQuestion(ScriptedPrompt* prompt, int nAnswer, Question* pSeen = nullptr) {
    prompt->queueDialog([nAnswer, pSeen](QObject* dialog, const std::function<int()>& exec) {
        auto* msg = qobject_cast<frmExportMsg*>(dialog);
        if (!msg)
            return 0;
        if (pSeen) {
            pSeen->bShown = true;
            pSeen->sCaption = msg->windowTitle();
            if (auto* label = msg->findChild<QLabel*>(QStringLiteral("lblMsg")))
                pSeen->sMessage = label->text();
        }
        QTimer::singleShot(0, msg, [msg, nAnswer] {
            QWidget* shown = QApplication::activeModalWidget();
            if (shown != msg)
                qWarning("the export question is not the modal dialog");
            if (nAnswer == 0) {
                msg->close();
                return;
            }
            auto* button = msg->findChild<QPushButton*>(nAnswer == frmExportMsg::AnswerYes
                                                            ? QStringLiteral("cmdYes")
                                                            : QStringLiteral("cmdNo"));
            QTest::mouseClick(button, Qt::LeftButton);
        });
        return exec();
    });
}

// Chooses the Preview tab as a user would and waits until the view shows the new page.
inline bool ShowPreview(frmMain* window) {
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("sstEditPages"));
    CBrowserView* browser = window->Browser();
    QSignalSpy loads(browser, &CBrowserView::DownloadComplete);
    if (tabs->currentIndex() == kPreviewTab)
        window->CreatePreview();
    else
        tabs->setCurrentIndex(kPreviewTab);
    const QUrl page = QUrl::fromLocalFile(window->PreviewFilePath());
    return WaitUntil(
        [&] {
            return !loads.isEmpty() && browser->HasView() && browser->View()->url() == page &&
                   !browser->View()->page()->isLoading();
        },
        kLoadTimeout);
}

// Runs a tool and gives its standard output; empty when it failed.
inline bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// The base names of the fonts the PDF embeds, subset prefix dropped ("LiberationSans").
inline QStringList PdfFonts(const QString& sPdf) {
    const QStringList lines =
        QString::fromUtf8(Run(QStringLiteral("pdffonts"), {sPdf})).split(QLatin1Char('\n'));
    QStringList fonts;
    // Two heading lines, then one line per font whose first column is its name.
    for (int i = 2; i < lines.size(); ++i) {
        const QString sName = lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!sName.isEmpty())
            fonts << sName.mid(sName.indexOf(QLatin1Char('+')) + 1);
    }
    return fonts;
}

// The smallest left and top of any word on the first page, in points.
inline QPointF PdfTextOrigin(const QString& sPdf) {
    const QString sBoxes = QString::fromUtf8(
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), sPdf, QStringLiteral("-")}));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    double nLeft = 1e9, nTop = 1e9;
    auto matches = word.globalMatch(sBoxes);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        nLeft = qMin(nLeft, match.captured(1).toDouble());
        nTop = qMin(nTop, match.captured(2).toDouble());
    }
    return QPointF(nLeft, nTop);
}

// Page 1 drawn at nDpi; null when it could not be drawn.
inline QImage PdfPage(const QString& sPdf, const QString& sWorkFolder, int nDpi = 50) {
    const QString sPrefix = sWorkFolder + QStringLiteral("/page");
    QFile::remove(sPrefix + QStringLiteral(".png"));
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(nDpi), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-singlefile"), sPdf, sPrefix});
    return QImage(sPrefix + QStringLiteral(".png"));
}

// How many pixels of the image are nearly the given grey; and how many are not white.
inline int PixelsNear(const QImage& image, int nGrey, int nTolerance = 6) {
    int nCount = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            if (qAbs(qRed(pixel) - nGrey) <= nTolerance &&
                qAbs(qGreen(pixel) - nGrey) <= nTolerance &&
                qAbs(qBlue(pixel) - nGrey) <= nTolerance)
                ++nCount;
        }
    return nCount;
}
inline int InkedPixels(const QImage& image) {
    int nCount = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (qGray(rgb.pixel(x, y)) < 160)
                ++nCount;
    return nCount;
}

// The smallest rectangle holding every pixel darker than near-white; drawn at 72 dots per inch
// it is in points.
inline QRect InkBox(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int nLeft = rgb.width(), nTop = rgb.height(), nRight = -1, nBottom = -1;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (qGray(rgb.pixel(x, y)) < 240) {
                nLeft = qMin(nLeft, x);
                nRight = qMax(nRight, x);
                nTop = qMin(nTop, y);
                nBottom = qMax(nBottom, y);
            }
    return nRight < 0 ? QRect() : QRect(QPoint(nLeft, nTop), QPoint(nRight, nBottom));
}

// A copy of the CV at sFrom with sName in place of Alex's, for a second window's own CV.
inline bool WriteRenamedCv(const QString& sFrom, const QString& sTo, const QString& sName) {
    return WriteAll(sTo, QString::fromUtf8(ReadAll(sFrom))
                             .replace(QStringLiteral("Alex Q. Sample"), sName)
                             .toUtf8());
}

} // namespace ExportDriver
