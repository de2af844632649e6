// The user's temporary folder: a private folder of this user that no one else can read or plant.
#pragma once

#include <QString>

// $XDG_RUNTIME_DIR when it is set and is this user's folder; otherwise "quillocv-<uid>" in the
// system's temporary folder, created with mode 0700. A folder of that name that is a symbolic
// link, not a folder, owned by someone else or writable by others is not used: a fresh private
// folder ("quillocv-<uid>-XXXXXX") takes its place, and *pbMadeForRun tells the caller to remove
// it when the run ends. Returns the path without a trailing separator, or "" (with the reason)
// when no private folder could be had.
QString GetUserTempFolder(QString* pReason = nullptr, bool* pbMadeForRun = nullptr);

// Makes sFolder (inside the private folder) a real folder of this user with no files of an
// earlier run: a link or file in its place is removed (never followed), and of its entries only
// this user's regular files are deleted. False with the reason when that failed.
bool PreparePreviewFolder(const QString& sFolder, QString* pReason = nullptr);

// A window's own preview folder inside sTempPath: "cv-<pid>-<n>", n counting the windows of this
// process, made ready as PreparePreviewFolder does. "" with the reason when that failed.
QString MakeWindowPreviewFolder(const QString& sTempPath, QString* pReason = nullptr);

// Removes the preview folders ("cv-<pid>-<n>") in sTempPath that processes which are gone left
// behind. Folders of a live process (this one among them) stay; a link in place of a folder is
// removed, never followed. Returns how many went.
int RemoveDeadPreviewFolders(const QString& sTempPath);

// Removes one preview folder and what it holds without following links.
bool RemovePreviewFolder(const QString& sFolder);
