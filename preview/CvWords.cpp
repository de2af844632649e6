// The fixed words of the pages and the plain text (headings, labels) in the eight CV languages.
#include "preview/CvWords.h"

#include "document/CvLanguage.h"

#include <cstring>

namespace {
// One word in the languages of the list, in the list's order (en de fr es it nl pt pl). French
// sets a no-break space before a colon.
struct Word {
    const char* sKey;
    const char* sText[kCvLanguageCount]; // UTF-8
};

// clang-format off
const Word kWords[] = {
    {"word-objective", {"Objective", "Berufsziel", "Objectif", "Objetivo", "Obiettivo",
                        "Doelstelling", "Objetivo", "Cel zawodowy"}},
    {"word-skills", {"Skills", "Kenntnisse", "Compétences", "Habilidades", "Competenze",
                     "Vaardigheden", "Competências", "Umiejętności"}},
    {"word-education", {"Education", "Ausbildung", "Formation", "Formación", "Istruzione",
                        "Opleiding", "Formação", "Wykształcenie"}},
    {"word-experience", {"Experience", "Berufserfahrung", "Expérience", "Experiencia",
                         "Esperienza", "Werkervaring", "Experiência", "Doświadczenie"}},
    {"word-interests", {"Interests", "Interessen", "Centres d'intérêt", "Intereses", "Interessi",
                        "Interesses", "Interesses", "Zainteresowania"}},
    {"word-referees", {"Referees", "Referenzen", "Références", "Referencias", "Referenze",
                       "Referenties", "Referências", "Referencje"}},
    {"word-references", {"References", "Empfehlungen", "Recommandations", "Recomendaciones",
                         "Raccomandazioni", "Aanbevelingen", "Recomendações", "Rekomendacje"}},
    {"word-professional-experience",
     {"Professional Experience", "Berufserfahrung", "Expérience professionnelle",
      "Experiencia profesional", "Esperienza professionale", "Werkervaring",
      "Experiência profissional", "Doświadczenie zawodowe"}},
    {"word-educational-qualifications",
     {"Educational Qualifications", "Ausbildung und Abschlüsse", "Diplômes et formation",
      "Formación académica", "Istruzione e formazione", "Opleidingen en diploma's",
      "Habilitações académicas", "Wykształcenie i kwalifikacje"}},
    {"word-personal-interests",
     {"Personal Interests", "Persönliche Interessen", "Centres d'intérêt",
      "Intereses personales", "Interessi personali", "Hobby's en interesses",
      "Interesses pessoais", "Zainteresowania"}},
    {"word-cv-of", {"Curriculum Vitae of", "Lebenslauf von", "Curriculum vitae de",
                    "Currículum vítae de", "Curriculum vitae di", "Curriculum vitae van",
                    "Curriculum vitae de", "Curriculum vitae"}},
    {"word-personal", {"Personal", "Persönliche", "Informations", "Datos", "Dati",
                       "Persoonlijke", "Dados", "Dane"}},
    {"word-details", {"Details", "Angaben", "personnelles", "personales", "personali",
                      "gegevens", "pessoais", "osobowe"}},
    {"word-skills-and", {"Skills", "Kenntnisse", "Compétences", "Habilidades", "Competenze",
                         "Vaardigheden", "Competências", "Umiejętności"}},
    {"word-abilities", {"Abilities", "Fähigkeiten", "Aptitudes", "Aptitudes", "Capacità",
                        "Competenties", "Aptidões", "Kompetencje"}},
    {"word-dob", {"DOB:", "Geburtsdatum:", "Date de naissance\u00a0:", "Fecha de nacimiento:",
                  "Data di nascita:", "Geboortedatum:", "Data de nascimento:",
                  "Data urodzenia:"}},
    {"word-work", {"Work:", "Geschäftlich:", "Bureau\u00a0:", "Trabajo:", "Ufficio:", "Werk:",
                   "Trabalho:", "Służbowy:"}},
    {"word-home", {"Home:", "Privat:", "Domicile\u00a0:", "Particular:", "Casa:", "Privé:",
                   "Casa:", "Domowy:"}},
    {"word-mobile", {"Mobile:", "Mobil:", "Portable\u00a0:", "Móvil:", "Cellulare:", "Mobiel:",
                     "Telemóvel:", "Komórka:"}},
    {"word-email", {"Email:", "E-Mail:", "E-mail\u00a0:", "Correo electrónico:", "E-mail:",
                    "E-mail:", "E-mail:", "E-mail:"}},
    {"word-phone", {"Phone:", "Telefon:", "Téléphone\u00a0:", "Teléfono:", "Telefono:",
                    "Telefoon:", "Telefone:", "Telefon:"}},
    {"word-home-phone", {"Home Phone:", "Telefon privat:", "Tél. domicile\u00a0:",
                         "Teléfono particular:", "Telefono di casa:", "Telefoon privé:",
                         "Telefone de casa:", "Telefon domowy:"}},
    {"word-work-phone", {"Work Phone:", "Telefon geschäftlich:", "Tél. bureau\u00a0:",
                         "Teléfono del trabajo:", "Telefono ufficio:", "Telefoon werk:",
                         "Telefone do trabalho:", "Telefon służbowy:"}},
    {"word-homephone", {"Homephone:", "Telefon privat:", "Tél. domicile\u00a0:",
                        "Teléfono particular:", "Telefono di casa:", "Telefoon privé:",
                        "Telefone de casa:", "Telefon domowy:"}},
    {"word-workphone", {"Workphone:", "Telefon geschäftlich:", "Tél. bureau\u00a0:",
                        "Teléfono del trabajo:", "Telefono ufficio:", "Telefoon werk:",
                        "Telefone do trabalho:", "Telefon służbowy:"}},
    {"word-colon", {":", ":", "\u00a0:", ":", ":", ":", ":", ":"}},
};
// clang-format on

int Position(const QString& sCode) {
    const int nPos = CvLanguagePosition(sCode);
    return nPos < 0 ? 0 : nPos;
}
} // namespace

XslParams CvWords(const QString& sCode) {
    const int nPos = Position(sCode);
    XslParams words;
    for (const Word& word : kWords)
        words[QLatin1String(word.sKey)] = QString::fromUtf8(word.sText[nPos]);
    return words;
}

QString CvWord(const QString& sCode, const char* sKey) {
    const int nPos = Position(sCode);
    for (const Word& word : kWords)
        if (std::strcmp(word.sKey, sKey) == 0)
            return QString::fromUtf8(word.sText[nPos]);
    return QString();
}
