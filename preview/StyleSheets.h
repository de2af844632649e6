// The style list, the font list and the stored style sheets of the preview and the text export.
#pragma once

#include "platform/XmlDocument.h"

#include <QString>

// One entry of the style list: its name, the stored sheet it uses, and the font that sheet
// puts on its first table (the class key and the font list's name for it).
struct StyleEntry {
    const char* sName;
    int nSlot;
    const char* sFontKey;
    const char* sFontName;
};

// One entry of the font list. The key is the CSS class of the font in every HTML sheet.
struct FontEntry {
    const char* sName;
    const char* sKey;
};

// The six first styles of the list, whose sheets are in slots 0 to 5, and the whole list: the
// six, then the two styles set for paper ("Modern", "Classic") in slots 8 and 9.
constexpr int kStyleCount = 6;
constexpr int kListedStyleCount = 8;
// The five first fonts of the list, and the whole list: the five, then "Calibri" and "Cambria".
constexpr int kFontCount = 5;
constexpr int kListedFontCount = 7;
// A renderer holds slots 0 to 9; the seven first stored sheets fill 0 to 6, slot 7 stays empty,
// and the sheets of the styles set for paper fill 8 and 9.
constexpr int kSheetSlots = 10;
constexpr int kStoredSheetCount = 7;
constexpr int kTextSheetSlot = 6;
constexpr int kModernSheetSlot = 8;
constexpr int kClassicSheetSlot = 9;
// The resource number of slot 0 ("CUSTOM" 110); slot n is 110 + n.
constexpr int kFirstSheetResource = 110;
// A sheet's bytes are counted with a 16-bit signed index.
constexpr int kMaxSheetBytes = 32767;
// "Simple" in the style list, "Times New Roman" in the font list: the state of a new project.
constexpr int kDefaultStylePosition = 1;
constexpr int kDefaultFontPosition = 3;

// List positions 0 to 7.
inline constexpr StyleEntry kStyles[kListedStyleCount] = {
    {"Plain", 0, "tahoma", "Tahoma"},
    {"Simple", 1, "timesnewroman", "Times New Roman"},
    {"Elegant", 2, "garamond", "Garamond"},
    {"Grey1", 3, "tahoma", "Tahoma"},
    {"Grey2", 4, "tahoma", "Tahoma"},
    {"Italics", 5, "timesnewroman", "Times New Roman"},
    {"Modern", kModernSheetSlot, "calibri", "Calibri"},
    {"Classic", kClassicSheetSlot, "cambria", "Cambria"},
};

// List positions 0 to 6.
inline constexpr FontEntry kFonts[kListedFontCount] = {
    {"Arial", "arial"},     {"Garamond", "garamond"},
    {"Tahoma", "tahoma"},   {"Times New Roman", "timesnewroman"},
    {"Verdana", "verdana"}, {"Calibri", "calibri"},
    {"Cambria", "cambria"},
};

// A sheet set for paper: its pages are fitted to their number (a fitting step, passed as the
// sheet's parameter "step") and a CV of two pages or more carries its name and "Page N of M" at
// the foot of each page.
bool IsFittedSheet(int nSlot);
// The number of fitting steps of such a sheet: 0, the most room, to kFitSteps - 1.
constexpr int kFitSteps = 4;
// The sheet parameter that sets the step.
XslParams StepParams(int nStep);

// A font's CSS class: its name in lower case with every blank removed.
QString FontKey(const QString& sFontName);

// The font list position whose key is exactly sKey (case-sensitive), or -1.
int FontPositionForKey(const QString& sKey);

// The slots that hold a stored sheet, in the order LoadStoredSheets reads them.
inline constexpr int kStoredSlots[] = {0, 1, 2, 3, 4, 5, 6, kModernSheetSlot, kClassicSheetSlot};

// The resource path of a stored sheet (":/sheets/1-simple.xsl"), or "" for a slot without one.
QString SheetResourcePath(int nSlot);

// The text of a stored sheet, one character per byte of the plain-ASCII resource. Raises a
// Failure when the slot has no sheet, the resource cannot be read or it is over 32,767 bytes.
QString SheetText(int nSlot);
