// The toolbar's look lists (styles, fonts, accent colours, CV languages): filled from their
// tables, showing a project's look, and reading back the look the user chose.
#include "shell/LookLists.h"

#include "document/CvLanguage.h"
#include "platform/ErrorHandling.h"
#include "preview/PreviewController.h"
#include "preview/StyleSheets.h"

#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QScopedValueRollback>

namespace {
// Sets the list's entry with its handler quiet; the handler listens again after it.
void SetQuietly(QComboBox* list, bool& bOn, int nIndex) {
    bOn = false;
    list->setCurrentIndex(nIndex);
    bOn = true;
}

// The sheet of the style at nStyle becomes the preview's (logged as the window's step).
void SelectStyle(PreviewController& preview, int nStyle) {
    Guard("frmMain", "SelectStyleSheet", [&] { preview.SelectSheet(kStyles[nStyle].nSlot); });
}
} // namespace

LookLists::LookLists(Lists lists, PreviewController& preview)
    : m_lists(lists), m_preview(preview) {}

void LookLists::FillStyles() {
    m_bStylesOn = false;
    for (const StyleEntry& style : kStyles)
        m_lists.styles->addItem(QLatin1String(style.sName));
    m_lists.styles->setCurrentIndex(kDefaultStylePosition);
    m_bStylesOn = true;
}

void LookLists::FillFonts() {
    m_bFontsOn = false;
    for (const FontEntry& font : kFonts)
        m_lists.fonts->addItem(QLatin1String(font.sName));
    m_lists.fonts->setCurrentIndex(0);
    m_bFontsOn = true;
}

void LookLists::FillAccents() {
    if (!m_lists.accents)
        return;
    m_bAccentsOn = false;
    for (const AccentEntry& accent : kAccents) {
        QString sName = QLatin1String(accent.sName);
        sName[0] = sName[0].toUpper();
        QPixmap swatch(12, 12);
        swatch.fill(QColor(QLatin1String(accent.sColour)));
        m_lists.accents->addItem(QIcon(swatch), sName, QLatin1String(accent.sName));
    }
    m_lists.accents->setCurrentIndex(0);
    m_bAccentsOn = true;
    ShowAccentList();
}

void LookLists::FillLanguages() {
    if (!m_lists.languages)
        return;
    m_bLanguagesOn = false;
    for (const CvLanguageEntry& language : kCvLanguages)
        m_lists.languages->addItem(QString::fromUtf8(language.sName),
                                   QLatin1String(language.sCode));
    m_bLanguagesOn = true;
}

void LookLists::StyleChosen() {
    const int nPos = m_lists.styles->currentIndex();
    if (nPos < 0 || nPos >= kListedStyleCount)
        QUILLO_RAISE(QStringLiteral("Invalid procedure call or argument"));
    m_preview.SelectSheet(kStyles[nPos].nSlot);
    // A style brings its own font back.
    m_bFontChosen = false;
    ShowAccentList();
}

void LookLists::FontChosen() {
    m_preview.SetFontName(m_lists.fonts->currentText());
    m_bFontChosen = true;
}

void LookLists::AccentChosen() {
    m_sAccent = m_lists.accents->currentData().toString();
}

QString LookLists::ChosenLanguage() const {
    return m_lists.languages->currentData().toString();
}

void LookLists::Show(const ProjectLook& look) {
    // The style's own font unless the project keeps another.
    m_bFontChosen = false;
    // A name this copy does not know leaves the list as the reset left it; the project keeps the
    // name until the user chooses another.
    const int nStyle = m_lists.styles ? m_lists.styles->findText(look.style) : -1;
    if (nStyle >= 0 && nStyle < kListedStyleCount) {
        m_bStylesOn = false;
        m_lists.styles->setCurrentIndex(nStyle);
        SelectStyle(m_preview, nStyle);
        m_bStylesOn = true;
    }
    const int nFont =
        m_lists.fonts && !look.font.isEmpty() ? m_lists.fonts->findText(look.font) : -1;
    if (nFont >= 0) {
        SetQuietly(m_lists.fonts, m_bFontsOn, nFont);
        m_preview.SetFontName(m_lists.fonts->currentText());
        m_bFontChosen = true;
    }
    const int nAccent = AccentPosition(look.accent);
    m_sAccent = QLatin1String(kAccents[nAccent < 0 ? 0 : nAccent].sName);
    if (m_lists.accents)
        SetQuietly(m_lists.accents, m_bAccentsOn, nAccent < 0 ? 0 : nAccent);
    ShowAccentList();
}

void LookLists::ShowLanguage(const QString& sCode) {
    const int nPos = CvLanguagePosition(sCode);
    if (m_lists.languages && m_lists.languages->count() == kCvLanguageCount)
        SetQuietly(m_lists.languages, m_bLanguagesOn, nPos < 0 ? 0 : nPos);
}

void LookLists::ShowAccentList() {
    if (m_lists.accents && m_lists.styles)
        m_lists.accents->setVisible(StyleHasAccent(m_lists.styles->currentText()));
}

void LookLists::FollowSheetFont(int nPos) {
    m_preview.SetFontName(QLatin1String(kFonts[nPos].sName));
    // The list follows the sheet; that is not the user choosing a font.
    const QScopedValueRollback quiet(m_bFontsOn, false);
    m_lists.fonts->setCurrentIndex(nPos);
}

void LookLists::Reset() {
    // With the handlers quiet the lists make no preview here.
    m_bFontsOn = false;
    if (m_lists.fonts && m_lists.fonts->count() > kDefaultFontPosition)
        m_lists.fonts->setCurrentIndex(kDefaultFontPosition);
    m_bFontsOn = true;
    if (m_lists.styles && m_lists.styles->count() > kDefaultStylePosition) {
        m_bStylesOn = false;
        m_lists.styles->setCurrentIndex(kDefaultStylePosition);
        SelectStyle(m_preview, kDefaultStylePosition);
        m_bStylesOn = true;
    }
    if (m_lists.accents && m_lists.accents->count() > 0)
        SetQuietly(m_lists.accents, m_bAccentsOn, 0);
    m_sAccent = ProjectLook::defaultAccent();
    ShowAccentList();
    // The next preview takes its font from the "Simple" sheet, matching the font list.
    m_bFontChosen = false;
}

bool LookLists::ReadLook(ProjectLook& look) const {
    if (!m_lists.styles)
        return false;
    const int nStyle = m_lists.styles->currentIndex();
    if (nStyle < 0 || nStyle >= kListedStyleCount)
        return false;
    look.style = QLatin1String(kStyles[nStyle].sName);
    // A font is kept only where it is not the one the style brings.
    look.font = m_bFontChosen && m_preview.FontName() != QLatin1String(kStyles[nStyle].sFontName)
                    ? m_preview.FontName()
                    : QString();
    look.accent = m_sAccent;
    return true;
}

QString LookLists::FontText() const {
    return m_lists.fonts ? m_lists.fonts->currentText() : QString();
}

std::optional<QString> LookLists::PageFont() const {
    return m_bFontChosen ? std::optional<QString>(m_preview.FontName()) : std::nullopt;
}
