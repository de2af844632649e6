// A keystroke's write into the CV and the save of a big CV, each against the least the same
// work can cost, in alternating batches (anchor, program, anchor, program ...).
//   keystroke: CCVDOM::SetNodeText of one field, against libxml2 setting the text of that same,
//              already found node (no search, no event);
//   big save:  saving a CV with eight fields of 1 MB of text, against writing the same bytes
//              to the same file the same safe way (SaveWholeFile).
#include "bench/BenchReport.h"
#include "document/CCVDOM.h"
#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/tree.h>

#include <cstdio>
#include <functional>

using namespace Bench;

namespace {

const char* const kFull6 = QUILLO_TEST_DATA "/full6.cvp";
constexpr int kPairs = 9;

double TimeMs(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

void ReportRatio(const char* sWhat, const char* sAnchor, const char* sProgram,
                 const std::vector<double>& anchor, const std::vector<double>& program,
                 const char* sUnit) {
    std::vector<double> ratios;
    for (size_t i = 0; i < anchor.size() && i < program.size(); ++i)
        if (anchor[i] > 0)
            ratios.push_back(program[i] / anchor[i]);
    std::printf("%s\n", sWhat);
    Report(sAnchor, anchor, sUnit);
    Report(sProgram, program, sUnit);
    Report("  program / anchor, pair by pair", ratios, "x");
}

void Keystrokes(const char* sEntry, int nIndex, const char* sField) {
    constexpr int kWrites = 2000;
    CCVDOM dom;
    if (!dom.m_oDomDoc.load(QString::fromUtf8(kFull6))) {
        std::printf("cannot read %s\n", kFull6);
        return;
    }
    const QString sEntryName = QString::fromLatin1(sEntry);
    const QString sFieldName = QString::fromLatin1(sField);
    dom.SetNodeText(QStringLiteral("x"), sEntryName, qint16(nIndex), sFieldName);
    // The node the write lands in, found once for the anchor.
    xmlNodePtr node = nullptr;
    int nSeen = 0;
    for (const XmlNode& entry : dom.m_oDomDoc.getElementsByTagName(sEntryName))
        if (nSeen++ == nIndex)
            node = sFieldName.isEmpty() ? entry.raw() : entry.selectSingleNode(sFieldName).raw();
    if (!node) {
        std::printf("no %s %d %s\n", sEntry, nIndex, sField);
        return;
    }
    std::vector<double> anchor, program;
    for (int pair = 0; pair < kPairs; ++pair) {
        anchor.push_back(
            TimeMs([&] {
                for (int i = 0; i < kWrites; ++i) {
                    const QByteArray text = QStringLiteral("Typed so far: %1").arg(i).toUtf8();
                    xmlNodeSetContent(node, reinterpret_cast<const xmlChar*>(text.constData()));
                }
            }) *
            1000 / kWrites);
        program.push_back(TimeMs([&] {
                              for (int i = 0; i < kWrites; ++i)
                                  dom.SetNodeText(QStringLiteral("Typed so far: %1").arg(i),
                                                  sEntryName, qint16(nIndex), sFieldName);
                          }) *
                          1000 / kWrites);
    }
    const QString sWhat =
        QStringLiteral(
            "Keystroke: one write of the text of %1 %2%3 in full6.cvp (%4 writes a run):")
            .arg(QLatin1String(sEntry))
            .arg(nIndex + 1)
            .arg(sField[0] ? QStringLiteral(" ") + QLatin1String(sField) : QString())
            .arg(kWrites);
    ReportRatio(qPrintable(sWhat), "  libxml2 setting the found node's text",
                "  CCVDOM::SetNodeText", anchor, program, "us");
}

void BigSave() {
    QTemporaryDir dir;
    CCVDOM dom;
    if (!dir.isValid() || !dom.m_oDomDoc.load(QString::fromUtf8(kFull6))) {
        std::printf("cannot prepare the big CV\n");
        return;
    }
    // The first eight texts of the CV made 1 MB long each.
    const QString sBig = QString(1 << 20, QLatin1Char('w'));
    int nFields = 0;
    for (const XmlNode& node : dom.m_oDomDoc.getElementsByTagName(QStringLiteral("*"))) {
        xmlNodePtr raw = node.raw();
        if (nFields < 8 && raw->children && raw->children->type == XML_TEXT_NODE &&
            !raw->children->next) {
            xmlNodeSetContent(raw, reinterpret_cast<const xmlChar*>(sBig.toUtf8().constData()));
            ++nFields;
        }
    }
    const QString sProgramPath = dir.filePath(QStringLiteral("big.cvp"));
    const QString sAnchorPath = dir.filePath(QStringLiteral("same-bytes.cvp"));
    std::vector<double> anchor, program, serialise;
    qint64 nBytes = 0, nSerialised = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        // The bytes the save writes, made outside the anchor's clock: it writes them only.
        QFile::remove(sProgramPath);
        const double dSave = TimeMs([&] { dom.SaveToFile(sProgramPath); });
        QFile file(sProgramPath);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        nBytes = bytes.size();
        QFile::remove(sAnchorPath);
        anchor.push_back(TimeMs([&] { SaveWholeFile(sAnchorPath, bytes); }));
        program.push_back(dSave);
        serialise.push_back(TimeMs([&] { nSerialised = dom.m_oDomDoc.xmlBytes().size(); }));
    }
    const QString sWhat = QStringLiteral("Big save: a CV with %1 fields of 1 MB each (%2 MB on "
                                         "disk), from the document to the file in place:")
                              .arg(nFields)
                              .arg(nBytes / 1e6, 0, 'f', 1);
    ReportRatio(qPrintable(sWhat), "  SaveWholeFile of the same bytes", "  CCVDOM::SaveToFile",
                anchor, program, "ms");
    Report("  of which the document made into its bytes", serialise, "ms");
    if (nSerialised != nBytes)
        std::printf("  (the bytes made, %lld, are not those saved)\n", qint64(nSerialised));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::printf("Document costs, %d alternating pairs of runs each\n", kPairs);
    Keystrokes("personal", 0, "name");
    Keystrokes("referee", 5, "comments");
    BigSave();
    return 0;
}
