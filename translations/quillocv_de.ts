<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CCVDOM</name>
    <message>
        <source>Unable to write data to project file, which is possibly corrupted. You may need to create a new project.</source>
        <translation>Die Daten können nicht in die Projektdatei geschrieben werden; sie ist möglicherweise beschädigt. Eventuell müssen Sie ein neues Projekt anlegen.</translation>
    </message>
    <message>
        <source>The program is unable to save to this file; please use another file name or location.</source>
        <translation>Das Programm kann nicht in diese Datei speichern. Bitte wählen Sie einen anderen Dateinamen oder Speicherort.</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to save %1: %2.</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Unable to load XML from file</source>
        <translation>Das XML der Datei kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>CPreviewPrinter</name>
    <message>
        <source>The margins leave less than %1 inch of the page to print on</source>
        <translation>Die Ränder lassen weniger als %1 Zoll der Seite zum Drucken frei</translation>
    </message>
    <message>
        <source>The preview is gone</source>
        <translation>Die Vorschau ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>The page could not be printed</source>
        <translation>Die Seite konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <source>The page cannot be kept for printing in %1</source>
        <translation>Die Seite kann für den Druck nicht in %1 abgelegt werden</translation>
    </message>
    <message>
        <source>pdftoppm could not draw the pages (%1)</source>
        <translation>pdftoppm konnte die Seiten nicht zeichnen (%1)</translation>
    </message>
    <message>
        <source>No page was drawn for printing</source>
        <translation>Für den Druck wurde keine Seite gezeichnet</translation>
    </message>
    <message>
        <source>The pages could not be sent to the printer</source>
        <translation>Die Seiten konnten nicht an den Drucker gesendet werden</translation>
    </message>
    <message>
        <source>The page could not be made into a PDF</source>
        <translation>Aus der Seite konnte kein PDF erstellt werden</translation>
    </message>
</context>
<context>
    <name>CRegistry</name>
    <message>
        <source>Key for &quot;%1&quot; is not currently open.</source>
        <translation>Der Schlüssel für „%1“ ist derzeit nicht geöffnet.</translation>
    </message>
    <message>
        <source>Unable to write to %1 registry value</source>
        <translation>Der Registrierungswert %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; registry value</source>
        <translation>Der Registrierungswert „%1“ kann nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>CVSections</name>
    <message>
        <source>first</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>second</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>third</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>6.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Address Line 1:</source>
        <translation>Adresszeile 1:</translation>
    </message>
    <message>
        <source>Address Line 2:</source>
        <translation>Adresszeile 2:</translation>
    </message>
    <message>
        <source>Address Line 3:</source>
        <translation>Adresszeile 3:</translation>
    </message>
    <message>
        <source>Address Line 4:</source>
        <translation>Adresszeile 4:</translation>
    </message>
    <message>
        <source>Home Phone No:</source>
        <translation>Telefon privat:</translation>
    </message>
    <message>
        <source>Work Phone No:</source>
        <translation>Telefon dienstlich:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Mobil:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Name, DOB, Address</source>
        <translation>Name, Geburtsdatum, Adresse</translation>
    </message>
    <message>
        <source>Contact Details</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>Career Objective:</source>
        <translation>Berufliches Ziel:</translation>
    </message>
    <message>
        <source>Objective</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Reference message - eg. Written references are available on request.</source>
        <translation>Hinweis zu Referenzen – z. B. Schriftliche Referenzen sind auf Anfrage erhältlich.</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referenzhinweis</translation>
    </message>
    <message>
        <source>Qualification gained:</source>
        <translation>Erworbener Abschluss:</translation>
    </message>
    <message>
        <source>University or Educational Institution:</source>
        <translation>Hochschule oder Bildungseinrichtung:</translation>
    </message>
    <message>
        <source>Dates Attended - eg. 1996 -1999:</source>
        <translation>Zeitraum – z. B. 1996 - 1999:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Anmerkungen:</translation>
    </message>
    <message>
        <source>&apos;Education&apos; set</source>
        <translation>„Ausbildung“-Eintrag</translation>
    </message>
    <message>
        <source>Add an &apos;Education&apos; set</source>
        <translation>Einen „Ausbildung“-Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Ausbildung</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Employer&apos;s Name:</source>
        <translation>Name des Arbeitgebers:</translation>
    </message>
    <message>
        <source>Dates Employed: - eg. 1996 - 1999</source>
        <translation>Beschäftigungszeitraum: – z. B. 1996 - 1999</translation>
    </message>
    <message>
        <source>Duties &amp;&amp; Responsibilities:</source>
        <translation>Aufgaben &amp;&amp; Verantwortung:</translation>
    </message>
    <message>
        <source>&apos;Employment&apos; set</source>
        <translation>„Berufserfahrung“-Eintrag</translation>
    </message>
    <message>
        <source>Employment</source>
        <translation>Berufserfahrung</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Fähigkeit:</translation>
    </message>
    <message>
        <source>&apos;Skill&apos;</source>
        <translation>„Fähigkeit“</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fähigkeiten</translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation>Interesse:</translation>
    </message>
    <message>
        <source>&apos;Interest&apos;</source>
        <translation>„Interesse“</translation>
    </message>
    <message>
        <source>Interests</source>
        <translation>Interessen</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organisation:</translation>
    </message>
    <message>
        <source>Phone/Fax:</source>
        <translation>Telefon/Fax:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>&apos;Reference&apos; set</source>
        <translation>„Referenz“-Eintrag</translation>
    </message>
    <message>
        <source>Referees</source>
        <translation>Referenzen</translation>
    </message>
    <message>
        <source>View %1 %2</source>
        <translation>%1 %2 ansehen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Remove last %1</source>
        <translation>Letzten Eintrag entfernen (%1)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set); --export converts without a window</source>
        <translation>keine Anzeige, auf der das Fenster erscheinen kann (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); --export wandelt ohne Fenster um</translation>
    </message>
    <message>
        <source>quillocv: %1
Try &apos;quillocv --help&apos; for more information.
</source>
        <translation>quillocv: %1
„quillocv --help“ zeigt weitere Informationen.
</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>the project cannot be written</source>
        <translation>das Projekt kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Another PDF is being made</source>
        <translation>Es wird bereits ein anderes PDF erstellt</translation>
    </message>
    <message>
        <source>the CV read from it is no XML</source>
        <translation>der daraus gelesene Lebenslauf ist kein XML</translation>
    </message>
    <message>
        <source>not imported: </source>
        <translation>nicht importiert: </translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>not a CV project: </source>
        <translation>kein Lebenslauf-Projekt: </translation>
    </message>
    <message>
        <source>not a CV project: its top element is not cv</source>
        <translation>kein Lebenslauf-Projekt: sein oberstes Element ist nicht cv</translation>
    </message>
    <message>
        <source>LibreOffice Writer is not installed</source>
        <translation>LibreOffice Writer ist nicht installiert</translation>
    </message>
    <message>
        <source>no temporary folder for Writer&apos;s page</source>
        <translation>kein temporärer Ordner für die Seite für Writer</translation>
    </message>
    <message>
        <source>Writer could not store it</source>
        <translation>Writer konnte sie nicht speichern</translation>
    </message>
    <message>
        <source>standard input cannot be read</source>
        <translation>die Standardeingabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>standard input cannot be kept: </source>
        <translation>die Standardeingabe kann nicht abgelegt werden: </translation>
    </message>
    <message>
        <source>the output cannot be read back: </source>
        <translation>die Ausgabe kann nicht zurückgelesen werden: </translation>
    </message>
    <message>
        <source>standard output cannot be written</source>
        <translation>die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no temporary folder for standard input and output</source>
        <translation>kein temporärer Ordner für Standardeingabe und -ausgabe</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made</source>
        <translation>der Ausgabeordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 existiert bereits; --force ersetzt die Datei</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source> (- reads standard input)</source>
        <translation> (- liest die Standardeingabe)</translation>
    </message>
    <message>
        <source>the output %1 would replace the input</source>
        <translation>die Ausgabe %1 würde die Eingabe ersetzen</translation>
    </message>
    <message>
        <source>the output %1 was already written from another input</source>
        <translation>die Ausgabe %1 wurde bereits aus einer anderen Eingabe geschrieben</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>the margins leave less than %1 inch of the page to print on; choose smaller margins with --margins</source>
        <translation>die Ränder lassen weniger als %1 Zoll der Seite zum Drucken frei; wählen Sie mit --margins kleinere Ränder</translation>
    </message>
    <message>
        <source>quillocv: %1: note: %2</source>
        <translation>quillocv: %1: Hinweis: %2</translation>
    </message>
    <message>
        <source>quillocv: %1 -&gt; %2 (%3 s)</source>
        <translation>quillocv: %1 -&gt; %2 (%3 s)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>--import and --export may be given only once</source>
        <translation>--import und --export dürfen nur einmal angegeben werden</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; the formats are html, txt, pdf, doc, docx, odt and json</source>
        <translation>unbekanntes Format „%1“; die Formate sind html, txt, pdf, doc, docx, odt und json</translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;; the styles are %2</source>
        <translation>unbekannter Stil „%1“; die Stile sind %2</translation>
    </message>
    <message>
        <source>unknown font &quot;%1&quot;; the fonts are %2</source>
        <translation>unbekannte Schrift „%1“; die Schriften sind %2</translation>
    </message>
    <message>
        <source>unknown accent colour &quot;%1&quot;; the accent colours are %2</source>
        <translation>unbekannte Akzentfarbe „%1“; die Akzentfarben sind %2</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are %2</source>
        <translation>unbekannte Sprache „%1“; die Sprachen sind %2</translation>
    </message>
    <message>
        <source>--margins needs a number of inches, 0 or more, not &quot;%1&quot;</source>
        <translation>--margins braucht eine Zahl in Zoll, 0 oder mehr, nicht „%1“</translation>
    </message>
    <message>
        <source>unknown input format &quot;%1&quot;; --from takes cvp or json</source>
        <translation>unbekanntes Eingabeformat „%1“; --from nimmt cvp oder json</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; the papers are a4 and letter</source>
        <translation>unbekanntes Papier „%1“; die Papiere sind a4 und letter</translation>
    </message>
    <message>
        <source>-o may be given only once</source>
        <translation>-o darf nur einmal angegeben werden</translation>
    </message>
    <message>
        <source>-o needs a path</source>
        <translation>-o braucht einen Pfad</translation>
    </message>
    <message>
        <source>--export FORMAT or --import is needed</source>
        <translation>--export FORMAT oder --import wird gebraucht</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>keine Eingabedatei</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>die Standardeingabe (-) kann nur einmal gelesen werden</translation>
    </message>
    <message>
        <source>-o - (standard output) takes one input only</source>
        <translation>-o - (Standardausgabe) nimmt nur eine Eingabe</translation>
    </message>
    <message>
        <source>standard input (-) needs -o PATH, or -o - for standard output</source>
        <translation>die Standardeingabe (-) braucht -o PFAD oder -o - für die Standardausgabe</translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together</source>
        <translation>--quiet und --verbose passen nicht zusammen</translation>
    </message>
    <message>
        <source>--import reads JSON Resume: --from cvp does not go with it</source>
        <translation>--import liest JSON Resume: --from cvp passt nicht dazu</translation>
    </message>
    <message>
        <source>Usage: quillocv [FILE...]
       quillocv --export FORMAT [--style NAME] [--font NAME] [-o PATH] [--force] FILE...
                [--accent NAME] [--margins INCHES] [--no-backgrounds] [--paper a4|letter]
                [--from cvp|json] [--language CODE] [--quiet | --verbose]
       quillocv --import [-o PATH] [--force] [--language CODE] [--quiet | --verbose]
                FILE.json...

Without options, opens the first CV project FILE in the window and each further
one in a window of its own.

  --export FORMAT  converts each FILE (a CV project, or a JSON Resume when it ends
                   in .json) without a window. FORMAT is one of html, txt, pdf,
                   doc, docx, odt, json.
  --import         makes a CV project (.cvp) of each JSON Resume FILE.
  --style NAME     the style: %1 (default: the project&apos;s own, else Simple).
  --font NAME      the font: %2 (default: the project&apos;s own, else the style&apos;s).
  --accent NAME    the accent colour of Modern: %3 (default: the
                   project&apos;s own, else blue).
  --language CODE  the CV&apos;s language, for its headings: %4 (default:
                   the project&apos;s own).
  -o PATH          a file for one input, a folder for several (default: beside
                   each input, with the format&apos;s ending).
  --force          replaces existing files; without it an existing file is an
                   error and is left as it is.
  --margins INCHES the PDF&apos;s margins (default: the window&apos;s page set-up, 1).
  --no-backgrounds leaves the PDF&apos;s background colours and pictures out
                   (default: printed, as the window prints them).
  --paper NAME     the PDF&apos;s paper: a4 or letter (default: the paper the
                   window&apos;s page set-up uses, the printer&apos;s own).
  -                as a FILE: reads standard input (needs -o).
  --from FORMAT    the format of standard input: cvp or json (default: cvp,
                   json for --import).
  -o -             writes standard output (one input only).
  --quiet          tells failures only.
  --verbose        tells each file converted, with its time.
  -h, --help       shows this text.
  -v, --version    shows the version.

Exit status: 0 when every file was converted, 1 when any failed (one line on
standard error for each), 2 for a usage error.
</source>
        <translation>Aufruf: quillocv [DATEI...]
       quillocv --export FORMAT [--style NAME] [--font NAME] [-o PFAD] [--force] DATEI...
                [--accent NAME] [--margins ZOLL] [--no-backgrounds] [--paper a4|letter]
                [--from cvp|json] [--language CODE] [--quiet | --verbose]
       quillocv --import [-o PFAD] [--force] [--language CODE] [--quiet | --verbose]
                DATEI.json...

Ohne Optionen öffnet das Programm das erste Lebenslauf-Projekt DATEI im Fenster
und jedes weitere in einem eigenen Fenster.

  --export FORMAT  wandelt jede DATEI (ein Lebenslauf-Projekt oder, wenn sie auf
                   .json endet, ein JSON Resume) ohne Fenster um. FORMAT ist html,
                   txt, pdf, doc, docx, odt oder json.
  --import         macht aus jeder JSON-Resume-DATEI ein Lebenslauf-Projekt (.cvp).
  --style NAME     der Stil: %1 (Vorgabe: der des Projekts, sonst Simple).
  --font NAME      die Schrift: %2 (Vorgabe: die des Projekts, sonst die des
                   Stils).
  --accent NAME    die Akzentfarbe von Modern: %3 (Vorgabe: die des
                   Projekts, sonst blue).
  --language CODE  die Sprache des Lebenslaufs, für seine Überschriften: %4
                   (Vorgabe: die des Projekts).
  -o PFAD          eine Datei für eine Eingabe, ein Ordner für mehrere (Vorgabe:
                   neben jeder Eingabe, mit der Endung des Formats).
  --force          ersetzt vorhandene Dateien; ohne diese Option ist eine
                   vorhandene Datei ein Fehler und bleibt, wie sie ist.
  --margins ZOLL   die Ränder des PDFs (Vorgabe: die Seiteneinrichtung des
                   Fensters, 1).
  --no-backgrounds lässt die Hintergrundfarben und -bilder des PDFs weg
                   (Vorgabe: gedruckt, wie das Fenster sie druckt).
  --paper NAME     das Papier des PDFs: a4 oder letter (Vorgabe: das Papier der
                   Seiteneinrichtung des Fensters, das des Druckers).
  -                als DATEI: liest die Standardeingabe (braucht -o).
  --from FORMAT    das Format der Standardeingabe: cvp oder json (Vorgabe: cvp,
                   json bei --import).
  -o -             schreibt in die Standardausgabe (nur eine Eingabe).
  --quiet          meldet nur Fehlschläge.
  --verbose        meldet jede umgewandelte Datei mit ihrer Dauer.
  -h, --help       zeigt diesen Text.
  -v, --version    zeigt die Version.

Rückgabewert: 0, wenn jede Datei umgewandelt wurde, 1, wenn eine fehlschlug (je
eine Zeile auf der Standardfehlerausgabe), 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>quillocv: %1
Try &apos;quillocv --help&apos; for more information.
</source>
        <translation>quillocv: %1
„quillocv --help“ zeigt weitere Informationen.
</translation>
    </message>
    <message>
        <source>the input cannot be kept: </source>
        <translation>die Eingabe kann nicht abgelegt werden: </translation>
    </message>
    <message>
        <source>no temporary folder for the file</source>
        <translation>kein temporärer Ordner für die Datei</translation>
    </message>
</context>
<context>
    <name>CvHistory</name>
    <message>
        <source>Typing</source>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>%1 Set</source>
        <translation>%1-Eintrag</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>Web page, complete (*.htm,*.html)|*.html|All Files (*.*)|*.*</source>
        <translation>Webseite, vollständig (*.htm,*.html)|*.html|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Text file (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>PDF-Dokument (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export as PDF file</source>
        <translation>Als PDF-Datei exportieren</translation>
    </message>
    <message>
        <source>Open file in your PDF viewer after saving?</source>
        <translation>Datei nach dem Speichern in Ihrem PDF-Betrachter öffnen?</translation>
    </message>
    <message>
        <source>Unable to export as Web page.</source>
        <translation>Exportieren als Webseite nicht möglich.</translation>
    </message>
    <message>
        <source>Unable to open your text editor</source>
        <translation>Ihr Texteditor kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to save %1.</source>
        <translation>%1 kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Unable to export as PDF file.</source>
        <translation>Exportieren als PDF-Datei nicht möglich.</translation>
    </message>
    <message>
        <source>No PDF viewer could be started on %1</source>
        <translation>Für %1 konnte kein PDF-Betrachter gestartet werden</translation>
    </message>
    <message>
        <source>Unable to print.</source>
        <translation>Drucken nicht möglich.</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>Error creating file extension key. Please check you are not a Restricted User.</source>
        <translation>Fehler beim Anlegen des Schlüssels für die Dateiendung. Bitte prüfen Sie, dass Sie kein eingeschränkter Benutzer sind.</translation>
    </message>
    <message>
        <source>Error setting file extension. Please check you are not a Restricted User.</source>
        <translation>Fehler beim Setzen der Dateiendung. Bitte prüfen Sie, dass Sie kein eingeschränkter Benutzer sind.</translation>
    </message>
    <message>
        <source>Error creating file description key. Please check you are not a Restricted User.</source>
        <translation>Fehler beim Anlegen des Schlüssels für die Dateibeschreibung. Bitte prüfen Sie, dass Sie kein eingeschränkter Benutzer sind.</translation>
    </message>
    <message>
        <source>Error setting file description. Please check you are not a Restricted User.</source>
        <translation>Fehler beim Setzen der Dateibeschreibung. Bitte prüfen Sie, dass Sie kein eingeschränkter Benutzer sind.</translation>
    </message>
    <message>
        <source>Error creating icon key. Please check you are not a Restricted User.</source>
        <translation>Fehler beim Anlegen des Schlüssels für das Symbol. Bitte prüfen Sie, dass Sie kein eingeschränkter Benutzer sind.</translation>
    </message>
    <message>
        <source>Error setting icon path. Please check you are not a Restricted User.</source>
        <translation>Fehler beim Setzen des Symbolpfads. Bitte prüfen Sie, dass Sie kein eingeschränkter Benutzer sind.</translation>
    </message>
    <message>
        <source>Error creating shell key. Please check you are not a Restricted User.</source>
        <translation>Fehler beim Anlegen des Shell-Schlüssels. Bitte prüfen Sie, dass Sie kein eingeschränkter Benutzer sind.</translation>
    </message>
    <message>
        <source>Error creating open key. Please check you are not a Restricted User.</source>
        <translation>Fehler beim Anlegen des Schlüssels zum Öffnen. Bitte prüfen Sie, dass Sie kein eingeschränkter Benutzer sind.</translation>
    </message>
    <message>
        <source>Error creating command key. Please check you are not a Restricted User.</source>
        <translation>Fehler beim Anlegen des Befehlsschlüssels. Bitte prüfen Sie, dass Sie kein eingeschränkter Benutzer sind.</translation>
    </message>
    <message>
        <source>Error setting command key. Please check you are not a Restricted User.</source>
        <translation>Fehler beim Setzen des Befehlsschlüssels. Bitte prüfen Sie, dass Sie kein eingeschränkter Benutzer sind.</translation>
    </message>
</context>
<context>
    <name>HtmlHelp</name>
    <message>
        <source>Cannot open the help file &quot;%1&quot;.</source>
        <translation>Die Hilfedatei „%1“ kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>JsonResume</name>
    <message>
        <source>the personal details</source>
        <translation>die persönlichen Angaben</translation>
    </message>
    <message>
        <source>the jobs</source>
        <translation>die Stellen</translation>
    </message>
    <message>
        <source>the volunteer work</source>
        <translation>die ehrenamtliche Tätigkeit</translation>
    </message>
    <message>
        <source>the education</source>
        <translation>die Ausbildung</translation>
    </message>
    <message>
        <source>the awards</source>
        <translation>die Auszeichnungen</translation>
    </message>
    <message>
        <source>the certificates</source>
        <translation>die Zertifikate</translation>
    </message>
    <message>
        <source>the publications</source>
        <translation>die Veröffentlichungen</translation>
    </message>
    <message>
        <source>the skills</source>
        <translation>die Fähigkeiten</translation>
    </message>
    <message>
        <source>the languages</source>
        <translation>die Sprachen</translation>
    </message>
    <message>
        <source>the interests</source>
        <translation>die Interessen</translation>
    </message>
    <message>
        <source>the referees</source>
        <translation>die Referenzen</translation>
    </message>
    <message>
        <source>the projects</source>
        <translation>die Projekte</translation>
    </message>
    <message>
        <source>the references message</source>
        <translation>der Referenzhinweis</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot;</source>
        <translation>der Teil „%1“</translation>
    </message>
    <message>
        <source>job</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>volunteer role</source>
        <translation>Ehrenamt</translation>
    </message>
    <message>
        <source>education entry</source>
        <translation>Ausbildungseintrag</translation>
    </message>
    <message>
        <source>award</source>
        <translation>Auszeichnung</translation>
    </message>
    <message>
        <source>certificate</source>
        <translation>Zertifikat</translation>
    </message>
    <message>
        <source>publication</source>
        <translation>Veröffentlichung</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>Fähigkeit</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>Interesse</translation>
    </message>
    <message>
        <source>referee</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>item %1 of %2</source>
        <translation>Eintrag %1 von %2</translation>
    </message>
    <message>
        <source>web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>highlights</source>
        <translation>Höhepunkte</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>start date</source>
        <translation>Anfangsdatum</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>kind of study</source>
        <translation>Art des Studiums</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>courses</source>
        <translation>Kurse</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>work phone number</source>
        <translation>dienstliche Telefonnummer</translation>
    </message>
    <message>
        <source>mobile number</source>
        <translation>Mobilnummer</translation>
    </message>
    <message>
        <source>e-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>city</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>postal code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>country code</source>
        <translation>Ländercode</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>references message</source>
        <translation>Referenzhinweis</translation>
    </message>
    <message>
        <source>It is not JSON: %1 at character %2.</source>
        <translation>Es ist kein JSON: %1 bei Zeichen %2.</translation>
    </message>
    <message>
        <source>It is not a JSON Resume: its top level is not an object.</source>
        <translation>Es ist kein JSON Resume: die oberste Ebene ist kein Objekt.</translation>
    </message>
    <message>
        <source>It is not a JSON Resume: it has none of its sections.</source>
        <translation>Es ist kein JSON Resume: keiner seiner Abschnitte ist vorhanden.</translation>
    </message>
    <message>
        <source>It is not a JSON Resume: &quot;%1&quot; is not %2.</source>
        <translation>Es ist kein JSON Resume: „%1“ ist nicht %2.</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>a list of objects</source>
        <translation>eine Liste von Objekten</translation>
    </message>
    <message>
        <source>The empty CV cannot be read.</source>
        <translation>Der leere Lebenslauf kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1: the file does not exist.</source>
        <translation>%1: die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a JSON Resume (%2 bytes; at most %3).</source>
        <translation>%1: die Datei ist für ein JSON Resume zu groß (%2 Byte; höchstens %3).</translation>
    </message>
    <message>
        <source>%1: the file is too large for a JSON Resume.</source>
        <translation>%1: die Datei ist für ein JSON Resume zu groß.</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>These parts of the JSON Resume have no place in the CV and were not imported:</source>
        <translation>Diese Teile des JSON Resume haben im Lebenslauf keinen Platz und wurden nicht importiert:</translation>
    </message>
</context>
<context>
    <name>PageFitting</name>
    <message>
        <source>The PDF could not be started</source>
        <translation>Das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>The page could not be made</source>
        <translation>Die Seite konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The PDF could not be made</source>
        <translation>Das PDF konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>The margins leave less than 1 inch of the page to print on; please choose smaller margins.</source>
        <translation>Die Ränder lassen weniger als 1 Zoll der Seite zum Drucken frei. Bitte wählen Sie kleinere Ränder.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>The page could not be loaded</source>
        <translation>Die Seite konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>The page could not be written for the PDF: %1</source>
        <translation>Die Seite konnte für das PDF nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The page could not be made into a PDF</source>
        <translation>Aus der Seite konnte kein PDF erstellt werden</translation>
    </message>
    <message>
        <source>Another PDF is being made</source>
        <translation>Es wird bereits ein anderes PDF erstellt</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>The last page holds no text</source>
        <translation>Die letzte Seite enthält keinen Text</translation>
    </message>
    <message>
        <source>The last page holds only 1 line</source>
        <translation>Die letzte Seite enthält nur 1 Zeile</translation>
    </message>
    <message>
        <source>The last page holds only %1 lines</source>
        <translation>Die letzte Seite enthält nur %1 Zeilen</translation>
    </message>
    <message>
        <source>Print Preview - Quillo CV - Resume</source>
        <translation>Druckvorschau - Quillo CV - Resume</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>Als PDF &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom:</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>The pages could not be made.</source>
        <translation>Die Seiten konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>CV Project (*.cvp)|*.cvp|All Files (*.*)|*.*</source>
        <translation>Lebenslauf-Projekt (*.cvp)|*.cvp|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened. Replace it with your version?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Durch Ihre Fassung ersetzen?</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Unsaved project</source>
        <translation>Nicht gespeichertes Projekt</translation>
    </message>
    <message>
        <source> (changed since)</source>
        <translation> (seitdem geändert)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Quillo CV - Resume closed without saving your changes to these projects:

%1

Recover them?</source>
        <translation>Quillo CV - Resume wurde beendet, ohne Ihre Änderungen an diesen Projekten zu speichern:

%1

Sollen sie wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>Recover all</source>
        <translation>Alle wiederherstellen</translation>
    </message>
    <message>
        <source>Discard all</source>
        <translation>Alle verwerfen</translation>
    </message>
    <message>
        <source>One by one</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Quillo CV - Resume closed without saving your changes to %1. </source>
        <translation>Quillo CV - Resume wurde beendet, ohne Ihre Änderungen an %1 zu speichern. </translation>
    </message>
    <message>
        <source>%1 has been changed since. Recover your changes anyway?</source>
        <translation>%1 wurde seitdem geändert. Ihre Änderungen trotzdem wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover them?</source>
        <translation>Sollen sie wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>The recovery copy of %1 cannot be read; it has been kept as %2.</source>
        <translation>Die Wiederherstellungskopie von %1 kann nicht gelesen werden; sie wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 more recovery copies cannot be read; they have been kept in %2.</source>
        <translation>%1 weitere Wiederherstellungskopien können nicht gelesen werden; sie wurden in %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>sie kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation>ihre Sperrdatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Your page set-up and file type settings cannot be saved to %1: %2. Changes to them are kept only until the program ends.</source>
        <translation>Ihre Seiteneinrichtung und Dateityp-Einstellungen können nicht in %1 gespeichert werden: %2. Änderungen daran gelten nur bis zum Beenden des Programms.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a regular file</source>
        <translation>es ist ein Verweis auf %1, nicht auf eine reguläre Datei</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es ist %1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>es ist ein Verweis, der ins Leere führt</translation>
    </message>
    <message>
        <source>it is a link to another user&apos;s file</source>
        <translation>es ist ein Verweis auf die Datei eines anderen Benutzers</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it cannot be written</source>
        <translation>sie kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the settings are locked</source>
        <translation>die Einstellungen sind gesperrt</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the settings could not be written whole</source>
        <translation>die Einstellungen konnten nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>Your settings cannot be saved to %1: %2. Changes to them are kept only until the program ends.</source>
        <translation>Ihre Einstellungen können nicht in %1 gespeichert werden: %2. Änderungen daran gelten nur bis zum Beenden des Programms.</translation>
    </message>
</context>
<context>
    <name>SpellUnderline</name>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Alle ignorieren</translation>
    </message>
    <message>
        <source>Unable to add %1 to the dictionary: %2.</source>
        <translation>%1 kann nicht zum Wörterbuch hinzugefügt werden: %2.</translation>
    </message>
</context>
<context>
    <name>WebEngine</name>
    <message>
        <source>The web engine plugin (%1) cannot be loaded.</source>
        <translation>Das Web-Engine-Plugin (%1) kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>The web engine plugin (%1) is not installed.</source>
        <translation>Das Web-Engine-Plugin (%1) ist nicht installiert.</translation>
    </message>
    <message>
        <source>The web engine plugin cannot be loaded:</source>
        <translation>Das Web-Engine-Plugin kann nicht geladen werden:</translation>
    </message>
</context>
<context>
    <name>WordExport</name>
    <message>
        <source>its header is incomplete</source>
        <translation>ihr Kopf ist unvollständig</translation>
    </message>
    <message>
        <source>its allocation table is incomplete</source>
        <translation>ihre Zuordnungstabelle ist unvollständig</translation>
    </message>
    <message>
        <source>its allocation table is cut off</source>
        <translation>ihre Zuordnungstabelle ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is cut off after %1 bytes</source>
        <translation>sie ist nach %1 Byte abgeschnitten</translation>
    </message>
    <message>
        <source>its directory is cut off</source>
        <translation>ihr Verzeichnis ist abgeschnitten</translation>
    </message>
    <message>
        <source>its directory has no root</source>
        <translation>ihr Verzeichnis hat keine Wurzel</translation>
    </message>
    <message>
        <source>its stream %1 is cut off</source>
        <translation>ihr Datenstrom %1 ist abgeschnitten</translation>
    </message>
    <message>
        <source>its table of small streams is cut off</source>
        <translation>ihre Tabelle der kleinen Datenströme ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is larger than any document the export makes</source>
        <translation>sie ist größer als jedes Dokument, das der Export erstellt</translation>
    </message>
    <message>
        <source>LibreOffice Writer could not write the document</source>
        <translation>LibreOffice Writer konnte das Dokument nicht schreiben</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it is not a document</source>
        <translation>sie ist kein Dokument</translation>
    </message>
    <message>
        <source>LibreOffice (soffice) is not on the search path</source>
        <translation>LibreOffice (soffice) ist nicht im Suchpfad</translation>
    </message>
    <message>
        <source>%1 cannot be run</source>
        <translation>%1 kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>The Word export script qlcv_word.py is missing</source>
        <translation>Das Skript für den Word-Export, qlcv_word.py, fehlt</translation>
    </message>
    <message>
        <source>The template qlcv.ott is missing</source>
        <translation>Die Vorlage qlcv.ott fehlt</translation>
    </message>
    <message>
        <source>No file name was given for the Word document</source>
        <translation>Für das Word-Dokument wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>No private temporary folder: %1</source>
        <translation>Kein privater temporärer Ordner: %1</translation>
    </message>
    <message>
        <source>No profile folder for Writer: %1</source>
        <translation>Kein Profilordner für Writer: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: the disk is full and Writer was stopped</source>
        <translation>%1 kann nicht geschrieben werden: der Datenträger ist voll, Writer wurde beendet</translation>
    </message>
    <message>
        <source>Writer did not finish within %1 s and was stopped</source>
        <translation>Writer wurde nicht innerhalb von %1 s fertig und wurde beendet</translation>
    </message>
    <message>
        <source>LibreOffice Writer ended during the export</source>
        <translation>LibreOffice Writer wurde während des Exports beendet</translation>
    </message>
    <message>
        <source>The Word export was stopped</source>
        <translation>Der Word-Export wurde abgebrochen</translation>
    </message>
    <message>
        <source>The Word export ended abnormally</source>
        <translation>Der Word-Export endete unerwartet</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>The Word export ended with code %1</source>
        <translation>Der Word-Export endete mit Code %1</translation>
    </message>
    <message>
        <source>Writer stored no whole document at %1: %2</source>
        <translation>Writer hat unter %1 kein vollständiges Dokument gespeichert: %2</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>LibreOffice Writer 6 or newer does not appear to be installed. Export to Word will not be available.</source>
        <translation>LibreOffice Writer 6 oder neuer scheint nicht installiert zu sein. Der Export nach Word steht nicht zur Verfügung.</translation>
    </message>
    <message>
        <source>Unable to create Word document. If problems persists, please re-install this program.</source>
        <translation>Das Word-Dokument kann nicht erstellt werden. Sollte das Problem bestehen bleiben, installieren Sie dieses Programm bitte neu.</translation>
    </message>
    <message>
        <source>Unable to export as Word document. %1 could not be written: %2. Any earlier file of that name is kept as it was.</source>
        <translation>Exportieren als Word-Dokument nicht möglich. %1 konnte nicht geschrieben werden: %2. Eine frühere Datei dieses Namens bleibt unverändert erhalten.</translation>
    </message>
    <message>
        <source>LibreOffice Writer did not finish the Word document within %1 seconds and was stopped. Nothing was stored; please try again.</source>
        <translation>LibreOffice Writer hat das Word-Dokument nicht innerhalb von %1 Sekunden fertiggestellt und wurde beendet. Es wurde nichts gespeichert; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Word 97-2003 document (*.doc)</source>
        <translation>Word-97-2003-Dokument (*.doc)</translation>
    </message>
    <message>
        <source>Word document (*.docx)</source>
        <translation>Word-Dokument (*.docx)</translation>
    </message>
    <message>
        <source>OpenDocument text (*.odt)</source>
        <translation>OpenDocument-Text (*.odt)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <source>The document is empty: it must have a top level element.</source>
        <translation>Das Dokument ist leer: es muss ein oberstes Element haben.</translation>
    </message>
    <message>
        <source>The document is too large.</source>
        <translation>Das Dokument ist zu groß.</translation>
    </message>
    <message>
        <source>The document must have a top level element.</source>
        <translation>Das Dokument muss ein oberstes Element haben.</translation>
    </message>
    <message>
        <source>The document is not well-formed XML.</source>
        <translation>Das Dokument ist kein wohlgeformtes XML.</translation>
    </message>
    <message>
        <source>The document&apos;s entities expand to too much text.</source>
        <translation>Die Entitäten des Dokuments ergeben zu viel Text.</translation>
    </message>
    <message>
        <source>The system cannot locate the object specified.</source>
        <translation>Das System kann das angegebene Objekt nicht finden.</translation>
    </message>
    <message>
        <source>The path names a folder, not a file.</source>
        <translation>Der Pfad bezeichnet einen Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The path does not name a regular file.</source>
        <translation>Der Pfad bezeichnet keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The document is empty.</source>
        <translation>Das Dokument ist leer.</translation>
    </message>
</context>
<context>
    <name>XslTemplate</name>
    <message>
        <source>The style sheet is empty.</source>
        <translation>Das Stylesheet ist leer.</translation>
    </message>
    <message>
        <source>The document is not a valid style sheet.</source>
        <translation>Das Dokument ist kein gültiges Stylesheet.</translation>
    </message>
    <message>
        <source>No style sheet has been compiled.</source>
        <translation>Es wurde kein Stylesheet übersetzt.</translation>
    </message>
    <message>
        <source>The transformation failed.</source>
        <translation>Die Transformation ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The transformation&apos;s result could not be written.</source>
        <translation>Das Ergebnis der Transformation konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Quillo CV - Resume</source>
        <translation>Über Quillo CV - Resume</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Copyright © 2026 Halvern Software. All rights reserved.</source>
        <translation>Copyright © 2026 Halvern Software. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>frmEmail</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>We welcome your comments and suggestions. Email us by clicking the link:</source>
        <translation>Wir freuen uns über Ihre Anmerkungen und Vorschläge. Schreiben Sie uns eine E-Mail über diesen Link:</translation>
    </message>
</context>
<context>
    <name>frmExportMsg</name>
    <message>
        <source>Open file after saving?</source>
        <translation>Datei nach dem Speichern öffnen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Export as Web page file</source>
        <translation>Als Webseite exportieren</translation>
    </message>
    <message>
        <source>Open file in your web browser after saving?</source>
        <translation>Datei nach dem Speichern in Ihrem Webbrowser öffnen?</translation>
    </message>
    <message>
        <source>Export as text file</source>
        <translation>Als Textdatei exportieren</translation>
    </message>
    <message>
        <source>Open text file in your text editor after saving?</source>
        <translation>Textdatei nach dem Speichern in Ihrem Texteditor öffnen?</translation>
    </message>
    <message>
        <source>Export as Word file</source>
        <translation>Als Word-Datei exportieren</translation>
    </message>
    <message>
        <source>Open file in LibreOffice Writer after saving?</source>
        <translation>Datei nach dem Speichern in LibreOffice Writer öffnen?</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help navigation</source>
        <translation>Navigation in der Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Show the first page of the help</source>
        <translation>Die erste Seite der Hilfe zeigen</translation>
    </message>
    <message>
        <source>Show the previous page</source>
        <translation>Die vorige Seite zeigen</translation>
    </message>
    <message>
        <source>Show the next page</source>
        <translation>Die nächste Seite zeigen</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Quillo CV - Resume Help</source>
        <translation>Hilfe zu Quillo CV - Resume</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Scroll the referee fields</source>
        <translation>Durch die Felder der Referenzen blättern</translation>
    </message>
    <message>
        <source>Unsaved project - </source>
        <translation>Nicht gespeichertes Projekt - </translation>
    </message>
    <message>
        <source>Save changes to the CV project?</source>
        <translation>Änderungen am Lebenslauf-Projekt speichern?</translation>
    </message>
    <message>
        <source>Please select a CV Project (*.cvp) file</source>
        <translation>Bitte wählen Sie eine Lebenslauf-Projektdatei (*.cvp)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the CV Project?</source>
        <translation>Möchten Sie die Änderungen am Lebenslauf-Projekt speichern?</translation>
    </message>
    <message>
        <source>Unable to load document - please check name</source>
        <translation>Das Dokument kann nicht geladen werden - bitte prüfen Sie den Namen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo </source>
        <translation>&amp;Rückgängig: </translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo </source>
        <translation>&amp;Wiederherstellen: </translation>
    </message>
    <message>
        <source>Recovery copies cannot be saved: %1. Save your work.</source>
        <translation>Wiederherstellungskopien können nicht gespeichert werden: %1. Speichern Sie Ihre Arbeit.</translation>
    </message>
    <message>
        <source>JSON Resume (*.json)|*.json|All Files (*.*)|*.*</source>
        <translation>JSON Resume (*.json)|*.json|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Unable to import JSON Resume.

</source>
        <translation>JSON Resume kann nicht importiert werden.

</translation>
    </message>
    <message>
        <source>Unable to export JSON Resume.</source>
        <translation>JSON Resume kann nicht exportiert werden.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open CV Project...</source>
        <translation>Lebenslauf-Projekt ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;New CV Project...</source>
        <translation>&amp;Neues Lebenslauf-Projekt...</translation>
    </message>
    <message>
        <source>Sav&amp;e CV Project As...</source>
        <translation>Lebenslauf-Projekt speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Sa&amp;ve CV Project</source>
        <translation>Lebenslauf-Projekt &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Import JSON Resume...</source>
        <translation>JSON Resume &amp;importieren...</translation>
    </message>
    <message>
        <source>Export &amp;JSON Resume...</source>
        <translation>JSON Resume e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Seite ein&amp;richten...</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>Ein&amp;stellungen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Quillo CV - Resume &amp;Help</source>
        <translation>&amp;Hilfe zu Quillo CV - Resume</translation>
    </message>
    <message>
        <source>Contact &amp;us...</source>
        <translation>&amp;Kontakt...</translation>
    </message>
    <message>
        <source>&amp;About Quillo CV - Resume...</source>
        <translation>Ü&amp;ber Quillo CV - Resume...</translation>
    </message>
    <message>
        <source>Help pages are in English</source>
        <translation>Die Hilfeseiten sind auf Englisch</translation>
    </message>
    <message>
        <source>Create new CV project</source>
        <translation>Neues Lebenslauf-Projekt anlegen</translation>
    </message>
    <message>
        <source>Open existing CV project</source>
        <translation>Vorhandenes Lebenslauf-Projekt öffnen</translation>
    </message>
    <message>
        <source>Save CV project</source>
        <translation>Lebenslauf-Projekt speichern</translation>
    </message>
    <message>
        <source>Cut text</source>
        <translation>Text ausschneiden</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Paste text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Export as Web page</source>
        <translation>Als Webseite exportieren</translation>
    </message>
    <message>
        <source>Export as plain text</source>
        <translation>Als reinen Text exportieren</translation>
    </message>
    <message>
        <source>Export as Word document</source>
        <translation>Als Word-Dokument exportieren</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Print CV</source>
        <translation>Lebenslauf drucken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Change layout style</source>
        <translation>Den Stil der Gestaltung ändern</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Change accent colour</source>
        <translation>Die Akzentfarbe ändern</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Change the language of the CV&apos;s headings</source>
        <translation>Die Sprache der Überschriften des Lebenslaufs ändern</translation>
    </message>
    <message>
        <source>CV language</source>
        <translation>Sprache des Lebenslaufs</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Change font of whole document</source>
        <translation>Die Schrift des ganzen Dokuments ändern</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Error loading xslDoc: </source>
        <translation>Fehler beim Laden von xslDoc: </translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>Test for LibreOffice Writer at next startup</source>
        <translation>Beim nächsten Start nach LibreOffice Writer suchen</translation>
    </message>
    <message>
        <source>Print background shading</source>
        <translation>Hintergrundschattierung drucken</translation>
    </message>
    <message>
        <source>Associate .cvp files with this program</source>
        <translation>.cvp-Dateien mit diesem Programm verknüpfen</translation>
    </message>
    <message>
        <source>Save recovery copies of unsaved changes</source>
        <translation>Wiederherstellungskopien ungespeicherter Änderungen anlegen</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>Rechtschreibung während der Eingabe prüfen</translation>
    </message>
    <message>
        <source>Spelling dictionaries installed: none</source>
        <translation>Installierte Wörterbücher: keine</translation>
    </message>
    <message>
        <source>Spelling dictionaries installed: %1. A CV in another language is checked in English.</source>
        <translation>Installierte Wörterbücher: %1. Ein Lebenslauf in einer anderen Sprache wird auf Englisch geprüft.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Spelling dictionaries</source>
        <translation>Wörterbücher</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
</TS>
