// Turns a CV into the page of a style or into its plain text; knows no window.
#include "preview/CvRenderer.h"

#include "document/CCVDOM.h"
#include "preview/CvWords.h"

namespace {
// The compiled-sheet key of "no font": no font name has this character.
const QString kOwnFont = QStringLiteral("\x01");

const QString kNoSlot = QStringLiteral("Subscript out of range");
} // namespace

struct CvRenderer::Compiled {
    XslTemplate processor;
    bool ok = false;
    QString sReason;
};

CvRenderer::CvRenderer() = default;
CvRenderer::~CvRenderer() = default;

void CvRenderer::LoadStoredSheets() {
    for (int nSlot : kStoredSlots)
        SetSheetText(nSlot, SheetText(nSlot));
}

void CvRenderer::SetSheetText(int nSlot, const QString& sText) {
    if (nSlot < 0 || nSlot >= kSheetSlots)
        return;
    Slot& slot = m_slots[nSlot];
    slot.sText = sText;
    slot.pParsed.reset();
    slot.compiled.clear();
}

QString CvRenderer::Sheet(int nSlot) const {
    const Slot* slot = SlotAt(nSlot);
    return slot ? slot->sText : QString();
}

const CvRenderer::Slot* CvRenderer::SlotAt(int nSlot) const {
    return nSlot >= 0 && nSlot < kSheetSlots ? &m_slots[nSlot] : nullptr;
}

const XmlDocument& CvRenderer::Parsed(const Slot& slot) const {
    if (!slot.pParsed) {
        slot.pParsed = std::make_unique<XmlDocument>();
        slot.pParsed->loadXML(slot.sText);
    }
    return *slot.pParsed;
}

XmlParseError CvRenderer::ParseError(int nSlot) const {
    const Slot* slot = SlotAt(nSlot);
    if (!slot) {
        XmlParseError error;
        error.errorCode = -1;
        error.reason = kNoSlot;
        return error;
    }
    return Parsed(*slot).parseError();
}

int CvRenderer::TemplateFontPosition(int nSlot) const {
    const Slot* slot = SlotAt(nSlot);
    return slot ? FontPositionOf(Parsed(*slot)) : -1;
}

void CvRenderer::ApplyFont(XmlDocument& sheet, const QString& sFontName) {
    XmlNode table = sheet.selectSingleNode(QStringLiteral("//table"));
    if (table)
        table.setAttribute(QStringLiteral("class"), FontKey(sFontName));
}

int CvRenderer::FontPositionOf(const XmlDocument& sheet) {
    const XmlNode table = sheet.selectSingleNode(QStringLiteral("//table"));
    return table ? FontPositionForKey(table.attribute(QStringLiteral("class"))) : -1;
}

QString CvRenderer::LanguageOf(const XmlDocument& cv) {
    const XmlNode look = cv.selectSingleNode(QStringLiteral("/cv/look"));
    const QString sCode = look ? look.attribute(QStringLiteral("language")) : QString();
    return sCode.isEmpty() ? QStringLiteral("en") : sCode;
}

const CvRenderer::Compiled& CvRenderer::CompiledFor(int nSlot,
                                                    const std::optional<QString>& sFontName) const {
    const Slot& slot = m_slots[nSlot];
    const QString sKey = sFontName ? *sFontName : kOwnFont;
    auto found = slot.compiled.find(sKey);
    if (found != slot.compiled.end())
        return *found->second;
    // A copy of the text for each font: the font goes onto that copy only. A text that is no
    // XML leaves an empty tree, which the compiler then refuses with its own reason.
    XmlDocument sheet;
    sheet.loadXML(slot.sText);
    if (sFontName)
        ApplyFont(sheet, *sFontName);
    auto compiled = std::make_unique<Compiled>();
    compiled->ok = compiled->processor.compile(sheet, &compiled->sReason);
    return *slot.compiled.emplace(sKey, std::move(compiled)).first->second;
}

ResultOf<QString> CvRenderer::Compile(int nSlot, const std::optional<QString>& sFontName) const {
    ResultOf<QString> result;
    if (!SlotAt(nSlot)) {
        result.reason = kNoSlot;
        return result;
    }
    const Compiled& compiled = CompiledFor(nSlot, sFontName);
    result.ok = compiled.ok;
    result.reason = compiled.ok ? QString() : compiled.sReason;
    return result;
}

ResultOf<QString> CvRenderer::Render(const XmlDocument& cv, int nSlot,
                                     const std::optional<QString>& sFontName,
                                     const XslParams& params) const {
    ResultOf<QString> result = Compile(nSlot, sFontName);
    if (!result.ok)
        return result;
    bool bOk = false;
    QString sReason;
    XslParams all = params;
    all.merge(CvWords(LanguageOf(cv)));
    result.value = CompiledFor(nSlot, sFontName).processor.transform(cv, &bOk, &sReason, all);
    result.ok = bOk;
    if (!bOk) {
        result.value.clear();
        result.reason = sReason;
    }
    return result;
}

ResultOf<QString> CvRenderer::Render(const CCVDOM& cv, int nSlot,
                                     const std::optional<QString>& sFontName,
                                     const XslParams& params) const {
    return Render(cv.m_oDomDoc, nSlot, sFontName, params);
}

ResultOf<QString> CvRenderer::Text(const XmlDocument& cv) const {
    return Render(cv, kTextSheetSlot);
}

ResultOf<QString> CvRenderer::Text(const CCVDOM& cv) const {
    return Render(cv.m_oDomDoc, kTextSheetSlot);
}
