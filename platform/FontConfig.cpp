// The font configuration file: written to the private temporary folder at each start.
#include "platform/FontConfig.h"

#include "platform/ErrorHandling.h"
#include "platform/TempFolder.h"

#include "platform/SafeSave.h"
#include <QFile>
#include <QFileInfo>

namespace {
const char* const kSystemConfig = "/etc/fonts/fonts.conf";
const char* const kWineFonts = "/usr/share/wine/fonts";
const char* const kFileName = "/quillocv-fonts.conf";
// EB Garamond's TrueType files (fonts-ebgaramond-extra). Its OpenType (CFF) and WOFF files of
// the same names end up in a PDF as unnamed Type 3 outlines, so they are set aside while these
// are there.
const char* const kGaramondTrueType =
    "/usr/share/fonts/truetype/ebgaramond/EBGaramond12-Regular.ttf";
// Its bold: its TrueType cut covers only the first Latin-1 letters, so a pattern that asks for
// English picks the regular face before it; it is named by its file.
const char* const kGaramondBold = "/usr/share/fonts/truetype/ebgaramond/EBGaramond12-Bold.ttf";
const char* const kGaramondOthers[] = {"/usr/share/fonts/opentype/ebgaramond/*",
                                       "/usr/share/fonts/woff/ebgaramond/*"};
// After the look-alike, faces for what it does not cover: Chinese, Japanese and Korean; emoji (in
// colour, before DejaVu Sans's few black ones); Arabic and Hebrew.
const char* const kFallbacks =
    "<family>WenQuanYi Micro Hei</family><family>Noto Color Emoji</family>"
    "<family>DejaVu Sans</family>";

// Each font of the font list and the face installed in its place, in order of preference.
struct LookAlike {
    const char* sFamily;
    const char* sFaces;
};
const LookAlike kLookAlikes[] = {
    {"Arial", "<family>Liberation Sans</family>"},
    {"Times New Roman", "<family>Liberation Serif</family>"},
    // The "12" cut is drawn for text sizes; plain "EB Garamond" would pick the 8 pt cut.
    {"Garamond", "<family>EB Garamond 12</family><family>EB Garamond</family>"},
    {"Tahoma", "<family>Tahoma</family>"},
    {"Verdana", "<family>DejaVu Sans</family>"},
    // Made to the metrics of the fonts they stand for (fonts-crosextra-carlito and -caladea).
    {"Calibri", "<family>Carlito</family>"},
    {"Cambria", "<family>Caladea</family>"},
};
} // namespace

QString FontConfigText(const QString& sBaseConfig) {
    QString sText = QStringLiteral(
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<!-- Quillo CV - Resume: its own fonts. Written by the program when it starts. -->\n"
        "<fontconfig>\n");
    sText += QStringLiteral("  <include ignore_missing=\"yes\">%1</include>\n")
                 .arg(sBaseConfig.toHtmlEscaped());
    sText += QStringLiteral("  <dir>%1</dir>\n").arg(QLatin1String(kWineFonts));
    // Wine's bold Tahoma has the regular outlines (only its small bitmaps are bold), so bold
    // text would print light; it is set aside, and bold Tahoma is drawn in a real bold below.
    sText += QStringLiteral("  <selectfont><rejectfont><glob>%1/tahomabd.ttf</glob></rejectfont>"
                            "</selectfont>\n")
                 .arg(QLatin1String(kWineFonts));
    if (QFileInfo::exists(QLatin1String(kGaramondTrueType))) {
        sText += QStringLiteral("  <selectfont><rejectfont>");
        for (const char* sGlob : kGaramondOthers)
            sText += QStringLiteral("<glob>%1</glob>").arg(QLatin1String(sGlob));
        sText += QStringLiteral("</rejectfont></selectfont>\n");
    }
    // Strong, so that the browser takes the look-alike as the font asked for, not as a fallback.
    for (const LookAlike& alias : kLookAlikes) {
        sText +=
            QStringLiteral("  <alias binding=\"strong\"><family>%1</family><prefer>%2%3</prefer>"
                           "</alias>\n")
                .arg(QLatin1String(alias.sFamily), QLatin1String(alias.sFaces),
                     QLatin1String(kFallbacks));
    }
    // Emboldened regular Tahoma is barely heavier on screen; DejaVu Sans Bold, of the same
    // family of humanist sans faces, is a real bold. (The alias above has already put Tahoma
    // first, so this goes before it.)
    sText += QStringLiteral(
        "  <match target=\"pattern\"><test name=\"family\"><string>Tahoma</string></test>"
        "<test name=\"weight\" compare=\"more_eq\"><const>demibold</const></test>"
        "<edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>DejaVu Sans</string>"
        "</edit></match>\n");
    if (QFileInfo::exists(QLatin1String(kGaramondBold))) {
        sText += QStringLiteral(
                     "  <match target=\"pattern\"><test name=\"family\"><string>Garamond</string>"
                     "</test><test name=\"weight\" compare=\"more_eq\"><const>demibold</const>"
                     "</test><test qual=\"all\" name=\"slant\" compare=\"less\"><const>italic"
                     "</const></test><edit name=\"file\" mode=\"assign\"><string>%1</string></edit>"
                     "</match>\n")
                     .arg(QLatin1String(kGaramondBold));
    }
    sText += QStringLiteral("</fontconfig>\n");
    return sText;
}

QString FontConfigPath() {
    const QString sFolder = GetUserTempFolder();
    if (sFolder.isEmpty())
        return QString();
    return sFolder + QLatin1String(kFileName);
}

void SetUpFontConfig() {
    Guard("FontConfig", "SetUpFontConfig", [] {
        QString sReason;
        const QString sFolder = GetUserTempFolder(&sReason);
        if (sFolder.isEmpty())
            QUILLO_RAISE(sReason);
        const QString sPath = sFolder + QLatin1String(kFileName);

        // A configuration chosen before start stays in force beneath ours; ours is never its
        // own base (a copy started by this program inherits the variable).
        QString sBase = QLatin1String(kSystemConfig);
        const QString sInherited = qEnvironmentVariable("FONTCONFIG_FILE");
        if (!sInherited.isEmpty() && QFileInfo(sInherited).isAbsolute() &&
            QFileInfo(sInherited).absoluteFilePath() != QFileInfo(sPath).absoluteFilePath() &&
            QFileInfo::exists(sInherited))
            sBase = sInherited;

        const QByteArray text = FontConfigText(sBase).toUtf8();
        QFile current(sPath);
        const bool bSame = current.open(QIODevice::ReadOnly) && current.readAll() == text;
        current.close();
        if (!bSame) {
            const Result saved = SaveWholeFile(sPath, text);
            if (!saved.ok)
                QUILLO_RAISE(QStringLiteral("Cannot write %1: %2").arg(sPath, saved.reason));
        }
        qputenv("FONTCONFIG_FILE", QFile::encodeName(sPath));
    });
}
