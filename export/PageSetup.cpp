// The browser's page set-up values: the start-up write, the restore at unload, the reader.
#include "export/PageSetup.h"

#include "platform/CRegistry.h"
#include "platform/ErrorHandling.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRectF>

namespace {
// The texts of this file, in the user's language.
struct PageSetupTexts {
    Q_DECLARE_TR_FUNCTIONS(PageSetup)
};
} // namespace

namespace PageSetup {

Values ProgramValues() {
    Values values;
    values.marginsInches = QMarginsF(kProgramMarginInches, kProgramMarginInches,
                                     kProgramMarginInches, kProgramMarginInches);
    values.printBackground = true;
    return values;
}

void SetPageSetUp(CRegistry& oReg, QString& sPrintBackground) {
    // The seven values go to the store in one update: this runs at every start.
    oReg.BeginWrites();
    Guard("frmMain", "SetPageSetUp", [&] {
        oReg.OpenKey(HKEY_CURRENT_USER, PageSetupKey(), true);
        const Values program = ProgramValues();
        const auto number = [](double nInches) { return QLocale::c().toString(nInches, 'g', 6); };
        oReg.WriteValue(QLatin1String(Preferences::kPageFooter), program.footer);
        oReg.WriteValue(QLatin1String(Preferences::kPageHeader), program.header);
        oReg.WriteValue(QLatin1String(Preferences::kMarginLeft),
                        number(program.marginsInches.left()));
        oReg.WriteValue(QLatin1String(Preferences::kMarginRight),
                        number(program.marginsInches.right()));
        oReg.WriteValue(QLatin1String(Preferences::kMarginTop),
                        number(program.marginsInches.top()));
        oReg.WriteValue(QLatin1String(Preferences::kMarginBottom),
                        number(program.marginsInches.bottom()));
        oReg.CloseKey();

        // The lower-case "main" is intended: key names do not depend on letter case.
        oReg.OpenKey(HKEY_CURRENT_USER,
                     QStringLiteral("Software\\Microsoft\\Internet Explorer\\main"), true);
        sPrintBackground = oReg.ReadValue(QLatin1String(Preferences::kPrintBackground));
        oReg.WriteValue(QLatin1String(Preferences::kPrintBackground),
                        program.printBackground ? QStringLiteral("yes") : QStringLiteral("no"));
        oReg.CloseKey();
    });
    oReg.EndWrites();
}

void RestorePrintBackground(CRegistry& oReg, const QString& sPrintBackground) {
    oReg.OpenKey(HKEY_CURRENT_USER, MainKey(), true);
    oReg.WriteValue(QLatin1String(Preferences::kPrintBackground),
                    sPrintBackground.isEmpty() ? QStringLiteral("no") : sPrintBackground);
    oReg.CloseKey();
}

namespace {
double Margin(const RegistryStore& store, const QString& sName) {
    const QString sValue = store.Value(HKEY_CURRENT_USER, PageSetupKey(), sName).trimmed();
    bool bOk = false;
    const double nInches = QLocale::c().toDouble(sValue, &bOk);
    return bOk && nInches >= 0 ? nInches : kDefaultMarginInches;
}
} // namespace

Values Read(RegistryStore* store) {
    const RegistryStore& oStore = store ? *store : RegistryStore::Default();
    Values values;
    values.marginsInches = QMarginsF(Margin(oStore, QLatin1String(Preferences::kMarginLeft)),
                                     Margin(oStore, QLatin1String(Preferences::kMarginTop)),
                                     Margin(oStore, QLatin1String(Preferences::kMarginRight)),
                                     Margin(oStore, QLatin1String(Preferences::kMarginBottom)));
    values.header =
        oStore.Value(HKEY_CURRENT_USER, PageSetupKey(), QLatin1String(Preferences::kPageHeader));
    values.footer =
        oStore.Value(HKEY_CURRENT_USER, PageSetupKey(), QLatin1String(Preferences::kPageFooter));
    values.printBackground =
        oStore.Value(HKEY_CURRENT_USER, MainKey(), QLatin1String(Preferences::kPrintBackground))
            .trimmed()
            .compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    return values;
}

bool StoreMargins(const QMarginsF& marginsInches, RegistryStore* store) {
    RegistryStore& oStore = store ? *store : RegistryStore::Default();
    HKEY hKey = 0;
    if (oStore.CreateKey(HKEY_CURRENT_USER, PageSetupKey(), QString(), &hKey) != ERROR_SUCCESS)
        return false;
    const auto number = [](double nInches) { return QLocale::c().toString(nInches, 'g', 6); };
    bool bOk = oStore.SetValue(hKey, QLatin1String(Preferences::kMarginLeft),
                               number(marginsInches.left())) == ERROR_SUCCESS;
    bOk = oStore.SetValue(hKey, QLatin1String(Preferences::kMarginRight),
                          number(marginsInches.right())) == ERROR_SUCCESS &&
          bOk;
    bOk = oStore.SetValue(hKey, QLatin1String(Preferences::kMarginTop),
                          number(marginsInches.top())) == ERROR_SUCCESS &&
          bOk;
    bOk = oStore.SetValue(hKey, QLatin1String(Preferences::kMarginBottom),
                          number(marginsInches.bottom())) == ERROR_SUCCESS &&
          bOk;
    oStore.CloseKey(hKey);
    return bOk;
}

bool LeavesRoomToPrint(const QMarginsF& marginsInches, const QSizeF& pageInches) {
    return pageInches.width() - marginsInches.left() - marginsInches.right() >=
               kMinPrintableInches &&
           pageInches.height() - marginsInches.top() - marginsInches.bottom() >=
               kMinPrintableInches;
}

bool LeavesRoomToPrint(const QPageLayout& layout) {
    // The sheet as it lies (a landscape page is wider than high).
    return LeavesRoomToPrint(layout.margins(QPageLayout::Inch),
                             layout.fullRect(QPageLayout::Inch).size());
}

QString NoRoomToPrintText() {
    return PageSetupTexts::tr("The margins leave less than 1 inch of the page to print on; please "
                              "choose smaller margins.");
}

} // namespace PageSetup
