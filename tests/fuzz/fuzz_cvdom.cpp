// libFuzzer target: arbitrary bytes opened as a project file, every field of every entry read
// and written, entries added and removed, then saved and opened again.
#include "document/CCVDOM.h"
#include "document/CVSections.h"
#include "platform/ErrorHandling.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QString g_sSavePath;

[[noreturn]] void Fail(const char* what, const QByteArray& detail = QByteArray()) {
    std::fprintf(stderr, "invariant broken: %s\n%s\n", what, detail.constData());
    std::abort();
}

// What was saved must open again, and a second round trip must change nothing more.
void CheckRoundTrip(const XmlDocument& doc) {
    const QByteArray first = doc.xmlBytes();
    if (first.isEmpty())
        return;
    XmlDocument second;
    if (!second.loadXML(first))
        Fail("saved text does not parse", first + "\n" + second.parseError().reason.toUtf8());
    const QByteArray secondBytes = second.xmlBytes();
    XmlDocument third;
    if (!third.loadXML(secondBytes))
        Fail("second round does not parse", secondBytes);
    if (third.xmlBytes() != secondBytes)
        Fail("round trip is not stable", secondBytes + "\n---\n" + third.xmlBytes());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Saved files go to a private folder, removed at exit. The log's base folder is a plain file
    // there, so every log line is lost quietly instead of filling the disk.
    static char folder[] = "/tmp/fuzz_cvdom.XXXXXX";
    if (!::mkdtemp(folder))
        std::abort();
    std::atexit([] { QDir(QString::fromLocal8Bit(folder)).removeRecursively(); });
    const QByteArray noLog = QByteArray(folder) + "/no-log";
    std::fclose(std::fopen(noLog.constData(), "w"));
    ::setenv("HOME", folder, 1);
    ::setenv("XDG_DATA_HOME", noLog.constData(), 1);
    g_sSavePath = QString::fromLocal8Bit(folder) + QStringLiteral("/fuzz.cvp");
    CCVDOM::s_fnEndProgram = [] {}; // a bad template must not end the fuzzer
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CCVDOM dom;
    if (!dom.m_oDomDoc.loadXML(bytes)) {
        if (dom.m_oDomDoc.parseError().errorCode == 0 ||
            dom.m_oDomDoc.parseError().reason.isEmpty())
            Fail("a refused parse gave no reason");
        if (!dom.m_oDomDoc.isEmpty())
            Fail("a refused parse left a tree");
        return 0;
    }
    CheckRoundTrip(dom.m_oDomDoc);

    // A value built from the input itself, with the characters that need escaping.
    const QString tail = QString::fromUtf8(bytes.left(24)) + QStringLiteral(" <&>]]>\"'");
    int writes = 0;
    for (const CVSections::Section& section : CVSections::All()) {
        const QString& entry = section.sEntry;
        const QStringList fields = section.DocumentFields(); // {""}: the entry's own text
        const qint32 count = dom.GetNumberSets(entry);
        dom.GetNumberNodes(entry);
        // One past the end too: the failing write shows its message and logs.
        for (qint32 i = 0; i <= count && i < 12; ++i) {
            for (const QString& field : fields) {
                const QString before = dom.GetNodeText(entry, qint16(i), field);
                if (++writes > 200)
                    break;
                dom.SetNodeText(before.left(64) + tail, entry, qint16(i), field);
                dom.GetNodeText(entry, qint16(i), field);
            }
        }
        const QString& container = section.sContainer;
        switch (section.kind) {
        case CVSections::Kind::CvField:
            break;
        case CVSections::Kind::Childless:
            dom.AddNewChildlessSet(container, entry);
            dom.RemoveChildlessSet(container, entry);
            dom.RemoveChildlessSet(container, entry);
            break;
        case CVSections::Kind::Fields:
            dom.AddMultipleNodes(entry, fields);
            break;
        case CVSections::Kind::List:
            dom.AddNewSet(container, entry, fields);
            dom.RemoveSet(container, entry, fields);
            dom.RemoveSet(container, entry, fields);
            break;
        }
    }
    dom.AddNewNode(QStringLiteral("extra"));
    CheckRoundTrip(dom.m_oDomDoc);

    if (dom.SaveToFile(g_sSavePath)) {
        XmlDocument reopened;
        if (!reopened.load(g_sSavePath))
            Fail("saved file does not open", reopened.parseError().reason.toUtf8());
    }
    return 0;
}
