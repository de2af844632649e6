// The XML layer over libxml2 and libxslt: a DOM document, its nodes and compiled style sheets.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <map>

#include "platform/Result.h"

// libxml2's and libxslt's own names for their types, declared here so that no user of the layer
// includes their headers.
struct _xmlDoc;         // NOLINT(bugprone-reserved-identifier)
struct _xmlNode;        // NOLINT(bugprone-reserved-identifier)
struct _xsltStylesheet; // NOLINT(bugprone-reserved-identifier)

// A light handle on one element of an XmlDocument; it does not own the node.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(_xmlNode* node) : m_pNode(node) {}

    bool isNull() const { return m_pNode == nullptr; }
    explicit operator bool() const { return m_pNode != nullptr; }
    bool operator==(const XmlNode& other) const { return m_pNode == other.m_pNode; }

    QString nodeName() const;
    // All text below the node, concatenated.
    QString text() const;
    // Replaces every child by one literal text node (none for an empty text). Characters that
    // XML 1.0 cannot hold (C0 controls other than tab, CR, LF; lone surrogates) are dropped.
    void setText(const QString& sText);
    QString attribute(const QString& sName) const;
    void setAttribute(const QString& sName, const QString& sValue);
    // Removes the attribute; nothing when the element has none of that name.
    void removeAttribute(const QString& sName);
    bool hasAttributes() const;

    XmlNode parent() const;
    XmlNode firstChild() const;  // first child element
    XmlNode lastChild() const;   // last child node of any kind
    XmlNode nextSibling() const; // next sibling element
    QList<XmlNode> childElements() const;
    // Appends child (created by the same document) as the last child; raises a Failure if null.
    void appendChild(const XmlNode& child);
    // Unlinks and frees child; raises a Failure if it is null or not a child of this node.
    void removeChild(const XmlNode& child);

    // The first node the expression selects with this node as context ("name", "//table",
    // "a/b"); null when nothing matches or the expression is not valid.
    XmlNode selectSingleNode(const QString& sXPath) const;

    _xmlNode* raw() const { return m_pNode; }

private:
    _xmlNode* m_pNode = nullptr;
};

struct XmlParseError {
    int errorCode = 0; // 0 when the text parsed
    QString reason;    // a readable sentence
    int line = 0;
};

// Whether a save was refused for want of permission rather than failing on the way.
bool SaveDenied(const Result& saved);

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;
    XmlDocument(XmlDocument&& other) noexcept;
    XmlDocument& operator=(XmlDocument&& other) noexcept;

    // Parse the whole text (UTF-8 bytes or a QString), replacing the tree. On error the tree
    // is empty and parseError() tells why. Safe: no network, no external entities or DTD, no
    // entity bombs (internal entities are expanded within a budget). Text made only of
    // whitespace is dropped everywhere except in xsl:text and under xml:space="preserve".
    // Bytes are read as a file is (a declared encoding applies); a QString is characters.
    bool loadXML(const QByteArray& data);
    bool loadXML(const QString& sText);
    // Parse a file; a missing, unreadable or non-file path is a parse error too.
    bool load(const QString& sPath);
    const XmlParseError& parseError() const { return m_parseError; }

    // Writes the whole tree as UTF-8 without a declaration, atomically replacing the file (a
    // failed save leaves the old file as it was). A writable file in a folder where no new
    // file can be made is written in place, its old content put back if that fails. A
    // read-only file, a new file in a folder that may not be written and a folder path are
    // refused as access denied (osError EACCES, see SaveDenied); a failure says why.
    Result save(const QString& sPath) const;

    bool isEmpty() const;
    XmlNode documentElement() const;
    // A new element not yet in the tree (an empty document can create them too); raises a
    // Failure for an invalid name.
    XmlNode createElement(const QString& sName);
    // Every element of that name in document order.
    QList<XmlNode> getElementsByTagName(const QString& sName) const;
    int countElementsByTagName(const QString& sName) const;
    // The element of that name at a zero-based position in document order, or null.
    XmlNode elementByTagName(const QString& sName, int nIndex) const;
    XmlNode selectSingleNode(const QString& sXPath) const;
    // The document's XML text (no declaration).
    QString xml() const;
    QByteArray xmlBytes() const;

    // A deep, independent copy.
    XmlDocument clone() const;

    _xmlDoc* raw() const { return m_pDoc; }

private:
    void reset(_xmlDoc* doc);
    _xmlDoc* m_pDoc = nullptr;
    XmlParseError m_parseError;
};

// A compiled XSLT 1.0 style sheet. Reading or writing files and the network are forbidden.
// Top-level parameters of a sheet by name, each passed as a string (never as an expression).
using XslParams = std::map<QString, QString>;

class XslTemplate {
public:
    XslTemplate();
    ~XslTemplate();
    XslTemplate(const XslTemplate&) = delete;
    XslTemplate& operator=(const XslTemplate&) = delete;

    // Compiles from a copy of a parsed sheet; false (with a reason) if it is not a sheet.
    bool compile(const XmlDocument& sheet, QString* pReason = nullptr);
    bool isCompiled() const { return m_pSheet != nullptr; }
    // Transforms a copy of input (the input is never changed) and returns the result as one
    // string, honouring xsl:output (html or text). ok is false on failure.
    // params set the sheet's top-level parameters of those names.
    QString transform(const XmlDocument& input, bool* pOk = nullptr, QString* pReason = nullptr,
                      const XslParams& params = {}) const;
    QByteArray transformBytes(const XmlDocument& input, bool* pOk = nullptr,
                              QString* pReason = nullptr, const XslParams& params = {}) const;

private:
    _xsltStylesheet* m_pSheet = nullptr;
};

// Sets the libxml2/libxslt global error handlers and security defaults once; every entry
// point above calls it, so callers never need to.
void XmlPlatformInit();
