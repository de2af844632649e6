// The XML layer over libxml2: safe parsing, the DOM operations the program uses and atomic
// saving. The style sheets are in XslTemplate.cpp.
#include "platform/XmlDocument.h"

#include "platform/ErrorHandling.h"
#include "platform/SafeSave.h"
#include "platform/XmlErrorCapture.h"

#include <QFileInfo>
#include <QSaveFile>

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxslt/xslt.h>

#include <QCoreApplication>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>
#include <unistd.h>
#include <unordered_set>

namespace {
// The texts of this file, in the user's language.
struct XmlDocumentTexts {
    Q_DECLARE_TR_FUNCTIONS(XmlDocument)
};
} // namespace

using XmlLayer::CaptureScope;
using XmlLayer::CopyDocument;
using XmlLayer::ErrorCapture;
using XmlLayer::ReadableReason;
using XmlLayer::SilentHandler;

namespace {

thread_local ErrorCapture* t_pCapture = nullptr;
// True while one of our own parses runs: external entities and DTDs are then never fetched.
thread_local bool t_bInParse = false;

#if LIBXML_VERSION >= 21200
void StructuredHandler(void*, const xmlError* error) {
#else
void StructuredHandler(void*, xmlErrorPtr error) {
#endif
    if (!t_pCapture || !error || error->level < XML_ERR_ERROR)
        return;
    t_pCapture->take(error->code, error->line, ReadableReason(error->message));
}

xmlExternalEntityLoader g_pPreviousLoader = nullptr;

xmlParserInputPtr GuardedEntityLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
    if (t_bInParse)
        return nullptr;
    return g_pPreviousLoader ? g_pPreviousLoader(url, id, ctxt) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Tree helpers.

QByteArray Utf8(const QString& s) {
    return s.toUtf8();
}
QString FromXml(const xmlChar* s) {
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}
const xmlChar* X(const QByteArray& s) {
    return reinterpret_cast<const xmlChar*>(s.constData());
}

// The next node in document order below stop; only elements are entered.
xmlNodePtr NextInDocOrder(xmlNodePtr cur, xmlNodePtr stop) {
    if (cur->type == XML_ELEMENT_NODE && cur->children)
        return cur->children;
    while (cur && cur != stop) {
        if (cur->next)
            return cur->next;
        cur = cur->parent;
    }
    return nullptr;
}

// Matches a qualified element name ("name" or "prefix:name"); "*" matches every element.
class NameMatcher {
public:
    explicit NameMatcher(const QString& sName) : m_name(Utf8(sName)), m_bAny(m_name == "*") {}
    bool matches(xmlNodePtr node) const {
        if (node->type != XML_ELEMENT_NODE)
            return false;
        if (m_bAny)
            return true;
        const char* local = reinterpret_cast<const char*>(node->name);
        const char* prefix = node->ns && node->ns->prefix
                                 ? reinterpret_cast<const char*>(node->ns->prefix)
                                 : nullptr;
        if (!prefix)
            return std::strcmp(local, m_name.constData()) == 0;
        const size_t prefixLength = std::strlen(prefix);
        return size_t(m_name.size()) > prefixLength &&
               std::strncmp(m_name.constData(), prefix, prefixLength) == 0 &&
               m_name.at(qsizetype(prefixLength)) == ':' &&
               std::strcmp(m_name.constData() + prefixLength + 1, local) == 0;
    }

private:
    QByteArray m_name;
    bool m_bAny = false;
};

bool IsXmlBlank(const xmlChar* s) {
    if (!s)
        return true;
    for (; *s; ++s) {
        if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n')
            return false;
    }
    return true;
}

// A character XML 1.0 cannot carry (a lone surrogate counts; a pair is checked by the caller).
bool IsXmlUnsafe(char16_t u) {
    return (u < 0x20 && u != 0x9 && u != 0xA && u != 0xD) || u == 0xFFFE || u == 0xFFFF ||
           QChar::isSurrogate(u);
}

// Whether every character of sText can go into XML as it stands: the usual case, checked
// without building a copy (a box's whole text is written at every key).
bool IsXmlSafe(const QString& sText) {
    const char16_t* p = reinterpret_cast<const char16_t*>(sText.constData());
    const qsizetype n = sText.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!IsXmlUnsafe(p[i]))
            continue;
        if (QChar::isHighSurrogate(p[i]) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

// Characters XML 1.0 cannot carry: a value holding one would make the saved file unreadable.
QByteArray XmlSafeUtf8(const QString& sText) {
    if (IsXmlSafe(sText))
        return sText.toUtf8();
    QString clean;
    clean.reserve(sText.size());
    for (qsizetype i = 0; i < sText.size(); ++i) {
        const QChar c = sText.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < sText.size() && sText.at(i + 1).isLowSurrogate()) {
            clean += c;
            clean += sText.at(++i);
            continue;
        }
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF)
            continue;
        if (u < 0x20 && u != 0x9 && u != 0xA && u != 0xD)
            continue;
        clean += c;
    }
    return clean.toUtf8();
}

// Entities are never substituted by the parser. What an internal entity stands for is copied
// in afterwards, within a budget, so a document can neither reach outside files nor blow up.
class EntityExpander {
public:
    EntityExpander(xmlDocPtr doc, size_t budget) : m_pDoc(doc), m_nBudget(budget) {}

    bool run() {
        xmlNodePtr stop = reinterpret_cast<xmlNodePtr>(m_pDoc);
        xmlNodePtr cur = m_pDoc->children;
        while (cur) {
            if (cur->type == XML_ENTITY_REF_NODE) {
                xmlNodePtr after = NextInDocOrder(cur, stop);
                xmlNodePtr first = nullptr;
                if (!expandReference(cur, &first))
                    return false;
                cur = first ? first : after;
                continue;
            }
            if (cur->type == XML_ELEMENT_NODE && !expandAttributes(cur))
                return false;
            cur = NextInDocOrder(cur, stop);
        }
        return true;
    }

private:
    bool spend(size_t n) {
        m_nUsed += n;
        return m_nUsed <= m_nBudget;
    }

    static size_t Cost(xmlNodePtr list) {
        size_t cost = 0;
        for (xmlNodePtr n = list; n; n = n->next) {
            cost += 32;
            if (n->content && n->type != XML_ENTITY_REF_NODE)
                cost += std::strlen(reinterpret_cast<const char*>(n->content));
            if (n->type == XML_ELEMENT_NODE)
                cost += Cost(n->children);
        }
        return cost;
    }

    // Replaces ref by a copy of the entity's content; *pFirst is the first copied node.
    bool expandReference(xmlNodePtr ref, xmlNodePtr* pFirst) {
        xmlEntityPtr ent = xmlGetDocEntity(m_pDoc, ref->name);
        xmlNodePtr copy = nullptr;
        if (ent && ent->etype == XML_INTERNAL_GENERAL_ENTITY && ent->children) {
            if (!spend(Cost(ent->children)))
                return false;
            copy = xmlDocCopyNodeList(m_pDoc, ent->children);
        } else if (!spend(32)) {
            return false;
        }
        xmlNodePtr parent = ref->parent;
        if (copy) {
            xmlNodePtr last = copy;
            for (xmlNodePtr n = copy; n; n = n->next) {
                n->parent = parent;
                last = n;
            }
            copy->prev = ref->prev;
            if (ref->prev)
                ref->prev->next = copy;
            else if (parent)
                parent->children = copy;
            last->next = ref->next;
            if (ref->next)
                ref->next->prev = last;
            else if (parent)
                parent->last = last;
            ref->prev = ref->next = nullptr;
            ref->parent = nullptr;
        } else {
            xmlUnlinkNode(ref);
        }
        xmlFreeNode(ref);
        *pFirst = copy;
        return true;
    }

    bool appendText(xmlNodePtr list, std::string& out, int depth) {
        if (depth > 40)
            return false;
        for (xmlNodePtr n = list; n; n = n->next) {
            if (!spend(8))
                return false;
            if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
                if (n->content) {
                    const size_t len = std::strlen(reinterpret_cast<const char*>(n->content));
                    if (!spend(len))
                        return false;
                    out.append(reinterpret_cast<const char*>(n->content), len);
                }
            } else if (n->type == XML_ENTITY_REF_NODE) {
                xmlEntityPtr ent = xmlGetDocEntity(m_pDoc, n->name);
                if (ent && ent->etype == XML_INTERNAL_PREDEFINED_ENTITY && ent->content) {
                    out.append(reinterpret_cast<const char*>(ent->content));
                    continue;
                }
                // External entities are never read: their reference stands for nothing.
                if (!ent || ent->etype != XML_INTERNAL_GENERAL_ENTITY)
                    continue;
                if (ent->children) {
                    if (!appendText(ent->children, out, depth + 1))
                        return false;
                } else if (ent->content) {
                    xmlNodePtr parsed = xmlStringGetNodeList(m_pDoc, ent->content);
                    const bool ok = appendText(parsed, out, depth + 1);
                    xmlFreeNodeList(parsed);
                    if (!ok)
                        return false;
                }
            } else if (n->type == XML_ELEMENT_NODE) {
                if (!appendText(n->children, out, depth + 1))
                    return false;
            }
        }
        return true;
    }

    bool expandAttributes(xmlNodePtr element) {
        for (xmlAttrPtr attr = element->properties; attr; attr = attr->next) {
            bool hasRef = false;
            for (xmlNodePtr n = attr->children; n; n = n->next)
                hasRef = hasRef || n->type == XML_ENTITY_REF_NODE;
            if (!hasRef)
                continue;
            std::string value;
            if (!appendText(attr->children, value, 0))
                return false;
            xmlFreeNodeList(attr->children);
            attr->children = attr->last = nullptr;
            xmlNodePtr text = xmlNewDocTextLen(
                m_pDoc, reinterpret_cast<const xmlChar*>(value.data()), int(value.size()));
            if (text) {
                text->parent = reinterpret_cast<xmlNodePtr>(attr);
                attr->children = attr->last = text;
            }
        }
        return true;
    }

    xmlDocPtr m_pDoc;
    size_t m_nBudget;
    size_t m_nUsed = 0;
};

// Blanks that carry meaning: xsl:text in a style sheet, and what xml:space="preserve" marks.
bool KeepsBlanks(xmlNodePtr parent) {
    if (!parent || parent->type != XML_ELEMENT_NODE)
        return false;
    if (parent->ns && xmlStrEqual(parent->ns->href, XSLT_NAMESPACE) &&
        xmlStrEqual(parent->name, BAD_CAST "text"))
        return true;
    return xmlNodeGetSpacePreserve(parent) == 1;
}

// Joins neighbouring text nodes (entity copies leave them split) and drops every text node made
// only of whitespace, as the original parser does (bar the blanks that carry meaning above).
void NormaliseText(xmlDocPtr doc) {
    xmlNodePtr stop = reinterpret_cast<xmlNodePtr>(doc);
    xmlNodePtr cur = doc->children;
    while (cur) {
        if (cur->type == XML_TEXT_NODE) {
            while (cur->next && cur->next->type == XML_TEXT_NODE && cur->next->name == cur->name) {
                xmlNodePtr next = cur->next;
                xmlNodeAddContent(cur, next->content);
                xmlUnlinkNode(next);
                xmlFreeNode(next);
            }
            xmlNodePtr after = NextInDocOrder(cur, stop);
            if (IsXmlBlank(cur->content) && !KeepsBlanks(cur->parent)) {
                xmlUnlinkNode(cur);
                xmlFreeNode(cur);
            }
            cur = after;
            continue;
        }
        cur = NextInDocOrder(cur, stop);
    }
}

// Elements made by createElement but not (yet) in the tree. libxml2 frees only what hangs in the
// tree, so the document keeps them in its private slot and frees the rest with itself.
using OrphanSet = std::unordered_set<xmlNodePtr>;

// What a document keeps in its private slot: its orphans, and the one XPath context of the
// document (making and freeing one per query was most of the cost of a field write).
struct DocExtras {
    OrphanSet orphans;
    xmlXPathContextPtr xpath = nullptr;
};

DocExtras* Extras(xmlDocPtr doc, bool create) {
    if (!doc)
        return nullptr;
    if (!doc->_private && create)
        doc->_private = new DocExtras();
    return static_cast<DocExtras*>(doc->_private);
}

OrphanSet* Orphans(xmlDocPtr doc, bool create) {
    DocExtras* extras = Extras(doc, create);
    return extras ? &extras->orphans : nullptr;
}

// The document's XPath context, made on first use, set to evaluate from node.
xmlXPathContextPtr XPathContextFor(xmlNodePtr node) {
    DocExtras* extras = Extras(node->doc, true);
    if (!extras->xpath)
        extras->xpath = xmlXPathNewContext(node->doc);
    xmlXPathContextPtr context = extras->xpath;
    if (!context)
        return nullptr;
    // Nothing of an earlier query is left in it: only the node it starts from changes.
    context->node = node;
    context->contextSize = -1;
    context->proximityPosition = -1;
    context->opCount = 0;
    context->depth = 0;
    xmlResetError(&context->lastError);
    return context;
}

void FreeDocument(xmlDocPtr doc) {
    if (!doc)
        return;
    if (DocExtras* extras = Extras(doc, false)) {
        for (xmlNodePtr node : extras->orphans)
            xmlFreeNode(node);
        if (extras->xpath)
            xmlXPathFreeContext(extras->xpath);
        delete extras;
        doc->_private = nullptr;
    }
    xmlFreeDoc(doc);
}

bool IsDeniedErrno(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace

namespace XmlLayer {

CaptureScope::CaptureScope(ErrorCapture& capture) : m_pPrevious(t_pCapture) {
    XmlPlatformInit();
    t_pCapture = &capture;
}

CaptureScope::~CaptureScope() {
    t_pCapture = m_pPrevious;
}

ErrorCapture* CurrentCapture() {
    return t_pCapture;
}

QString ReadableReason(const char* message) {
    QString reason = QString::fromUtf8(message ? message : "").simplified();
    if (reason.isEmpty())
        reason = QStringLiteral("Unknown XML error");
    reason[0] = reason[0].toUpper();
    if (!reason.endsWith(QLatin1Char('.')))
        reason += QLatin1Char('.');
    return reason;
}

void SilentHandler(void*, const char*, ...) {}

xmlDocPtr CopyDocument(xmlDocPtr doc) {
    xmlDocPtr copy = xmlCopyDoc(doc, 1);
    if (!copy)
        throw std::bad_alloc();
    copy->_private = nullptr;
    return copy;
}

} // namespace XmlLayer

// ---------------------------------------------------------------------------------------------

void XmlPlatformInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        g_pPreviousLoader = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(GuardedEntityLoader);
        xmlThrDefSetGenericErrorFunc(nullptr, SilentHandler);
        xmlThrDefSetStructuredErrorFunc(nullptr, StructuredHandler);
        XmlLayer::XsltPlatformInit();
    });
    // libxml2 keeps its handlers per thread.
    xmlSetGenericErrorFunc(nullptr, SilentHandler);
    xmlSetStructuredErrorFunc(nullptr, StructuredHandler);
}

// ---------------------------------------------------------------------------------------------
// XmlNode

QString XmlNode::nodeName() const {
    if (!m_pNode)
        return QString();
    switch (m_pNode->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: {
        const QString local = FromXml(m_pNode->name);
        if (m_pNode->ns && m_pNode->ns->prefix)
            return FromXml(m_pNode->ns->prefix) + QLatin1Char(':') + local;
        return local;
    }
    case XML_TEXT_NODE:
        return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE:
        return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE:
        return QStringLiteral("#comment");
    default:
        return FromXml(m_pNode->name);
    }
}

QString XmlNode::text() const {
    if (!m_pNode)
        return QString();
    xmlChar* content = xmlNodeGetContent(m_pNode);
    const QString result = FromXml(content);
    xmlFree(content);
    return result;
}

void XmlNode::setText(const QString& sText) {
    if (!m_pNode)
        QUILLO_RAISE(QStringLiteral("Object variable not set"));
    const QByteArray text = XmlSafeUtf8(sText);
    if (m_pNode->type == XML_ELEMENT_NODE || m_pNode->type == XML_ATTRIBUTE_NODE) {
        xmlNodePtr children = m_pNode->children;
        m_pNode->children = m_pNode->last = nullptr;
        for (xmlNodePtr n = children; n; n = n->next)
            n->parent = nullptr;
        xmlFreeNodeList(children);
        if (text.isEmpty())
            return;
        // A literal text node: entity references in the text are not parsed.
        xmlNodePtr node = xmlNewDocTextLen(m_pNode->doc, X(text), int(text.size()));
        if (!node)
            throw std::bad_alloc();
        node->parent = m_pNode;
        m_pNode->children = m_pNode->last = node;
        return;
    }
    // Text, comments and the like take their content literally.
    xmlNodeSetContentLen(m_pNode, X(text), int(text.size()));
}

QString XmlNode::attribute(const QString& sName) const {
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return QString();
    xmlChar* value = xmlGetProp(m_pNode, X(Utf8(sName)));
    const QString result = FromXml(value);
    xmlFree(value);
    return result;
}

void XmlNode::setAttribute(const QString& sName, const QString& sValue) {
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        QUILLO_RAISE(QStringLiteral("Object variable not set"));
    const QByteArray name = Utf8(sName);
    if (xmlValidateQName(X(name), 0) != 0)
        QUILLO_RAISE(QStringLiteral("This name may not contain the '%1' character").arg(sName));
    const QByteArray value = XmlSafeUtf8(sValue);
    // xmlSetProp stores the value as one literal text node.
    if (!xmlSetProp(m_pNode, X(name), X(value)))
        throw std::bad_alloc();
}

void XmlNode::removeAttribute(const QString& sName) {
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        QUILLO_RAISE(QStringLiteral("Object variable not set"));
    xmlUnsetProp(m_pNode, X(Utf8(sName)));
}

bool XmlNode::hasAttributes() const {
    return m_pNode && m_pNode->type == XML_ELEMENT_NODE && m_pNode->properties != nullptr;
}

XmlNode XmlNode::parent() const {
    if (!m_pNode || !m_pNode->parent || m_pNode->parent->type != XML_ELEMENT_NODE)
        return XmlNode();
    return XmlNode(m_pNode->parent);
}

XmlNode XmlNode::firstChild() const {
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return XmlNode();
    return XmlNode(xmlFirstElementChild(m_pNode));
}

XmlNode XmlNode::lastChild() const {
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return XmlNode();
    return XmlNode(m_pNode->last);
}

XmlNode XmlNode::nextSibling() const {
    if (!m_pNode)
        return XmlNode();
    return XmlNode(xmlNextElementSibling(m_pNode));
}

QList<XmlNode> XmlNode::childElements() const {
    QList<XmlNode> list;
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return list;
    for (xmlNodePtr n = m_pNode->children; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE)
            list.append(XmlNode(n));
    }
    return list;
}

void XmlNode::appendChild(const XmlNode& child) {
    if (!m_pNode || !child.m_pNode)
        QUILLO_RAISE(QStringLiteral("Object variable not set"));
    if (m_pNode->type != XML_ELEMENT_NODE)
        QUILLO_RAISE(
            QStringLiteral("This operation can not be performed with a node of this type"));
    if (child.m_pNode->doc != m_pNode->doc)
        QUILLO_RAISE(QStringLiteral("The node belongs to another document"));
    if (child.m_pNode->type == XML_ATTRIBUTE_NODE || child.m_pNode->type == XML_DOCUMENT_NODE ||
        child.m_pNode->type == XML_NAMESPACE_DECL)
        QUILLO_RAISE(
            QStringLiteral("This operation can not be performed with a node of this type"));
    for (xmlNodePtr n = m_pNode; n; n = n->parent) {
        if (n == child.m_pNode)
            QUILLO_RAISE(QStringLiteral("The node may not be inserted below itself"));
    }
    if (OrphanSet* orphans = Orphans(m_pNode->doc, false))
        orphans->erase(child.m_pNode);
    xmlUnlinkNode(child.m_pNode);
    // Linked by hand: xmlAddChild would merge a text child into its neighbour and free it.
    xmlNodePtr c = child.m_pNode;
    c->parent = m_pNode;
    c->prev = m_pNode->last;
    c->next = nullptr;
    if (m_pNode->last)
        m_pNode->last->next = c;
    else
        m_pNode->children = c;
    m_pNode->last = c;
}

void XmlNode::removeChild(const XmlNode& child) {
    if (!m_pNode || !child.m_pNode)
        QUILLO_RAISE(QStringLiteral("Object variable not set"));
    if (child.m_pNode->parent != m_pNode || child.m_pNode->type == XML_ATTRIBUTE_NODE)
        QUILLO_RAISE(QStringLiteral("The node to be removed is not a child of this node"));
    xmlUnlinkNode(child.m_pNode);
    xmlFreeNode(child.m_pNode);
}

XmlNode XmlNode::selectSingleNode(const QString& sXPath) const {
    if (!m_pNode || !m_pNode->doc || sXPath.isEmpty())
        return XmlNode();
    ErrorCapture capture;
    CaptureScope scope(capture);
    xmlXPathContextPtr context = XPathContextFor(m_pNode);
    if (!context)
        return XmlNode();
    const QByteArray expression = Utf8(sXPath);
    xmlXPathObjectPtr result = xmlXPathEvalExpression(X(expression), context);
    xmlNodePtr found = nullptr;
    if (result && result->type == XPATH_NODESET && result->nodesetval) {
        for (int i = 0; i < result->nodesetval->nodeNr && !found; ++i) {
            xmlNodePtr n = result->nodesetval->nodeTab[i];
            // Namespace nodes in a node set are not real tree nodes; documents are not nodes here.
            if (n && n->type != XML_NAMESPACE_DECL && n->type != XML_DOCUMENT_NODE &&
                n->type != XML_HTML_DOCUMENT_NODE)
                found = n;
        }
    }
    xmlXPathFreeObject(result);
    return XmlNode(found);
}

// ---------------------------------------------------------------------------------------------
// XmlDocument

XmlDocument::XmlDocument() {
    XmlPlatformInit();
    reset(nullptr);
}

XmlDocument::~XmlDocument() {
    FreeDocument(m_pDoc);
}

XmlDocument::XmlDocument(XmlDocument&& other) noexcept
    : m_pDoc(other.m_pDoc), m_parseError(std::move(other.m_parseError)) {
    other.m_pDoc = xmlNewDoc(BAD_CAST "1.0");
    other.m_parseError = XmlParseError();
}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept {
    if (this != &other) {
        std::swap(m_pDoc, other.m_pDoc);
        std::swap(m_parseError, other.m_parseError);
    }
    return *this;
}

// Always holds a document node, empty or not, so elements can be created on an empty tree.
void XmlDocument::reset(_xmlDoc* doc) {
    FreeDocument(m_pDoc);
    m_pDoc = doc ? doc : xmlNewDoc(BAD_CAST "1.0");
    if (!m_pDoc)
        throw std::bad_alloc();
}

namespace {
XmlParseError MakeError(int code, const QString& reason, int line = 0) {
    XmlParseError error;
    error.errorCode = code;
    error.reason = reason;
    error.line = line;
    return error;
}

// A document type in the huge mode: the parse stops there.
void RefuseDocumentType(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
}

// One parse with the options given; true when doc holds a well-formed tree. In the huge mode
// any document type ends the parse.
bool ReadWithLimits(const QByteArray& data, const char* url, const char* encoding, int options,
                    xmlDocPtr& doc) {
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw std::bad_alloc();
    if (options & XML_PARSE_HUGE)
        ctxt->sax->internalSubset = RefuseDocumentType;
    t_bInParse = true;
    doc = xmlCtxtReadMemory(ctxt, data.constData(), int(data.size()), url, encoding, options);
    t_bInParse = false;
    const bool wellFormed = doc && ctxt->wellFormed;
    xmlFreeParserCtxt(ctxt);
    return wellFormed;
}

// Parses bytes with the safe options; a non-null encoding overrides the text's own declaration.
xmlDocPtr SafeParse(const QByteArray& data, const char* url, const char* encoding,
                    XmlParseError& error) {
    error = XmlParseError();
    if (data.isEmpty()) {
        error = MakeError(
            XML_ERR_DOCUMENT_EMPTY,
            XmlDocumentTexts::tr("The document is empty: it must have a top level element."));
        return nullptr;
    }
    if (data.size() > INT_MAX) {
        error =
            MakeError(XML_ERR_INTERNAL_ERROR, XmlDocumentTexts::tr("The document is too large."));
        return nullptr;
    }
    ErrorCapture capture;
    xmlDocPtr doc = nullptr;
    bool wellFormed = false;
    {
        CaptureScope scope(capture);
        // No NOENT, DTDLOAD or HUGE: entities stay references, no outside file is read, the
        // parser's own size and amplification limits hold.
        wellFormed = ReadWithLimits(data, url, encoding, XML_PARSE_NONET, doc);
    }
    // The parser's text limit applies on reading only, so a long field the program saved
    // itself would be refused. Such a document is read again without that limit, but only if
    // it declares no document type: with no DTD there is no entity whose expansion the huge
    // mode would leave unchecked.
    if (!wellFormed && data.size() > XML_MAX_TEXT_LENGTH) {
        ErrorCapture second;
        CaptureScope scope(second);
        xmlDocPtr huge = nullptr;
        if (ReadWithLimits(data, url, encoding, XML_PARSE_NONET | XML_PARSE_HUGE, huge)) {
            if (doc)
                xmlFreeDoc(doc);
            doc = huge;
            wellFormed = true;
        } else if (huge) {
            xmlFreeDoc(huge);
        }
    }
    if (wellFormed && !xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        doc = nullptr;
        error = MakeError(XML_ERR_DOCUMENT_EMPTY,
                          XmlDocumentTexts::tr("The document must have a top level element."));
        return nullptr;
    }
    if (!wellFormed) {
        if (doc)
            xmlFreeDoc(doc);
        error = capture.bHas
                    ? MakeError(capture.nCode ? capture.nCode : XML_ERR_INTERNAL_ERROR,
                                capture.sReason, capture.nLine)
                    : MakeError(XML_ERR_INTERNAL_ERROR,
                                XmlDocumentTexts::tr("The document is not well-formed XML."));
        return nullptr;
    }
    // Entity content is copied in with at most ten times the input's size (and 1 MiB) of room.
    const size_t budget = std::max<size_t>(size_t(data.size()) * 10, size_t(1) << 20);
    EntityExpander expander(doc, budget);
    if (!expander.run()) {
        xmlFreeDoc(doc);
        error = MakeError(XML_ERR_ENTITY_LOOP,
                          XmlDocumentTexts::tr("The document's entities expand to too much text."));
        return nullptr;
    }
    NormaliseText(doc);
    return doc;
}
} // namespace

bool XmlDocument::loadXML(const QByteArray& data) {
    xmlDocPtr doc = SafeParse(data, nullptr, nullptr, m_parseError);
    reset(doc);
    return doc != nullptr;
}

bool XmlDocument::loadXML(const QString& sText) {
    // A string is already characters: an encoding named in its declaration does not apply.
    xmlDocPtr doc = SafeParse(sText.toUtf8(), nullptr, "UTF-8", m_parseError);
    reset(doc);
    return doc != nullptr;
}

bool XmlDocument::load(const QString& sPath) {
    XmlPlatformInit();
    const QFileInfo info(sPath);
    QFile file(sPath);
    if (sPath.isEmpty() || !info.exists()) {
        m_parseError = MakeError(
            XML_IO_ENOENT, XmlDocumentTexts::tr("The system cannot locate the object specified."));
    } else if (info.isDir()) {
        m_parseError =
            MakeError(XML_IO_EISDIR, XmlDocumentTexts::tr("The path names a folder, not a file."));
    } else if (!info.isFile()) {
        // A device or a pipe could be read for ever.
        m_parseError = MakeError(XML_IO_LOAD_ERROR,
                                 XmlDocumentTexts::tr("The path does not name a regular file."));
    } else if (info.size() > INT_MAX) {
        m_parseError =
            MakeError(XML_ERR_INTERNAL_ERROR, XmlDocumentTexts::tr("The file is too large."));
    } else if (!file.open(QIODevice::ReadOnly)) {
        m_parseError =
            MakeError(file.error() == QFileDevice::PermissionsError || IsDeniedErrno(errno)
                          ? XML_IO_EACCES
                          : XML_IO_LOAD_ERROR,
                      XmlDocumentTexts::tr("The file cannot be read: %1.").arg(file.errorString()));
    } else {
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            m_parseError = MakeError(
                XML_IO_LOAD_ERROR,
                XmlDocumentTexts::tr("The file cannot be read: %1.").arg(file.errorString()));
        } else {
            const QByteArray url = QFile::encodeName(info.absoluteFilePath());
            xmlDocPtr doc = SafeParse(data, url.constData(), nullptr, m_parseError);
            reset(doc);
            return doc != nullptr;
        }
    }
    reset(nullptr);
    return false;
}

namespace {
// About the size of the document's text: names twice, attributes and text once, with a little
// room for markup and escapes. The save's output is reserved at this size once, instead of
// growing (and being copied) step by step.
qsizetype EstimatedTextSize(xmlDocPtr doc) {
    qsizetype nSize = 0;
    xmlNodePtr root = reinterpret_cast<xmlNodePtr>(doc);
    for (xmlNodePtr cur = doc->children; cur; cur = NextInDocOrder(cur, root)) {
        if (cur->type == XML_ELEMENT_NODE) {
            nSize += 2 * qsizetype(std::strlen(reinterpret_cast<const char*>(cur->name))) + 5;
            for (xmlAttrPtr attr = cur->properties; attr; attr = attr->next) {
                nSize += qsizetype(std::strlen(reinterpret_cast<const char*>(attr->name))) + 4;
                for (xmlNodePtr value = attr->children; value; value = value->next)
                    if (value->content)
                        nSize +=
                            qsizetype(std::strlen(reinterpret_cast<const char*>(value->content)));
            }
        } else if (cur->content) {
            nSize += qsizetype(std::strlen(reinterpret_cast<const char*>(cur->content))) + 12;
        }
    }
    return nSize + nSize / 16 + 64;
}

int AppendToBytes(void* context, const char* data, int nLength) {
    static_cast<QByteArray*>(context)->append(data, nLength);
    return nLength;
}

int CloseBytes(void*) {
    return 0;
}
} // namespace

QByteArray XmlDocument::xmlBytes() const {
    if (!m_pDoc || !xmlDocGetRootElement(m_pDoc))
        return QByteArray();
    ErrorCapture capture;
    CaptureScope scope(capture);
    QByteArray bytes;
    bytes.reserve(EstimatedTextSize(m_pDoc));
    xmlSaveCtxtPtr save = xmlSaveToIO(AppendToBytes, CloseBytes, &bytes, "UTF-8", XML_SAVE_NO_DECL);
    if (!save)
        throw std::bad_alloc();
    const long written = xmlSaveDoc(save, m_pDoc);
    const int closed = xmlSaveClose(save);
    if (written < 0 || closed < 0)
        QUILLO_RAISE(capture.bHas ? capture.sReason
                                  : QStringLiteral("The document could not be serialised."));
    return bytes;
}

QString XmlDocument::xml() const {
    return QString::fromUtf8(xmlBytes());
}

namespace {
// Puts back what a file written in place held before; the write that failed has freed at least
// the room the old content needs.
void RestoreInPlace(const QString& sPath, const QByteArray& old) {
    QFile file(sPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        file.write(old);
}
} // namespace

Result XmlDocument::save(const QString& sPath) const {
    const auto denied = [] {
        return Result::Failed(XmlDocumentTexts::tr("Access is denied."), EACCES);
    };
    QByteArray bytes;
    try {
        bytes = xmlBytes();
    } catch (const Failure& failure) {
        return Result::Failed(failure.description());
    }
    const QFileInfo info(sPath);
    if (sPath.isEmpty())
        return Result::Failed(XmlDocumentTexts::tr("No file name was given."));
    // An empty tree (after a failed open) would replace the file by nothing.
    if (bytes.isEmpty())
        return Result::Failed(XmlDocumentTexts::tr("The document is empty."));
    if (info.isDir())
        return denied();
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    // A read-only file is refused, as the original platform does, though its folder would let
    // the new file be renamed over it.
    if (info.exists() && ::access(native.constData(), W_OK) != 0 && IsDeniedErrno(errno))
        return denied();

    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const bool bFolderWritable = ::access(folder.constData(), W_OK | X_OK) == 0;
    QSaveFile file(sPath);
    // The file may be written though no new file can be made beside it: it is then written in
    // place, and what it held is put back should the write fail.
    QByteArray old;
    const bool bInPlace = info.exists() && !bFolderWritable;
    if (bInPlace) {
        QFile current(sPath);
        if (!current.open(QIODevice::ReadOnly))
            return denied();
        old = current.readAll();
        file.setDirectWriteFallback(true);
    }
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        const bool bDenied =
            file.error() == QFileDevice::PermissionsError || IsDeniedErrno(error) ||
            (::access(folder.constData(), W_OK | X_OK) != 0 && IsDeniedErrno(errno));
        return bDenied ? denied() : Result::Failed(file.errorString(), error);
    }
    errno = 0;
    Result outcome;
    if (file.write(bytes) == bytes.size()) {
        outcome = CommitWhole(file);
        if (outcome.ok)
            return outcome;
    } else {
        outcome.osError = errno;
        outcome.reason = outcome.osError ? QString::fromLocal8Bit(strerror(outcome.osError))
                                         : file.errorString();
        file.cancelWriting();
    }
    if (bInPlace)
        RestoreInPlace(sPath, old);
    const bool bDenied =
        file.error() == QFileDevice::PermissionsError || IsDeniedErrno(outcome.osError);
    return bDenied ? denied() : outcome;
}

bool SaveDenied(const Result& saved) {
    return !saved.ok && saved.osError == EACCES;
}

bool XmlDocument::isEmpty() const {
    return !m_pDoc || !xmlDocGetRootElement(m_pDoc);
}

XmlNode XmlDocument::documentElement() const {
    return XmlNode(m_pDoc ? xmlDocGetRootElement(m_pDoc) : nullptr);
}

XmlNode XmlDocument::createElement(const QString& sName) {
    if (!m_pDoc)
        QUILLO_RAISE(QStringLiteral("Object variable not set"));
    const QByteArray name = Utf8(sName);
    if (name.isEmpty() || xmlValidateQName(X(name), 0) != 0)
        QUILLO_RAISE(sName.isEmpty()
                         ? QStringLiteral("An element name may not be empty")
                         : QStringLiteral("The name '%1' is not a valid element name").arg(sName));
    OrphanSet* orphans = Orphans(m_pDoc, true);
    xmlNodePtr node = xmlNewDocNode(m_pDoc, nullptr, X(name), nullptr);
    if (!node)
        throw std::bad_alloc();
    orphans->insert(node);
    return XmlNode(node);
}

QList<XmlNode> XmlDocument::getElementsByTagName(const QString& sName) const {
    QList<XmlNode> list;
    if (!m_pDoc)
        return list;
    const NameMatcher matcher(sName);
    xmlNodePtr stop = reinterpret_cast<xmlNodePtr>(m_pDoc);
    for (xmlNodePtr n = m_pDoc->children; n; n = NextInDocOrder(n, stop)) {
        if (matcher.matches(n))
            list.append(XmlNode(n));
    }
    return list;
}

int XmlDocument::countElementsByTagName(const QString& sName) const {
    int count = 0;
    if (!m_pDoc)
        return count;
    const NameMatcher matcher(sName);
    xmlNodePtr stop = reinterpret_cast<xmlNodePtr>(m_pDoc);
    for (xmlNodePtr n = m_pDoc->children; n; n = NextInDocOrder(n, stop)) {
        if (matcher.matches(n))
            ++count;
    }
    return count;
}

XmlNode XmlDocument::elementByTagName(const QString& sName, int nIndex) const {
    if (!m_pDoc || nIndex < 0)
        return XmlNode();
    const NameMatcher matcher(sName);
    xmlNodePtr stop = reinterpret_cast<xmlNodePtr>(m_pDoc);
    int position = 0;
    for (xmlNodePtr n = m_pDoc->children; n; n = NextInDocOrder(n, stop)) {
        if (matcher.matches(n) && position++ == nIndex)
            return XmlNode(n);
    }
    return XmlNode();
}

XmlNode XmlDocument::selectSingleNode(const QString& sXPath) const {
    if (!m_pDoc)
        return XmlNode();
    // The document node as context, so "cv/personal" and "//table" both work.
    return XmlNode(reinterpret_cast<xmlNodePtr>(m_pDoc)).selectSingleNode(sXPath);
}

XmlDocument XmlDocument::clone() const {
    XmlDocument copy;
    if (m_pDoc) {
        copy.reset(CopyDocument(m_pDoc));
    }
    copy.m_parseError = m_parseError;
    return copy;
}
