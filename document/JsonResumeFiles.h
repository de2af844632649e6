// The window's JSON Resume files: choosing one and reading it in, telling what it left out, and
// writing the CV as one.
#pragma once

#include "document/JsonResume.h"

#include <QString>
#include <optional>

namespace JsonResumeFiles {
// The file dialogs' filter.
QString Filter();
// Asks for a JSON Resume and reads it; nothing when none was chosen or it could not be read
// (the user was told why).
std::optional<JsonResume::ImportedCv> AskAndRead();
// Tells the user what the import left out, when it left anything out.
void TellLeftOut(const JsonResume::ImportedCv& cv);
// Writes the CV to sPath as JSON Resume; tells the user and raises a Failure when it was not
// written.
void Write(const QString& sPath, const XmlDocument& cv);
} // namespace JsonResumeFiles
