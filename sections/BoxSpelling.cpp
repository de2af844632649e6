// The spelling of a window's boxes: one checker in the CV's language, an underline on each box
// of prose, and every box checked again when the words or the language change.
#include "sections/BoxSpelling.h"

#include "document/CvLanguage.h"
#include "platform/Preferences.h"
#include "sections/CTextBox.h"
#include "sections/SpellChecker.h"
#include "sections/SpellUnderline.h"

#include <QLocale>
#include <QWidget>

BoxSpelling::BoxSpelling(const QString& sLanguage, const QList<CTextBox*>& boxes)
    : m_checker(std::make_unique<SpellChecker>(sLanguage, QStringList(),
                                               SpellChecker::DefaultWordListPath(),
                                               SpellChecker::Loading::InBackground)) {
    for (CTextBox* box : boxes) {
        if (!box || !box->widget())
            continue;
        auto* underline = new SpellUnderline(box, m_checker.get());
        m_underlines << underline;
        connect(underline, &SpellUnderline::wordsChanged, this, &BoxSpelling::RecheckAll);
    }
    connect(m_checker.get(), &SpellChecker::loaded, this, &BoxSpelling::RecheckAll);
    ApplyPreference();
}

BoxSpelling::~BoxSpelling() = default;

QString BoxSpelling::DictionaryFor(const QString& sCvLanguage) {
    const int nPos = CvLanguagePosition(sCvLanguage);
    if (nPos > 0)
        return QLatin1String(kCvLanguages[nPos].sDictionary);
    const QString sLocale = QLocale::system().name();
    return sLocale.startsWith(QLatin1String("en_")) ? sLocale
                                                    : QLatin1String(kCvLanguages[0].sDictionary);
}

void BoxSpelling::SetLanguage(const QString& sLanguage) {
    const QString sBefore = m_checker->Language();
    m_checker->SetLanguage(sLanguage);
    if (m_checker->Language() != sBefore)
        RecheckAll();
}

void BoxSpelling::ApplyPreference() {
    const bool bOn = Preferences::CheckSpelling();
    for (SpellUnderline* underline : std::as_const(m_underlines))
        underline->setActive(bOn);
}

void BoxSpelling::RecheckAll() {
    for (SpellUnderline* underline : std::as_const(m_underlines))
        underline->Recheck();
}
