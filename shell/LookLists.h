// The toolbar's look lists (styles, fonts, accent colours, CV languages): filled from their
// tables, showing a project's look, and reading back the look the user chose.
#pragma once

#include "document/ProjectLook.h"

#include <QString>
#include <optional>

class PreviewController;
class QComboBox;

class LookLists {
public:
    struct Lists {
        QComboBox* styles = nullptr;
        QComboBox* fonts = nullptr;
        QComboBox* accents = nullptr;
        QComboBox* languages = nullptr;
    };
    // The sheet and font chosen go to the preview.
    LookLists(Lists lists, PreviewController& preview);

    // The lists' entries, each list's handler quiet meanwhile.
    void FillStyles();
    void FillFonts();
    void FillAccents();
    void FillLanguages();

    // Whether the list's handler takes its change as the user's choice (not a fill or a reset).
    bool StylesOn() const { return m_bStylesOn; }
    bool FontsOn() const { return m_bFontsOn; }
    bool AccentsOn() const { return m_bAccentsOn; }
    bool LanguagesOn() const { return m_bLanguagesOn; }

    // The user chose an entry: its sheet, font or accent is the preview's now. A style brings
    // its own font back; raises a Failure for a style not listed.
    void StyleChosen();
    void FontChosen();
    void AccentChosen();
    // The language the list shows ("de").
    QString ChosenLanguage() const;

    // The lists show the look (the defaults for a name this copy does not know).
    void Show(const ProjectLook& look);
    // The list shows the language; a code this copy does not know shows as English.
    void ShowLanguage(const QString& sCode);
    // The accent list is shown for a style that draws with an accent colour.
    void ShowAccentList();
    // The font list follows the sheet's own font, at nPos of the fonts table.
    void FollowSheetFont(int nPos);
    // The default style, font and accent, with the style's own font.
    void Reset();
    // base with the style, font and accent the lists show; false when no listed style is shown.
    bool ReadLook(ProjectLook& look) const;

    // The style's own font from now on, until the user chooses one.
    void ForgetFontChoice() { m_bFontChosen = false; }
    // The user chose a font since the style (the page then gets it).
    bool IsFontChosen() const { return m_bFontChosen; }
    // The font the page is made with: the one chosen, or none (the sheet's own).
    std::optional<QString> PageFont() const;
    QString Accent() const { return m_sAccent; }
    QString FontText() const;

private:
    Lists m_lists;
    PreviewController& m_preview;
    bool m_bStylesOn = false;
    bool m_bFontsOn = false;
    bool m_bAccentsOn = false;
    bool m_bLanguagesOn = false;
    bool m_bFontChosen = false;
    QString m_sAccent = ProjectLook::defaultAccent();
};
