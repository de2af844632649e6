// The offer of the recovery copies left behind.
#include "document/RecoveryOffer.h"

#include "document/ProjectFile.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {
// The texts of this file, in the user's language.
struct RecoveryOfferTexts {
    Q_DECLARE_TR_FUNCTIONS(RecoveryOffer)
};
} // namespace

namespace RecoveryOffer {

namespace {
QString CopyName(const QString& sProjectPath) {
    const QString sName = sProjectPath.mid(sProjectPath.lastIndexOf(QLatin1Char('/')) + 1);
    return sName.isEmpty() ? RecoveryOfferTexts::tr("Unsaved project") : sName;
}

int AskAboutAll(const QList<RecoveryStore::LeftCopy>& left) {
    constexpr int kNamed = 10;
    QStringList names;
    for (int i = 0; i < left.size() && i < kNamed; ++i)
        names << CopyName(left[i].sProjectPath) + (ChangedSince(left[i])
                                                       ? RecoveryOfferTexts::tr(" (changed since)")
                                                       : QString());
    if (left.size() > kNamed)
        names << RecoveryOfferTexts::tr("and %1 more").arg(left.size() - kNamed);
    Prompt::MessageRequest request;
    request.text =
        RecoveryOfferTexts::tr("Quillo CV - Resume closed without saving your changes to these "
                               "projects:\n\n%1\n\nRecover them?")
            .arg(names.join(QLatin1Char('\n')));
    request.buttons = Prompt::YesNoCancel;
    request.icon = Prompt::Question;
    request.buttonTexts = {RecoveryOfferTexts::tr("Recover all"),
                           RecoveryOfferTexts::tr("Discard all"),
                           RecoveryOfferTexts::tr("One by one")};
    return Prompt::Show(request);
}

void OfferOneByOne(QList<RecoveryStore::LeftCopy>& left, const Recover& recover) {
    bool bTakenHere = false;
    for (RecoveryStore::LeftCopy& copy : left) {
        if (Prompt::MsgBox(OfferText(copy), Prompt::YesNo, Prompt::Question) != Prompt::Yes) {
            RecoveryStore::Remove(copy);
            continue;
        }
        // Cancelled over the window's own changes: the rest are offered at the next start.
        if (!recover(copy, &bTakenHere))
            return;
    }
}
} // namespace

bool ChangedSince(const RecoveryStore::LeftCopy& copy) {
    if (copy.sProjectPath.isEmpty() || copy.stamp.isEmpty())
        return false;
    const FileStamp onDisk = FileStamp::Of(copy.sProjectPath);
    return onDisk.bExists && onDisk != FileStamp::FromText(copy.stamp);
}

QString OfferText(const RecoveryStore::LeftCopy& copy) {
    const QString sName = CopyName(copy.sProjectPath);
    const QString sClosed =
        RecoveryOfferTexts::tr("Quillo CV - Resume closed without saving your changes to %1. ")
            .arg(sName);
    if (ChangedSince(copy))
        return sClosed +
               RecoveryOfferTexts::tr("%1 has been changed since. Recover your changes anyway?")
                   .arg(sName);
    return sClosed + RecoveryOfferTexts::tr("Recover them?");
}

void Offer(const Recover& recover) {
    RecoveryStore::Found found = RecoveryStore(RecoveryStore::DefaultFolder()).TakeLeft();
    TellSetAside(found.setAside);
    QList<RecoveryStore::LeftCopy>& left = found.copies;
    if (left.size() > 1) {
        const int nAnswer = AskAboutAll(left);
        if (nAnswer == Prompt::No) {
            for (RecoveryStore::LeftCopy& copy : left)
                RecoveryStore::Remove(copy);
            return;
        }
        if (nAnswer == Prompt::Yes) {
            bool bTakenHere = false;
            for (RecoveryStore::LeftCopy& copy : left)
                if (!recover(copy, &bTakenHere))
                    return;
            return;
        }
    }
    OfferOneByOne(left, recover);
}

void TellSetAside(const QList<RecoveryStore::SetAside>& setAside) {
    // Many at once are one message of a size that fits the screen.
    constexpr int kNamed = 5;
    QStringList lines;
    for (int i = 0; i < setAside.size() && i < kNamed; ++i)
        lines << RecoveryOfferTexts::tr(
                     "The recovery copy of %1 cannot be read; it has been kept as %2.")
                     .arg(CopyName(setAside[i].sProjectPath), setAside[i].sKeptAs);
    if (setAside.size() > kNamed)
        lines << RecoveryOfferTexts::tr(
                     "%1 more recovery copies cannot be read; they have been kept in %2.")
                     .arg(setAside.size() - kNamed)
                     .arg(QFileInfo(setAside[kNamed].sKeptAs).path());
    if (!lines.isEmpty())
        Prompt::MsgBox(lines.join(QLatin1Char('\n')), Prompt::OKOnly, Prompt::Exclamation);
}

} // namespace RecoveryOffer
