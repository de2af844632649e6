// The offer of the recovery copies that ended windows left: what is told and asked, and in what
// order. Taking a copy into a window is the caller's.
#pragma once

#include "document/RecoveryStore.h"

#include <QList>
#include <QString>
#include <functional>

namespace RecoveryOffer {

// Recovers one copy (in the asking window when it has taken none yet, else elsewhere); false
// when the user kept the window's own changes by cancelling: the rest wait for the next start.
using Recover = std::function<bool(RecoveryStore::LeftCopy& copy, bool* pbTakenHere)>;

// Takes the copies left in the store's folder: tells those set aside, then offers the rest
// together (several) or one by one. A copy declined is removed.
void Offer(const Recover& recover);
// "The recovery copy of <name> cannot be read; it has been kept as <path>." and the like.
void TellSetAside(const QList<RecoveryStore::SetAside>& setAside);
// "closed without saving your changes to <name>. Recover them?" and its changed-file form.
QString OfferText(const RecoveryStore::LeftCopy& copy);
// The copy's project file was changed since the changes began.
bool ChangedSince(const RecoveryStore::LeftCopy& copy);

} // namespace RecoveryOffer
