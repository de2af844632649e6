// The look a project keeps: read from and written to the <look> element of the CV.
#include "document/ProjectLook.h"

#include <utility>
#include <vector>

namespace {
const QString kElement = QStringLiteral("look");

// The attributes of the look with their values and defaults, in the order they are written.
std::vector<std::pair<QString, std::pair<QString, QString>>> Attributes(const ProjectLook& look) {
    return {{QStringLiteral("style"), {look.style, ProjectLook::defaultStyle()}},
            {QStringLiteral("font"), {look.font, QString()}},
            {QStringLiteral("accent"), {look.accent, ProjectLook::defaultAccent()}},
            {QStringLiteral("language"), {look.language, ProjectLook::defaultLanguage()}}};
}

XmlNode LookElement(const XmlDocument& cv) {
    const XmlNode root = cv.documentElement();
    return root ? root.selectSingleNode(kElement) : XmlNode();
}

QString Or(const QString& sValue, const QString& sDefault) {
    return sValue.isEmpty() ? sDefault : sValue;
}
} // namespace

bool StyleHasAccent(const QString& sStyle) {
    return sStyle == QLatin1String("Modern");
}

int AccentPosition(const QString& sName) {
    for (int n = 0; n < kAccentCount; ++n)
        if (sName.compare(QLatin1String(kAccents[n].sName), Qt::CaseInsensitive) == 0)
            return n;
    return -1;
}

QString AccentColour(const QString& sName) {
    const int nPos = AccentPosition(sName);
    return QLatin1String(kAccents[nPos < 0 ? 0 : nPos].sColour);
}

bool ProjectLook::operator==(const ProjectLook& other) const {
    return style == other.style && font == other.font && accent == other.accent &&
           language == other.language;
}

XslParams ProjectLook::SheetParameters() const {
    return {{QStringLiteral("accent"), AccentColour(accent)}};
}

ProjectLook ProjectLook::Read(const XmlDocument& cv) {
    ProjectLook look;
    const XmlNode element = LookElement(cv);
    if (!element)
        return look;
    look.style = Or(element.attribute(QStringLiteral("style")), defaultStyle());
    look.font = element.attribute(QStringLiteral("font"));
    look.accent = Or(element.attribute(QStringLiteral("accent")), defaultAccent());
    look.language = Or(element.attribute(QStringLiteral("language")), defaultLanguage());
    return look;
}

bool ProjectLook::WouldChange(const XmlDocument& cv, const ProjectLook& look) {
    const XmlNode element = LookElement(cv);
    if (!element)
        return !look.isDefault();
    // Compared attribute by attribute: a default written out by hand is left as it stands.
    for (const auto& [sName, values] : Attributes(look)) {
        const QString sStored = element.attribute(sName);
        if (values.first == values.second ? !sStored.isEmpty() && sStored != values.second
                                          : sStored != values.first)
            return true;
    }
    return false;
}

bool ProjectLook::Write(XmlDocument& cv, const ProjectLook& look) {
    if (!WouldChange(cv, look))
        return false;
    XmlNode root = cv.documentElement();
    if (!root)
        return false;
    XmlNode element = LookElement(cv);
    if (!element) {
        element = cv.createElement(kElement);
        root.appendChild(element);
    }
    for (const auto& [sName, values] : Attributes(look)) {
        if (values.first == values.second)
            element.removeAttribute(sName);
        else
            element.setAttribute(sName, values.first);
    }
    // Back at the defaults with nothing else in it: the project is as if it never chose a look.
    if (!element.hasAttributes() && !element.lastChild())
        root.removeChild(element);
    return true;
}
