// The main window's side of the section editors: the table of editors made, bound to the pages'
// controls, and their buttons' kind.
#include "shell/frmMain.h"

#include "platform/ErrorHandling.h"
#include "sections/SectionEditors.h"
#include "shell/SectionPages.h"

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::ConnectSectionHandlers() {
    SectionEditors::Context context;
    context.form = this;
    context.controls = m_pages->All();
    context.document = [this] { return m_oCVDOM.get(); };
    context.history = &m_history;
    context.scale = m_scale;
    context.resetScroll = [this] { m_pages->ResetScroll(); };
    m_editors = std::make_unique<SectionEditors>(std::move(context));
}

void frmMain::NewSectionCtrls(CVSections::Id id) {
    m_editors->New(id, m_bIsXP);
}

void frmMain::SetAddRemoveBtns() {
    Guard(kModule, "SetAddRemoveBtns", [&] { m_editors->ShowButtons(m_bIsXP); });
}
