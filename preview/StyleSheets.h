// The style list, the font list and the seven stored style sheets of the preview and the text
// export.
#pragma once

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

constexpr int kStyleCount = 6;
constexpr int kFontCount = 5;
// A renderer holds slots 0 to 7; the seven stored sheets fill 0 to 6 and slot 7 stays empty.
constexpr int kSheetSlots = 8;
constexpr int kStoredSheetCount = 7;
constexpr int kTextSheetSlot = 6;
// The resource number of slot 0 ("CUSTOM" 110); slot n is 110 + n.
constexpr int kFirstSheetResource = 110;
// A sheet's bytes are counted with a 16-bit signed index.
constexpr int kMaxSheetBytes = 32767;
// "Simple" in the style list, "Times New Roman" in the font list: the state of a new project.
constexpr int kDefaultStylePosition = 1;
constexpr int kDefaultFontPosition = 3;

// List positions 0 to 5.
inline constexpr StyleEntry kStyles[kStyleCount] = {
    {"Plain", 0, "tahoma", "Tahoma"},       {"Simple", 1, "timesnewroman", "Times New Roman"},
    {"Elegant", 2, "garamond", "Garamond"}, {"Grey1", 3, "tahoma", "Tahoma"},
    {"Grey2", 4, "tahoma", "Tahoma"},       {"Italics", 5, "timesnewroman", "Times New Roman"},
};

// List positions 0 to 4.
inline constexpr FontEntry kFonts[kFontCount] = {
    {"Arial", "arial"},     {"Garamond", "garamond"},
    {"Tahoma", "tahoma"},   {"Times New Roman", "timesnewroman"},
    {"Verdana", "verdana"},
};

// A font's CSS class: its name in lower case with every blank removed.
QString FontKey(const QString& sFontName);

// The font list position whose key is exactly sKey (case-sensitive), or -1.
int FontPositionForKey(const QString& sKey);

// The resource path of a stored sheet (":/sheets/1-simple.xsl"), or "" for a slot without one.
QString SheetResourcePath(int nSlot);

// The text of a stored sheet, one character per byte of the plain-ASCII resource. Raises a
// Failure when the slot has no sheet, the resource cannot be read or it is over 32,767 bytes.
QString SheetText(int nSlot);
