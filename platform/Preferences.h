// Every key the program keeps in the settings store and the registry store, with its default,
// and the typed reads and writes of them.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

// One key of the settings store (application SettingsAppName()) and what a missing key reads as.
struct PreferenceKey {
    const char* section;
    const char* key;
    const char* fallback;

    QString Section() const { return QString::fromLatin1(section); }
    QString Key() const { return QString::fromLatin1(key); }
    // The stored value, or the fallback when the key is missing.
    QString Read() const;
    // Stores the value; raises a Failure when the store cannot be written, for the caller's guard.
    void Write(const QString& sValue) const;
    // "True" or "False" (any letter case); anything else reads as the fallback does.
    bool IsOn() const;
};

class Preferences {
public:
    // Edit > Preferences: recovery copies and spell checking, "True" or "False", on when missing.
    static constexpr PreferenceKey kRecoveryCopies{"Editing", "RecoveryCopies", "True"};
    static constexpr PreferenceKey kCheckSpelling{"Editing", "CheckSpelling", "True"};
    // Whether .cvp files are associated with the program, "True" or "False" once changed.
    static constexpr PreferenceKey kFileAssociation{"FileAssociation", ".CVP", ""};
    // The Word test at the next start and its finding ("True"/"False").
    static constexpr PreferenceKey kWordStartTest{"Word", "StartTest", ""};
    static constexpr PreferenceKey kWordInstalled{"Word", "Installed", ""};
    // "True" once this user stored a Word document from the window: Writer is then started with
    // the Preview tab of later runs, not only at the first Word export of the run.
    static constexpr PreferenceKey kWordExportedBefore{"Word", "ExportedBefore", "False"};
    // The print preview window's geometry, as Qt saves it, in base64.
    static constexpr PreferenceKey kPrintPreviewGeometry{"PrintPreview", "Geometry", ""};
    // The recent files: key "0" the oldest path, the highest key the newest.
    static constexpr const char* kRecentFilesSection = "MRUFiles";
    // The main window's last place, keys "Left", "Top", "Width" and "Height".
    static constexpr const char* kWindowPlaceSection = "Window";

    // The page set-up's values in the registry store, below HKEY_CURRENT_USER.
    static const QString& PageSetupKey();
    static const QString& BrowserMainKey();
    static constexpr const char* kPageHeader = "header";
    static constexpr const char* kPageFooter = "footer";
    static constexpr const char* kMarginLeft = "margin_left";
    static constexpr const char* kMarginRight = "margin_right";
    static constexpr const char* kMarginTop = "margin_top";
    static constexpr const char* kMarginBottom = "margin_bottom";
    // Below BrowserMainKey(): "yes" or "no".
    static constexpr const char* kPrintBackground = "Print_Background";

    // A recovery copy follows the last change by this long.
    static constexpr int kRecoveryDelayMs = 30000;

    static bool RecoveryCopies() { return kRecoveryCopies.IsOn(); }
    static bool CheckSpelling() { return kCheckSpelling.IsOn(); }
    static bool WordExportedBefore();
    static void SetWordExportedBefore();

    // The window's last place; none when a value is missing or not a number.
    static std::optional<QRect> WindowPlace();
    // Stores the place at once, the section re-read under the store's lock.
    static void SetWindowPlace(const QRect& place);
};
