// Commands that other parts of the program carry out, standing in until each one's own file
// takes it over: a command moves out of this file (its definition deleted here) when its file
// defines it. Each does nothing yet unless a line below says otherwise.
#include "shell/frmMain.h"

// ---- exports ----
// Already what the export buttons need: Web page and plain text follow the Preview tab, the
// Word document also needs Word export to be available.
void frmMain::SetCanExport(bool bCanExport) {
    if (bCanExport) {
        if (m_bWordInstalled)
            EnableTbButton(QStringLiteral("ExportWord"), true);
        EnableTbButton(QStringLiteral("ExportWeb"), true);
    } else {
        EnableTbButton(QStringLiteral("ExportWord"), false);
        EnableTbButton(QStringLiteral("ExportWeb"), false);
    }
    EnableTbButton(QStringLiteral("ExportNotepad"), bCanExport);
}
void frmMain::WebExportRequested() {}
void frmMain::NotepadExportRequested() {}
// Word export is not available until its test exists.
void frmMain::WordSetup() {
    m_bWordInstalled = false;
}
void frmMain::WordExportRequested() {}

// ---- printing ----
void frmMain::SetPageSetUp() {}
void frmMain::mnuPrint_Click() {}
void frmMain::mnuPrintSetUp_Click() {}

// ---- registry ----
void frmMain::CreateRegistryObject() {}
void frmMain::RestorePrintBackground() {}
