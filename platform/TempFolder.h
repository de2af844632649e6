// The user's temporary folder: a private folder of this user that no one else can read or plant.
#pragma once

#include <QString>

// $XDG_RUNTIME_DIR when it is set and is this user's folder; otherwise "quillocv-<uid>" in the
// system's temporary folder, created with mode 0700. A folder of that name that is a symbolic
// link, not a folder, or owned by someone else is not used: a fresh private folder
// ("quillocv-<uid>-XXXXXX") takes its place. Returns the path without a trailing separator, or
// "" (with the reason) when no private folder could be had.
QString GetUserTempFolder(QString* pReason = nullptr);
