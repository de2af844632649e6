// The browser's page set-up values in the registry: written at start-up, read by the print layer.
#pragma once

#include "platform/Preferences.h"
#include "platform/RegistryStore.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

class CRegistry;

namespace PageSetup {

// The keys below HKEY_CURRENT_USER.
inline const QString& PageSetupKey() {
    return Preferences::PageSetupKey();
}
inline const QString& MainKey() {
    return Preferences::BrowserMainKey();
}

// The page set-up the program applies at every start (ProgramValues: empty header and footer,
// margins of 1, background printing on) and the converter prints with.
// Start-up: writes ProgramValues. The value
// "Print_Background" had before is put into sPrintBackground ("" when it could not be read).
// Registry failures are CRegistry's own affair; any other failure is logged under
// frmMain/SetPageSetUp and ends it.
void SetPageSetUp(CRegistry& oReg, QString& sPrintBackground);

// Unload: puts the kept "Print_Background" back, "no" when none was kept.
void RestorePrintBackground(CRegistry& oReg, const QString& sPrintBackground);

// The margin the browser uses when it holds no value of its own.
constexpr double kDefaultMarginInches = 0.75;

// What the print layer applies. Missing or unreadable margins fall back to the default;
// background printing is on only for "yes" in any letter case.
struct Values {
    // left, top, right, bottom
    QMarginsF marginsInches{kDefaultMarginInches, kDefaultMarginInches, kDefaultMarginInches,
                            kDefaultMarginInches};
    QString header;
    QString footer;
    bool printBackground = false;
};

// What the program's start-up writes: what the window prints with while it runs.
constexpr double kProgramMarginInches = 1.0;
Values ProgramValues();

// Reads the values without touching any open key and without logging.
Values Read(RegistryStore* store = nullptr);

// Keeps the margins the user chose in the page set-up dialog in the same values, as the
// browser does; they hold until the next start-up writes the program's own. False when the
// registry could not be written.
bool StoreMargins(const QMarginsF& marginsInches, RegistryStore* store = nullptr);

// The least printable width and height the margins must leave, in inches.
constexpr double kMinPrintableInches = 1.0;
// Whether layout's margins leave at least kMinPrintableInches of its page both ways.
bool LeavesRoomToPrint(const QPageLayout& layout);
bool LeavesRoomToPrint(const QMarginsF& marginsInches, const QSizeF& pageInches);
// The message for margins that do not.
QString NoRoomToPrintText();

} // namespace PageSetup
