// The program's own font configuration: the system's, plus a look-alike for each font of the font
// list.
#pragma once

#include <QString>

// The text of the configuration: includes sBaseConfig (the configuration it builds on), adds
// the folder of Wine's Tahoma and maps Arial, Times New Roman, Garamond, Tahoma, Verdana, Calibri
// and Cambria to the fonts installed in their place, each followed by faces for the scripts it does
// not cover (Chinese, Japanese, Korean, Arabic, Hebrew, emoji). Bold Tahoma gets a real bold face,
// and EB Garamond's TrueType files, when installed, are taken before its OpenType ones, its bold
// cut for upright bold Garamond.
QString FontConfigText(const QString& sBaseConfig);

// Where SetUpFontConfig writes the file: "quillocv-fonts.conf" in the user's private temporary
// folder; "" when there is no such folder.
QString FontConfigPath();

// Writes the configuration and points FONTCONFIG_FILE at it, for the program and the web view's
// processes. Call before the QApplication is created: fontconfig reads the variable once. A
// FONTCONFIG_FILE set before start is kept as the base; without one the system's is the base.
// Failures are logged and leave the environment as it was.
void SetUpFontConfig();
