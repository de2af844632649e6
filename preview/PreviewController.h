// A window's preview without its widgets: the stored sheets, the current sheet and font, the
// window's own preview folder and the page written there.
#pragma once

#include "preview/CvRenderer.h"
#include "preview/StyleSheets.h"

#include <QString>
#include <optional>

class CCVDOM;

class PreviewController {
public:
    // The page the Preview tab shows, in the preview folder.
    static const QString& PageFileName();

    CvRenderer& Renderer() { return m_renderer; }
    const CvRenderer& Renderer() const { return m_renderer; }

    // The slot of the current style; the empty slot 7 until the style list is loaded. Raises a
    // Failure for a slot that does not exist.
    int CurrentSheet() const { return m_nCurrentSheet; }
    void SelectSheet(int nSlot);
    // The current font's display name; "" until the first preview.
    const QString& FontName() const { return m_sFontName; }
    void SetFontName(const QString& sFontName) { m_sFontName = sFontName; }

    // The fitting step the page of a style set for paper is made at: the one its pages were last
    // fitted to (0 until then).
    int Step() const { return m_nStep; }
    void SetStep(int nStep) { m_nStep = nStep; }

    // The window's own folder ("cv-<pid>-<n>" in the user's temporary folder, where folders
    // that ended runs left go first): made here, removed at the window's end with the temporary
    // folder itself where that was made for this run only. Open raises a Failure with the
    // reason when either cannot be had.
    void OpenFolder();
    void RemoveFolder();
    const QString& Folder() const { return m_sFolder; }
    const QString& TempPath() const { return m_sTempPath; }
    QString PagePath() const;

    // The CV run through sheet slot nSlot with the font (none: the sheet's own), a style set for
    // paper at nStep (none: Step()); raises a Failure when the sheet does not compile, there is
    // no document or the transformation fails.
    QString Transform(const CCVDOM* document, int nSlot, const std::optional<QString>& sFontName,
                      std::optional<int> nStep = std::nullopt) const;
    // Writes a file of the folder whole and then puts it in place, so the view never reads half
    // a page; raises a Failure when it cannot.
    void WriteFile(const QString& sFileName, const QString& sContent) const;

private:
    CvRenderer m_renderer;
    int m_nCurrentSheet = kSheetSlots - 1;
    int m_nStep = 0;
    QString m_sFontName;
    QString m_sFolder;
    QString m_sTempPath;
    bool m_bTempMadeForRun = false; // the close removes it
};
