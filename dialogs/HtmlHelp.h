// The program's help: a viewer window of its own over one help file shipped beside the program.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// Full path of the shipped help file "qlcv.rcc": installed in share/quillocv, in the build tree
// beside the program.
QString HelpFilePath();

// Opens the help file's viewer at its first page, or brings an open viewer of the same file to
// the front at its first page, and returns the viewer's handle (never 0). A file that is missing
// or is no help file shows the viewer's own message and returns 0. owner may be null.
quintptr HtmlHelp_DisplayTopic(QWidget* owner, const QString& helpFile);

// Closes every help window that is open.
void HtmlHelp_CloseAll();

// The text of the viewer's message for a help file it cannot open.
QString HtmlHelp_CannotOpenText(const QString& helpFile);
