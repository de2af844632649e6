// Compiled XSLT 1.0 style sheets over libxslt, sandboxed: no files, no network, no other
// documents pulled in.
#include "platform/XmlDocument.h"

#include "platform/XmlErrorCapture.h"

#include <QStringDecoder>

#include <libxml/xmlerror.h>
#include <vector>

#include <libxslt/documents.h>
#include <libxslt/imports.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <QCoreApplication>
#include <cstdarg>
#include <cstdio>
#include <new>

namespace {
// The texts of this file, in the user's language.
struct XslTemplateTexts {
    Q_DECLARE_TR_FUNCTIONS(XslTemplate)
};
} // namespace

using XmlLayer::CaptureScope;
using XmlLayer::CopyDocument;
using XmlLayer::ErrorCapture;

namespace {

xsltSecurityPrefsPtr g_pSecurity = nullptr;

// libxslt's own messages (compile and transform errors, xsl:message).
void XsltMessageHandler(void*, const char* format, ...) {
    ErrorCapture* capture = XmlLayer::CurrentCapture();
    if (!capture || capture->bHas)
        return;
    char buffer[512];
    va_list args;
    va_start(args, format);
    // va_start above readies args; the analyzer loses it across libxslt's handler type.
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    capture->take(XML_ERR_INTERNAL_ERROR, 0, XmlLayer::ReadableReason(buffer));
}

// Style sheets may not pull in other documents (xsl:import, xsl:include, document()).
xmlDocPtr RefusingDocLoader(const xmlChar*, xmlDictPtr, int, void*, xsltLoadType) {
    return nullptr;
}

} // namespace

void XmlLayer::XsltPlatformInit() {
    xsltSetGenericErrorFunc(nullptr, XsltMessageHandler);
    xsltSetGenericDebugFunc(nullptr, SilentHandler);
    xsltSetLoaderFunc(RefusingDocLoader);
    g_pSecurity = xsltNewSecurityPrefs();
    for (xsltSecurityOption option :
         {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
          XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(g_pSecurity, option, xsltSecurityForbid);
    xsltSetDefaultSecurityPrefs(g_pSecurity);
}

XslTemplate::XslTemplate() {
    XmlPlatformInit();
}

XslTemplate::~XslTemplate() {
    if (m_pSheet)
        xsltFreeStylesheet(m_pSheet);
}

bool XslTemplate::compile(const XmlDocument& sheet, QString* pReason) {
    const auto fail = [&](const QString& reason) {
        if (pReason)
            *pReason = reason;
        return false;
    };
    if (m_pSheet) {
        xsltFreeStylesheet(m_pSheet);
        m_pSheet = nullptr;
    }
    if (sheet.isEmpty())
        return fail(XslTemplateTexts::tr("The style sheet is empty."));
    ErrorCapture capture;
    CaptureScope scope(capture);
    // The compiled sheet owns and alters its document, so it gets a copy.
    xmlDocPtr copy = CopyDocument(sheet.raw());
    xsltStylesheetPtr compiled = xsltParseStylesheetDoc(copy);
    if (!compiled) {
        xmlFreeDoc(copy);
        return fail(capture.bHas
                        ? capture.sReason
                        : XslTemplateTexts::tr("The document is not a valid style sheet."));
    }
    if (compiled->errors != 0) {
        xsltFreeStylesheet(compiled);
        return fail(capture.bHas
                        ? capture.sReason
                        : XslTemplateTexts::tr("The document is not a valid style sheet."));
    }
    m_pSheet = compiled;
    if (pReason)
        pReason->clear();
    return true;
}

QByteArray XslTemplate::transformBytes(const XmlDocument& input, bool* pOk, QString* pReason,
                                       const XslParams& params) const {
    const auto fail = [&](const QString& reason) {
        if (pOk)
            *pOk = false;
        if (pReason)
            *pReason = reason;
        return QByteArray();
    };
    if (!m_pSheet)
        return fail(XslTemplateTexts::tr("No style sheet has been compiled."));
    ErrorCapture capture;
    CaptureScope scope(capture);
    // xsl:strip-space edits its input in place: the user's document must keep its blank fields.
    xmlDocPtr copy = CopyDocument(input.raw());
    xsltTransformContextPtr context = xsltNewTransformContext(m_pSheet, copy);
    if (!context) {
        xmlFreeDoc(copy);
        throw std::bad_alloc();
    }
    xsltSetCtxtSecurityPrefs(g_pSecurity, context);
    xsltSetTransformErrorFunc(context, nullptr, XsltMessageHandler);
    // Quoted as strings by libxslt itself, so a value is never read as an expression.
    std::vector<QByteArray> texts;
    texts.reserve(2 * params.size());
    std::vector<const char*> pairs;
    pairs.reserve(2 * params.size() + 1);
    for (const auto& [sName, sValue] : params) {
        texts.push_back(sName.toUtf8());
        texts.push_back(sValue.toUtf8());
    }
    for (const QByteArray& text : texts)
        pairs.push_back(text.constData());
    pairs.push_back(nullptr);
    if (!params.empty())
        xsltQuoteUserParams(context, pairs.data());
    xmlDocPtr result = xsltApplyStylesheetUser(m_pSheet, copy, nullptr, nullptr, nullptr, context);
    const bool failed =
        !result || context->state == XSLT_STATE_ERROR || context->state == XSLT_STATE_STOPPED;
    xsltFreeTransformContext(context);
    xmlFreeDoc(copy);
    if (failed) {
        if (result)
            xmlFreeDoc(result);
        return fail(capture.bHas ? capture.sReason
                                 : XslTemplateTexts::tr("The transformation failed."));
    }
    xmlChar* buffer = nullptr;
    int length = 0;
    const int saved = xsltSaveResultToString(&buffer, &length, result, m_pSheet);
    xmlFreeDoc(result);
    if (saved != 0) {
        xmlFree(buffer);
        return fail(XslTemplateTexts::tr("The transformation's result could not be written."));
    }
    QByteArray bytes(reinterpret_cast<const char*>(buffer), length);
    xmlFree(buffer);
    if (pOk)
        *pOk = true;
    if (pReason)
        pReason->clear();
    return bytes;
}

QString XslTemplate::transform(const XmlDocument& input, bool* pOk, QString* pReason,
                               const XslParams& params) const {
    bool ok = false;
    const QByteArray bytes = transformBytes(input, &ok, pReason, params);
    if (pOk)
        *pOk = ok;
    if (!ok)
        return QString();
    // The bytes are in the sheet's output encoding (UTF-8 unless it names another).
    const xmlChar* encoding = nullptr;
    XSLT_GET_IMPORT_PTR(encoding, m_pSheet, encoding);
    if (encoding && xmlStrcasecmp(encoding, BAD_CAST "UTF-8") != 0) {
        QStringDecoder decoder(reinterpret_cast<const char*>(encoding));
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}
