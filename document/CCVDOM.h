// The CV document object: the one owner of a CV's XML tree and its name-based operations.
#pragma once

#include "document/ProjectLook.h"
#include "platform/XmlDocument.h"

#include <QObject>
#include <QStringList>
#include <functional>

class CCVDOM : public QObject {
    Q_OBJECT
public:
    explicit CCVDOM(QObject* parent = nullptr);
    ~CCVDOM() override;

    // The document itself; the project commands, the preview and the text export use it directly.
    XmlDocument m_oDomDoc;

    // Field-name lists are used whole (the original one spare slot at the end is not needed).
    void AddNewNode(const QString& sPath);
    void AddNewSet(const QString& sSetName, const QString& sParent, const QStringList& arrChildren);
    void AddMultipleNodes(const QString& sParent, const QStringList& arrChildren);
    void AddNewChildlessSet(const QString& sSetName, const QString& sNode);
    void RemoveSet(const QString& sSetName, const QString& sParent, const QStringList& arrChildren);
    void RemoveChildlessSet(const QString& sSetName, const QString& sNode);
    // Parses sData into the document; a parse error shows its message and ends the program.
    void LoadTheXML(const QString& sData);
    qint32 GetNumberSets(const QString& sNode) const;
    qint16 GetNumberNodes(const QString& sNode) const;
    void SetNodeText(const QString& sText, const QString& sNodeParent, qint16 nIndex,
                     const QString& sNode = QString());
    QString GetNodeText(const QString& sNodeParent, qint16 nIndex,
                        const QString& sNode = QString()) const;
    bool SaveToFile(const QString& sFilePath);

    // The style, font, accent and language the project keeps (the defaults when it keeps none).
    ProjectLook Look() const;
    // Keeps look in the project; a change event only when the project's text changes, so a look
    // at the defaults leaves a project that never chose one as it was. True when it changed.
    bool SetLook(const ProjectLook& look);
    void PrintXML();

    // The empty template (resource "CUSTOM" 101) as its exact text.
    static QString EmptyTemplate();

    // Ends the program at once after LoadTheXML's message; std::exit(1) unless a test replaces it.
    static std::function<void()> s_fnEndProgram;

signals:
    // Occurs when a node is added or removed, or node contents are changed.
    void OnDOMChange();
};
