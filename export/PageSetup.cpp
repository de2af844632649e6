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
        oReg.WriteValue(QStringLiteral("footer"), program.footer);
        oReg.WriteValue(QStringLiteral("header"), program.header);
        oReg.WriteValue(QStringLiteral("margin_left"), number(program.marginsInches.left()));
        oReg.WriteValue(QStringLiteral("margin_right"), number(program.marginsInches.right()));
        oReg.WriteValue(QStringLiteral("margin_top"), number(program.marginsInches.top()));
        oReg.WriteValue(QStringLiteral("margin_bottom"), number(program.marginsInches.bottom()));
        oReg.CloseKey();

        // The lower-case "main" is intended: key names do not depend on letter case.
        oReg.OpenKey(HKEY_CURRENT_USER,
                     QStringLiteral("Software\\Microsoft\\Internet Explorer\\main"), true);
        sPrintBackground = oReg.ReadValue(QStringLiteral("Print_Background"));
        oReg.WriteValue(QStringLiteral("Print_Background"),
                        program.printBackground ? QStringLiteral("yes") : QStringLiteral("no"));
        oReg.CloseKey();
    });
    oReg.EndWrites();
}

void RestorePrintBackground(CRegistry& oReg, const QString& sPrintBackground) {
    oReg.OpenKey(HKEY_CURRENT_USER, MainKey(), true);
    oReg.WriteValue(QStringLiteral("Print_Background"),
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
    values.marginsInches = QMarginsF(Margin(oStore, QStringLiteral("margin_left")),
                                     Margin(oStore, QStringLiteral("margin_top")),
                                     Margin(oStore, QStringLiteral("margin_right")),
                                     Margin(oStore, QStringLiteral("margin_bottom")));
    values.header = oStore.Value(HKEY_CURRENT_USER, PageSetupKey(), QStringLiteral("header"));
    values.footer = oStore.Value(HKEY_CURRENT_USER, PageSetupKey(), QStringLiteral("footer"));
    values.printBackground =
        oStore.Value(HKEY_CURRENT_USER, MainKey(), QStringLiteral("Print_Background"))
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
    bool bOk = oStore.SetValue(hKey, QStringLiteral("margin_left"), number(marginsInches.left())) ==
               ERROR_SUCCESS;
    bOk = oStore.SetValue(hKey, QStringLiteral("margin_right"), number(marginsInches.right())) ==
              ERROR_SUCCESS &&
          bOk;
    bOk = oStore.SetValue(hKey, QStringLiteral("margin_top"), number(marginsInches.top())) ==
              ERROR_SUCCESS &&
          bOk;
    bOk = oStore.SetValue(hKey, QStringLiteral("margin_bottom"), number(marginsInches.bottom())) ==
              ERROR_SUCCESS &&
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
