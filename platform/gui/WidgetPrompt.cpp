// The real prompt backend over Qt's message boxes and file dialogs.
#include "platform/gui/WidgetPrompt.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
QWidget* DialogParent() {
    return QApplication::activeWindow();
}

QMessageBox::Icon QtIcon(int icon) {
    switch (icon) {
    case Prompt::Critical:
        return QMessageBox::Critical;
    case Prompt::Question:
        return QMessageBox::Question;
    case Prompt::Exclamation:
        return QMessageBox::Warning;
    case Prompt::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QList<QPair<QMessageBox::StandardButton, int>> ButtonsFor(int buttons) {
    switch (buttons & 0xF) {
    case Prompt::OKCancel:
        return {{QMessageBox::Ok, Prompt::OK}, {QMessageBox::Cancel, Prompt::Cancel}};
    case Prompt::YesNoCancel:
        return {{QMessageBox::Yes, Prompt::Yes},
                {QMessageBox::No, Prompt::No},
                {QMessageBox::Cancel, Prompt::Cancel}};
    case Prompt::YesNo:
        return {{QMessageBox::Yes, Prompt::Yes}, {QMessageBox::No, Prompt::No}};
    default:
        return {{QMessageBox::Ok, Prompt::OK}};
    }
}

// The text's first line as the message, the rest in a read-only box that scrolls; the dialog
// fits its text but never the screen.
int ScrollingBox(const Prompt::MessageRequest& request) {
    QDialog dialog(DialogParent());
    dialog.setObjectName(QStringLiteral("scrollingMessage"));
    dialog.setWindowTitle(request.title);
    const int nBreak = int(request.text.indexOf(QLatin1Char('\n')));
    auto* label = new QLabel(nBreak < 0 ? request.text : request.text.left(nBreak), &dialog);
    label->setWordWrap(true);
    auto* box = new QPlainTextEdit(&dialog);
    box->setObjectName(QStringLiteral("scrollingText"));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setPlainText(nBreak < 0 ? QString() : request.text.mid(nBreak + 1));
    box->setVisible(nBreak >= 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(box, 1);
    layout->addWidget(buttons);
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    const QSize avail = screen ? screen->availableGeometry().size() * 0.8 : QSize(800, 600);
    const QFontMetrics metrics(box->font());
    const int nLines = int(box->document()->blockCount());
    const QSize wanted(metrics.horizontalAdvance(QLatin1Char('x')) * 60,
                       metrics.lineSpacing() * (qMin(nLines, 200) + 2) + 120);
    dialog.resize(wanted.boundedTo(avail));
    dialog.setMaximumSize(screen ? screen->availableGeometry().size() : avail);
    dialog.exec();
    return Prompt::OK;
}
} // namespace

int WidgetPrompt::messageBox(const Prompt::MessageRequest& request) {
    if (request.scrolling)
        return ScrollingBox(request);
    QMessageBox box(QtIcon(request.icon), request.title, request.text, QMessageBox::NoButton,
                    DialogParent());
    const auto buttons = ButtonsFor(request.buttons);
    for (int i = 0; i < buttons.size(); ++i) {
        box.addButton(buttons[i].first);
        if (i < request.buttonTexts.size())
            box.button(buttons[i].first)->setText(request.buttonTexts[i]);
    }
    const int defaultIndex = qBound(0, request.defaultButton / 256, int(buttons.size()) - 1);
    box.setDefaultButton(buttons[defaultIndex].first);
    if (buttons.size() == 1)
        box.setEscapeButton(buttons[0].first);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& button : buttons)
        if (clicked == box.button(button.first))
            return button.second;
    // Closed without a button: the dialog's cancel (or its only) answer.
    return buttons.size() == 1 ? buttons[0].second : Prompt::Cancel;
}

QStringList WidgetPrompt::QtFilters(const QString& sFilter) {
    const QStringList parts = sFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns =
            QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).simplified();
        const QString label = parts[i].trimmed();
        // Qt filters by the last parenthesised list, which the dialog is told to hide, so the
        // label shows as written even where its own list differs from what is filtered
        // ("Web page, complete (*.htm,*.html)" lists only *.html).
        filters << QStringLiteral("%1 (%2)").arg(label.isEmpty() ? patterns : label, patterns);
    }
    return filters;
}

int WidgetPrompt::ChosenFilter(const QStringList& filters, const QString& sSelected) {
    // With the patterns hidden, Qt 6.4's dialog reports the filter as its list shows it: the
    // label without the list QtFilters appended.
    for (int i = 0; i < filters.size(); ++i) {
        const QString& sFilter = filters[i];
        if (sFilter == sSelected ||
            sFilter.left(sFilter.lastIndexOf(QLatin1String(" ("))).simplified() ==
                sSelected.simplified())
            return i;
    }
    return -1;
}

QString WidgetPrompt::fileDialog(const Prompt::FileRequest& request) {
    QFileDialog dialog(DialogParent(), request.title, request.initialDir);
    const QStringList filters = QtFilters(request.filter);
    if (!filters.isEmpty()) {
        // The labels carry their own lists; the patterns Qt adds for filtering stay hidden.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.first());
    }
    if (request.kind == Prompt::FileRequest::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!request.overwritePrompt)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (request.chosenFilter)
        *request.chosenFilter = ChosenFilter(filters, dialog.selectedNameFilter());
    return dialog.selectedFiles().constFirst();
}

int WidgetPrompt::modalDialog(QObject*, const std::function<int()>& exec) {
    return exec();
}

void InstallWidgetPrompt() {
    Prompt::SetBackend(std::make_unique<WidgetPrompt>());
}
