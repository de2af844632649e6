// The fixed words of the pages and the plain text (headings, labels) in the eight CV languages.
#pragma once

#include "platform/XmlDocument.h"

#include <QString>

// The sheets take each fixed word as a top-level string parameter whose default is the English
// word, so a sheet run without them (or an English CV) reads as it always has:
//   word-objective, word-skills, word-education, word-experience, word-interests,
//   word-referees, word-references                      the section headings
//   word-professional-experience, word-educational-qualifications, word-personal-interests
//                                                       the longer headings of some styles
//   word-cv-of ("Curriculum Vitae of"), word-personal + word-details ("Personal" / "Details"),
//   word-skills-and + word-abilities ("Skills" & / "Abilities")
//   word-dob, word-work, word-home, word-mobile, word-email, word-phone, word-home-phone,
//   word-work-phone, word-homephone, word-workphone     the labels, each with its colon
//   word-colon                                          what follows a heading in capitals
// A new sheet declares the ones it uses as <xsl:param name="word-..." select="'English'"/>.

// The words of the language coded sCode (English's for a code out of the list), keyed by
// parameter name.
XslParams CvWords(const QString& sCode);
// One word of that language by its parameter name ("word-education"); "" for an unknown name.
QString CvWord(const QString& sCode, const char* sKey);
