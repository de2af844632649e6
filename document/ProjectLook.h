// The look a project keeps with its CV: style, font, accent colour and the CV's language.
#pragma once

#include "platform/XmlDocument.h"

#include <QString>

// One accent colour: its name (as the converter takes it) and the CSS colour the sheets get.
struct AccentEntry {
    const char* sName;
    const char* sColour;
};

constexpr int kAccentCount = 6;
// List positions 0 to 5; the first is the default.
inline constexpr AccentEntry kAccents[kAccentCount] = {
    {"blue", "#1f5c99"},     {"teal", "#00727a"}, {"green", "#2e7031"},
    {"burgundy", "#7b1f3a"}, {"grey", "#555555"}, {"black", "#000000"},
};

// True for a style drawn with an accent colour (Modern); the others draw in their own colours.
bool StyleHasAccent(const QString& sStyle);
// The accent list position of sName (case-insensitive), or -1.
int AccentPosition(const QString& sName);
// The CSS colour of the accent named sName; the default's for an unknown name.
QString AccentColour(const QString& sName);

// Kept in the project as <look style=".." font=".." accent=".." language=".."/>, the last child
// of cv; only what differs from a new project's look is written, and a project at the defaults
// holds no look at all, so files that never chose one stay as they were.
struct ProjectLook {
    QString style = defaultStyle();       // a style list name
    QString font;                         // a font list name; "": the style's own font
    QString accent = defaultAccent();     // an accent name
    QString language = defaultLanguage(); // the CV's language code

    static QString defaultStyle() { return QStringLiteral("Simple"); }
    static QString defaultAccent() { return QLatin1String(kAccents[0].sName); }
    static QString defaultLanguage() { return QStringLiteral("en"); }

    bool operator==(const ProjectLook& other) const;
    bool operator!=(const ProjectLook& other) const { return !(*this == other); }
    bool isDefault() const { return *this == ProjectLook(); }

    // What the sheets take of the look: "accent", the accent's CSS colour.
    XslParams SheetParameters() const;

    // The look the CV keeps; the defaults for what it does not name.
    static ProjectLook Read(const XmlDocument& cv);
    // Writes look into the CV; what the element holds that this program does not know (other
    // attributes, children) stays. True when the CV's text changed.
    static bool Write(XmlDocument& cv, const ProjectLook& look);
    // True when writing look would change the CV.
    static bool WouldChange(const XmlDocument& cv, const ProjectLook& look);
};
