// Turns a CV into the page of a style or into its plain text; knows no window.
#pragma once

#include "platform/Result.h"
#include "platform/XmlDocument.h"
#include "preview/StyleSheets.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>

class CCVDOM;

// The sheet slots (the stored sheets, or texts put in their place) and their compiled forms.
// A slot is compiled once for each font it is asked with and then reused, until its text is
// replaced. A font puts its class onto the sheet's first table; no font keeps the sheet's own.
class CvRenderer {
public:
    CvRenderer();
    ~CvRenderer();
    CvRenderer(const CvRenderer&) = delete;
    CvRenderer& operator=(const CvRenderer&) = delete;

    // Reads the stored sheets into slots 0 to 6 in order. A sheet that cannot be read raises
    // its Failure; it and the slots after it keep what they held.
    void LoadStoredSheets();
    // Puts sText in slot nSlot (0 to 7) in place of what it held.
    void SetSheetText(int nSlot, const QString& sText);
    // The text of slot nSlot; "" for an empty or unknown slot.
    QString Sheet(int nSlot) const;

    // Why the text of slot nSlot is no XML (errorCode 0 when it parsed).
    XmlParseError ParseError(int nSlot) const;
    // The font list position the class of the sheet's first table names, or -1.
    int TemplateFontPosition(int nSlot) const;

    // Compiles slot nSlot with the font (or without one) unless that was done already; the
    // result holds no output, only whether the sheet can be run.
    ResultOf<QString> Compile(int nSlot,
                              const std::optional<QString>& sFontName = std::nullopt) const;
    // The CV run through slot nSlot with the font (or the sheet's own) as its page (the value),
    // params setting the sheet's parameters of those names (a sheet without them ignores them).
    ResultOf<QString> Render(const XmlDocument& cv, int nSlot,
                             const std::optional<QString>& sFontName = std::nullopt,
                             const XslParams& params = {}) const;
    ResultOf<QString> Render(const CCVDOM& cv, int nSlot,
                             const std::optional<QString>& sFontName = std::nullopt,
                             const XslParams& params = {}) const;
    // Every rendering also gets the fixed words (preview/CvWords.h) of the CV's language, the
    // one its <look> names (English without one); a word in params goes before them.
    // The plain text of the CV (the text sheet as it is, no font).
    ResultOf<QString> Text(const XmlDocument& cv) const;
    ResultOf<QString> Text(const CCVDOM& cv) const;

    // Writes the font's class onto the first table of sheet, if it has one.
    static void ApplyFont(XmlDocument& sheet, const QString& sFontName);
    // The font list position the class of the first table of sheet names, or -1.
    static int FontPositionOf(const XmlDocument& sheet);
    // The language code the CV's <look> names; "en" for none.
    static QString LanguageOf(const XmlDocument& cv);

private:
    struct Compiled;
    struct Slot {
        QString sText;
        // Parsed on first use.
        mutable std::unique_ptr<XmlDocument> pParsed;
        // Keyed by font name; the key "\x01" stands for the sheet's own font.
        mutable std::map<QString, std::unique_ptr<Compiled>> compiled;
    };
    const Slot* SlotAt(int nSlot) const;
    const XmlDocument& Parsed(const Slot& slot) const;
    const Compiled& CompiledFor(int nSlot, const std::optional<QString>& sFontName) const;

    Slot m_slots[kSheetSlots];
};
