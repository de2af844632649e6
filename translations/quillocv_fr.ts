<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CCVDOM</name>
    <message>
        <source>Unable to write data to project file, which is possibly corrupted. You may need to create a new project.</source>
        <translation>Impossible d&apos;écrire les données dans le fichier de projet, qui est peut-être endommagé. Vous devrez peut-être créer un nouveau projet.</translation>
    </message>
    <message>
        <source>The program is unable to save to this file; please use another file name or location.</source>
        <translation>Le programme ne peut pas enregistrer dans ce fichier&#xa0;; veuillez choisir un autre nom de fichier ou un autre emplacement.</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Unable to save %1: %2.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Unable to load XML from file</source>
        <translation>Impossible de charger le XML du fichier</translation>
    </message>
</context>
<context>
    <name>CPreviewPrinter</name>
    <message>
        <source>The margins leave less than %1 inch of the page to print on</source>
        <translation>Les marges laissent moins de %1 pouce de page imprimable</translation>
    </message>
    <message>
        <source>The preview is gone</source>
        <translation>L&apos;aperçu n&apos;existe plus</translation>
    </message>
    <message>
        <source>The page could not be printed</source>
        <translation>La page n&apos;a pas pu être imprimée</translation>
    </message>
    <message>
        <source>The page cannot be kept for printing in %1</source>
        <translation>La page ne peut pas être conservée pour l&apos;impression dans %1</translation>
    </message>
    <message>
        <source>pdftoppm could not draw the pages (%1)</source>
        <translation>pdftoppm n&apos;a pas pu dessiner les pages (%1)</translation>
    </message>
    <message>
        <source>No page was drawn for printing</source>
        <translation>Aucune page n&apos;a été dessinée pour l&apos;impression</translation>
    </message>
    <message>
        <source>The pages could not be sent to the printer</source>
        <translation>Les pages n&apos;ont pas pu être envoyées à l&apos;imprimante</translation>
    </message>
    <message>
        <source>The page could not be made into a PDF</source>
        <translation>La page n&apos;a pas pu être convertie en PDF</translation>
    </message>
</context>
<context>
    <name>CRegistry</name>
    <message>
        <source>Key for &quot;%1&quot; is not currently open.</source>
        <translation>La clé de «&#xa0;%1&#xa0;» n&apos;est pas ouverte actuellement.</translation>
    </message>
    <message>
        <source>Unable to write to %1 registry value</source>
        <translation>Impossible d&apos;écrire la valeur de registre %1</translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; registry value</source>
        <translation>Impossible de supprimer la valeur de registre «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>CVSections</name>
    <message>
        <source>first</source>
        <translation>première</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sixième</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Address Line 1:</source>
        <translation>Adresse, ligne 1&#xa0;:</translation>
    </message>
    <message>
        <source>Address Line 2:</source>
        <translation>Adresse, ligne 2&#xa0;:</translation>
    </message>
    <message>
        <source>Address Line 3:</source>
        <translation>Adresse, ligne 3&#xa0;:</translation>
    </message>
    <message>
        <source>Address Line 4:</source>
        <translation>Adresse, ligne 4&#xa0;:</translation>
    </message>
    <message>
        <source>Home Phone No:</source>
        <translation>Tél. domicile&#xa0;:</translation>
    </message>
    <message>
        <source>Work Phone No:</source>
        <translation>Tél. professionnel&#xa0;:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Portable&#xa0;:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Adresse e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Name, DOB, Address</source>
        <translation>Nom, naissance, adresse</translation>
    </message>
    <message>
        <source>Contact Details</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Career Objective:</source>
        <translation>Objectif professionnel&#xa0;:</translation>
    </message>
    <message>
        <source>Objective</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Reference message - eg. Written references are available on request.</source>
        <translation>Mention des références - p. ex. Références écrites disponibles sur demande.</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Références</translation>
    </message>
    <message>
        <source>Qualification gained:</source>
        <translation>Diplôme obtenu&#xa0;:</translation>
    </message>
    <message>
        <source>University or Educational Institution:</source>
        <translation>Université ou établissement d&apos;enseignement&#xa0;:</translation>
    </message>
    <message>
        <source>Dates Attended - eg. 1996 -1999:</source>
        <translation>Période - p. ex. 1996 - 1999&#xa0;:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires&#xa0;:</translation>
    </message>
    <message>
        <source>&apos;Education&apos; set</source>
        <translation>entrée «&#xa0;Formation&#xa0;»</translation>
    </message>
    <message>
        <source>Add an &apos;Education&apos; set</source>
        <translation>Ajouter une entrée «&#xa0;Formation&#xa0;»</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Poste&#xa0;:</translation>
    </message>
    <message>
        <source>Employer&apos;s Name:</source>
        <translation>Nom de l&apos;employeur&#xa0;:</translation>
    </message>
    <message>
        <source>Dates Employed: - eg. 1996 - 1999</source>
        <translation>Période d&apos;emploi&#xa0;: - p. ex. 1996 - 1999</translation>
    </message>
    <message>
        <source>Duties &amp;&amp; Responsibilities:</source>
        <translation>Missions &amp;&amp; responsabilités&#xa0;:</translation>
    </message>
    <message>
        <source>&apos;Employment&apos; set</source>
        <translation>entrée «&#xa0;Expérience professionnelle&#xa0;»</translation>
    </message>
    <message>
        <source>Employment</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Compétence&#xa0;:</translation>
    </message>
    <message>
        <source>&apos;Skill&apos;</source>
        <translation>entrée «&#xa0;Compétence&#xa0;»</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation>Centre d&apos;intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>&apos;Interest&apos;</source>
        <translation>entrée «&#xa0;Centre d&apos;intérêt&#xa0;»</translation>
    </message>
    <message>
        <source>Interests</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organisme&#xa0;:</translation>
    </message>
    <message>
        <source>Phone/Fax:</source>
        <translation>Téléphone/fax&#xa0;:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>&apos;Reference&apos; set</source>
        <translation>entrée «&#xa0;Référence&#xa0;»</translation>
    </message>
    <message>
        <source>Referees</source>
        <translation>Personnes de référence</translation>
    </message>
    <message>
        <source>View %1 %2</source>
        <translation>Afficher la %1 %2</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter une %1</translation>
    </message>
    <message>
        <source>Remove last %1</source>
        <translation>Supprimer la dernière %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set); --export converts without a window</source>
        <translation>aucun écran pour afficher la fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)&#xa0;; --export convertit sans fenêtre</translation>
    </message>
    <message>
        <source>quillocv: %1
Try &apos;quillocv --help&apos; for more information.
</source>
        <translation>quillocv: %1
Saisissez «&#xa0;quillocv --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>the project cannot be written</source>
        <translation>le projet ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Another PDF is being made</source>
        <translation>Un autre PDF est en cours de création</translation>
    </message>
    <message>
        <source>the CV read from it is no XML</source>
        <translation>le CV lu dans ce fichier n&apos;est pas du XML</translation>
    </message>
    <message>
        <source>not imported: </source>
        <translation>non importé&#xa0;: </translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>not a CV project: </source>
        <translation>pas un projet de CV&#xa0;: </translation>
    </message>
    <message>
        <source>not a CV project: its top element is not cv</source>
        <translation>pas un projet de CV&#xa0;: son élément racine n&apos;est pas cv</translation>
    </message>
    <message>
        <source>LibreOffice Writer is not installed</source>
        <translation>LibreOffice Writer n&apos;est pas installé</translation>
    </message>
    <message>
        <source>no temporary folder for Writer&apos;s page</source>
        <translation>aucun dossier temporaire pour la page de Writer</translation>
    </message>
    <message>
        <source>Writer could not store it</source>
        <translation>Writer n&apos;a pas pu l&apos;enregistrer</translation>
    </message>
    <message>
        <source>standard input cannot be read</source>
        <translation>l&apos;entrée standard ne peut pas être lue</translation>
    </message>
    <message>
        <source>standard input cannot be kept: </source>
        <translation>l&apos;entrée standard ne peut pas être conservée&#xa0;: </translation>
    </message>
    <message>
        <source>the output cannot be read back: </source>
        <translation>la sortie ne peut pas être relue&#xa0;: </translation>
    </message>
    <message>
        <source>standard output cannot be written</source>
        <translation>la sortie standard ne peut pas être écrite</translation>
    </message>
    <message>
        <source>no temporary folder for standard input and output</source>
        <translation>aucun dossier temporaire pour l&apos;entrée et la sortie standard</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made</source>
        <translation>le dossier de sortie %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 existe&#xa0;; --force le remplace</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source> (- reads standard input)</source>
        <translation> (- lit l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>the output %1 would replace the input</source>
        <translation>la sortie %1 remplacerait l&apos;entrée</translation>
    </message>
    <message>
        <source>the output %1 was already written from another input</source>
        <translation>la sortie %1 a déjà été écrite à partir d&apos;une autre entrée</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>the margins leave less than %1 inch of the page to print on; choose smaller margins with --margins</source>
        <translation>les marges laissent moins de %1 pouce de page imprimable&#xa0;; choisissez des marges plus petites avec --margins</translation>
    </message>
    <message>
        <source>quillocv: %1: note: %2</source>
        <translation>quillocv: %1: remarque&#xa0;: %2</translation>
    </message>
    <message>
        <source>quillocv: %1 -&gt; %2 (%3 s)</source>
        <translation>quillocv: %1 -&gt; %2 (%3 s)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>--import and --export may be given only once</source>
        <translation>--import et --export ne peuvent être indiqués qu&apos;une fois</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; the formats are html, txt, pdf, doc, docx, odt and json</source>
        <translation>format inconnu «&#xa0;%1&#xa0;»&#xa0;; les formats sont html, txt, pdf, doc, docx, odt et json</translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;; the styles are %2</source>
        <translation>style inconnu «&#xa0;%1&#xa0;»&#xa0;; les styles sont %2</translation>
    </message>
    <message>
        <source>unknown font &quot;%1&quot;; the fonts are %2</source>
        <translation>police inconnue «&#xa0;%1&#xa0;»&#xa0;; les polices sont %2</translation>
    </message>
    <message>
        <source>unknown accent colour &quot;%1&quot;; the accent colours are %2</source>
        <translation>couleur d&apos;accent inconnue «&#xa0;%1&#xa0;»&#xa0;; les couleurs d&apos;accent sont %2</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are %2</source>
        <translation>langue inconnue «&#xa0;%1&#xa0;»&#xa0;; les langues sont %2</translation>
    </message>
    <message>
        <source>--margins needs a number of inches, 0 or more, not &quot;%1&quot;</source>
        <translation>--margins demande un nombre de pouces, 0 ou plus, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown input format &quot;%1&quot;; --from takes cvp or json</source>
        <translation>format d&apos;entrée inconnu «&#xa0;%1&#xa0;»&#xa0;; --from accepte cvp ou json</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; the papers are a4 and letter</source>
        <translation>papier inconnu «&#xa0;%1&#xa0;»&#xa0;; les papiers sont a4 et letter</translation>
    </message>
    <message>
        <source>-o may be given only once</source>
        <translation>-o ne peut être indiqué qu&apos;une fois</translation>
    </message>
    <message>
        <source>-o needs a path</source>
        <translation>-o demande un chemin</translation>
    </message>
    <message>
        <source>--export FORMAT or --import is needed</source>
        <translation>--export FORMAT ou --import est nécessaire</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>aucun fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>l&apos;entrée standard (-) ne peut être lue qu&apos;une fois</translation>
    </message>
    <message>
        <source>-o - (standard output) takes one input only</source>
        <translation>-o - (sortie standard) n&apos;accepte qu&apos;une seule entrée</translation>
    </message>
    <message>
        <source>standard input (-) needs -o PATH, or -o - for standard output</source>
        <translation>l&apos;entrée standard (-) demande -o CHEMIN, ou -o - pour la sortie standard</translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together</source>
        <translation>--quiet et --verbose ne vont pas ensemble</translation>
    </message>
    <message>
        <source>--import reads JSON Resume: --from cvp does not go with it</source>
        <translation>--import lit du JSON Resume&#xa0;: --from cvp ne va pas avec</translation>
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
        <translation>Utilisation&#xa0;: quillocv [FICHIER...]
       quillocv --export FORMAT [--style NOM] [--font NOM] [-o CHEMIN] [--force] FICHIER...
                [--accent NOM] [--margins POUCES] [--no-backgrounds] [--paper a4|letter]
                [--from cvp|json] [--language CODE] [--quiet | --verbose]
       quillocv --import [-o CHEMIN] [--force] [--language CODE] [--quiet | --verbose]
                FICHIER.json...

Sans option, ouvre le premier projet de CV FICHIER dans la fenêtre et chacun
des suivants dans une fenêtre distincte.

  --export FORMAT  convertit chaque FICHIER (un projet de CV, ou un JSON Resume
                   s&apos;il se termine par .json) sans fenêtre. FORMAT est l&apos;un de
                   html, txt, pdf, doc, docx, odt, json.
  --import         crée un projet de CV (.cvp) à partir de chaque FICHIER
                   JSON Resume.
  --style NOM      le style&#xa0;: %1 (par défaut&#xa0;: celui du projet, sinon Simple).
  --font NOM       la police&#xa0;: %2 (par défaut&#xa0;: celle du projet, sinon celle
                   du style).
  --accent NOM     la couleur d&apos;accent de Modern&#xa0;: %3 (par défaut&#xa0;: celle du
                   projet, sinon blue).
  --language CODE  la langue du CV, pour ses titres&#xa0;: %4 (par défaut&#xa0;:
                   celle du projet).
  -o CHEMIN        un fichier pour une entrée, un dossier pour plusieurs (par
                   défaut&#xa0;: à côté de chaque entrée, avec l&apos;extension du format).
  --force          remplace les fichiers existants&#xa0;; sans cette option, un
                   fichier existant est une erreur et reste tel quel.
  --margins POUCES les marges du PDF (par défaut&#xa0;: la mise en page de la
                   fenêtre, 1).
  --no-backgrounds omet les couleurs et images d&apos;arrière-plan du PDF
                   (par défaut&#xa0;: imprimées, comme la fenêtre les imprime).
  --paper NOM      le papier du PDF&#xa0;: a4 ou letter (par défaut&#xa0;: le papier de
                   la mise en page de la fenêtre, celui de l&apos;imprimante).
  -                comme FICHIER&#xa0;: lit l&apos;entrée standard (demande -o).
  --from FORMAT    le format de l&apos;entrée standard&#xa0;: cvp ou json (par défaut&#xa0;:
                   cvp, json pour --import).
  -o -             écrit sur la sortie standard (une seule entrée).
  --quiet          signale uniquement les échecs.
  --verbose        signale chaque fichier converti, avec sa durée.
  -h, --help       affiche ce texte.
  -v, --version    affiche la version.

Code de sortie&#xa0;: 0 si tous les fichiers ont été convertis, 1 en cas d&apos;échec
(une ligne sur la sortie d&apos;erreur standard pour chacun), 2 en cas d&apos;erreur
d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>quillocv: %1
Try &apos;quillocv --help&apos; for more information.
</source>
        <translation>quillocv: %1
Saisissez «&#xa0;quillocv --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>the input cannot be kept: </source>
        <translation>l&apos;entrée ne peut pas être conservée&#xa0;: </translation>
    </message>
    <message>
        <source>no temporary folder for the file</source>
        <translation>aucun dossier temporaire pour le fichier</translation>
    </message>
</context>
<context>
    <name>CvHistory</name>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajout d&apos;une %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Suppression d&apos;une %1</translation>
    </message>
    <message>
        <source>%1 Set</source>
        <translation>entrée «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>Web page, complete (*.htm,*.html)|*.html|All Files (*.*)|*.*</source>
        <translation>Page web complète (*.htm,*.html)|*.html|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Text file (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Fichier texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>Document PDF (*.pdf)|*.pdf|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export as PDF file</source>
        <translation>Exporter en fichier PDF</translation>
    </message>
    <message>
        <source>Open file in your PDF viewer after saving?</source>
        <translation>Ouvrir le fichier dans votre lecteur PDF après l&apos;enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to export as Web page.</source>
        <translation>Impossible d&apos;exporter en page web.</translation>
    </message>
    <message>
        <source>Unable to open your text editor</source>
        <translation>Impossible d&apos;ouvrir votre éditeur de texte</translation>
    </message>
    <message>
        <source>Unable to save %1.</source>
        <translation>Impossible d&apos;enregistrer %1.</translation>
    </message>
    <message>
        <source>Unable to export as PDF file.</source>
        <translation>Impossible d&apos;exporter en fichier PDF.</translation>
    </message>
    <message>
        <source>No PDF viewer could be started on %1</source>
        <translation>Aucun lecteur PDF n&apos;a pu être lancé sur %1</translation>
    </message>
    <message>
        <source>Unable to print.</source>
        <translation>Impossible d&apos;imprimer.</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>Error creating file extension key. Please check you are not a Restricted User.</source>
        <translation>Erreur lors de la création de la clé d&apos;extension de fichier. Veuillez vérifier que vous n&apos;êtes pas un utilisateur restreint.</translation>
    </message>
    <message>
        <source>Error setting file extension. Please check you are not a Restricted User.</source>
        <translation>Erreur lors de la définition de l&apos;extension de fichier. Veuillez vérifier que vous n&apos;êtes pas un utilisateur restreint.</translation>
    </message>
    <message>
        <source>Error creating file description key. Please check you are not a Restricted User.</source>
        <translation>Erreur lors de la création de la clé de description de fichier. Veuillez vérifier que vous n&apos;êtes pas un utilisateur restreint.</translation>
    </message>
    <message>
        <source>Error setting file description. Please check you are not a Restricted User.</source>
        <translation>Erreur lors de la définition de la description de fichier. Veuillez vérifier que vous n&apos;êtes pas un utilisateur restreint.</translation>
    </message>
    <message>
        <source>Error creating icon key. Please check you are not a Restricted User.</source>
        <translation>Erreur lors de la création de la clé d&apos;icône. Veuillez vérifier que vous n&apos;êtes pas un utilisateur restreint.</translation>
    </message>
    <message>
        <source>Error setting icon path. Please check you are not a Restricted User.</source>
        <translation>Erreur lors de la définition du chemin de l&apos;icône. Veuillez vérifier que vous n&apos;êtes pas un utilisateur restreint.</translation>
    </message>
    <message>
        <source>Error creating shell key. Please check you are not a Restricted User.</source>
        <translation>Erreur lors de la création de la clé shell. Veuillez vérifier que vous n&apos;êtes pas un utilisateur restreint.</translation>
    </message>
    <message>
        <source>Error creating open key. Please check you are not a Restricted User.</source>
        <translation>Erreur lors de la création de la clé open. Veuillez vérifier que vous n&apos;êtes pas un utilisateur restreint.</translation>
    </message>
    <message>
        <source>Error creating command key. Please check you are not a Restricted User.</source>
        <translation>Erreur lors de la création de la clé command. Veuillez vérifier que vous n&apos;êtes pas un utilisateur restreint.</translation>
    </message>
    <message>
        <source>Error setting command key. Please check you are not a Restricted User.</source>
        <translation>Erreur lors de la définition de la clé command. Veuillez vérifier que vous n&apos;êtes pas un utilisateur restreint.</translation>
    </message>
</context>
<context>
    <name>HtmlHelp</name>
    <message>
        <source>Cannot open the help file &quot;%1&quot;.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>JsonResume</name>
    <message>
        <source>the personal details</source>
        <translation>les informations personnelles</translation>
    </message>
    <message>
        <source>the jobs</source>
        <translation>les emplois</translation>
    </message>
    <message>
        <source>the volunteer work</source>
        <translation>le bénévolat</translation>
    </message>
    <message>
        <source>the education</source>
        <translation>la formation</translation>
    </message>
    <message>
        <source>the awards</source>
        <translation>les distinctions</translation>
    </message>
    <message>
        <source>the certificates</source>
        <translation>les certifications</translation>
    </message>
    <message>
        <source>the publications</source>
        <translation>les publications</translation>
    </message>
    <message>
        <source>the skills</source>
        <translation>les compétences</translation>
    </message>
    <message>
        <source>the languages</source>
        <translation>les langues</translation>
    </message>
    <message>
        <source>the interests</source>
        <translation>les centres d&apos;intérêt</translation>
    </message>
    <message>
        <source>the referees</source>
        <translation>les personnes de référence</translation>
    </message>
    <message>
        <source>the projects</source>
        <translation>les projets</translation>
    </message>
    <message>
        <source>the references message</source>
        <translation>la mention des références</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot;</source>
        <translation>la partie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>job</source>
        <translation>emploi</translation>
    </message>
    <message>
        <source>volunteer role</source>
        <translation>activité bénévole</translation>
    </message>
    <message>
        <source>education entry</source>
        <translation>formation</translation>
    </message>
    <message>
        <source>award</source>
        <translation>distinction</translation>
    </message>
    <message>
        <source>certificate</source>
        <translation>certification</translation>
    </message>
    <message>
        <source>publication</source>
        <translation>publication</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>compétence</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>centre d&apos;intérêt</translation>
    </message>
    <message>
        <source>referee</source>
        <translation>personne de référence</translation>
    </message>
    <message>
        <source>project</source>
        <translation>projet</translation>
    </message>
    <message>
        <source>item %1 of %2</source>
        <translation>élément %1 dans %2</translation>
    </message>
    <message>
        <source>web address</source>
        <translation>adresse web</translation>
    </message>
    <message>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <source>location</source>
        <translation>lieu</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adresse</translation>
    </message>
    <message>
        <source>profiles</source>
        <translation>profils</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>photo</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>résumé</translation>
    </message>
    <message>
        <source>highlights</source>
        <translation>points forts</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>mots-clés</translation>
    </message>
    <message>
        <source>start date</source>
        <translation>date de début</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>date de fin</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>dates</translation>
    </message>
    <message>
        <source>kind of study</source>
        <translation>type d&apos;études</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>discipline</translation>
    </message>
    <message>
        <source>score</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>courses</source>
        <translation>cours</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>position</source>
        <translation>poste</translation>
    </message>
    <message>
        <source>phone number</source>
        <translation>numéro de téléphone</translation>
    </message>
    <message>
        <source>work phone number</source>
        <translation>numéro de téléphone professionnel</translation>
    </message>
    <message>
        <source>mobile number</source>
        <translation>numéro de portable</translation>
    </message>
    <message>
        <source>e-mail address</source>
        <translation>adresse e-mail</translation>
    </message>
    <message>
        <source>date of birth</source>
        <translation>date de naissance</translation>
    </message>
    <message>
        <source>city</source>
        <translation>ville</translation>
    </message>
    <message>
        <source>region</source>
        <translation>région</translation>
    </message>
    <message>
        <source>postal code</source>
        <translation>code postal</translation>
    </message>
    <message>
        <source>country code</source>
        <translation>code pays</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>référence</translation>
    </message>
    <message>
        <source>organisation</source>
        <translation>organisme</translation>
    </message>
    <message>
        <source>references message</source>
        <translation>mention des références</translation>
    </message>
    <message>
        <source>It is not JSON: %1 at character %2.</source>
        <translation>Ce n&apos;est pas du JSON&#xa0;: %1 au caractère %2.</translation>
    </message>
    <message>
        <source>It is not a JSON Resume: its top level is not an object.</source>
        <translation>Ce n&apos;est pas un JSON Resume&#xa0;: son niveau supérieur n&apos;est pas un objet.</translation>
    </message>
    <message>
        <source>It is not a JSON Resume: it has none of its sections.</source>
        <translation>Ce n&apos;est pas un JSON Resume&#xa0;: il ne contient aucune de ses sections.</translation>
    </message>
    <message>
        <source>It is not a JSON Resume: &quot;%1&quot; is not %2.</source>
        <translation>Ce n&apos;est pas un JSON Resume&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas %2.</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>a list of objects</source>
        <translation>une liste d&apos;objets</translation>
    </message>
    <message>
        <source>The empty CV cannot be read.</source>
        <translation>Le CV vide ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1: the file does not exist.</source>
        <translation>%1&#xa0;: le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a JSON Resume (%2 bytes; at most %3).</source>
        <translation>%1&#xa0;: le fichier est trop volumineux pour un JSON Resume (%2 octets&#xa0;; %3 au maximum).</translation>
    </message>
    <message>
        <source>%1: the file is too large for a JSON Resume.</source>
        <translation>%1&#xa0;: le fichier est trop volumineux pour un JSON Resume.</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>These parts of the JSON Resume have no place in the CV and were not imported:</source>
        <translation>Ces parties du JSON Resume n&apos;ont pas de place dans le CV et n&apos;ont pas été importées&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PageFitting</name>
    <message>
        <source>The PDF could not be started</source>
        <translation>La création du PDF n&apos;a pas pu commencer</translation>
    </message>
    <message>
        <source>The page could not be made</source>
        <translation>La page n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>The PDF could not be made</source>
        <translation>Le PDF n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>The margins leave less than 1 inch of the page to print on; please choose smaller margins.</source>
        <translation>Les marges laissent moins d&apos;un pouce de page imprimable&#xa0;; veuillez choisir des marges plus petites.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>The page could not be loaded</source>
        <translation>La page n&apos;a pas pu être chargée</translation>
    </message>
    <message>
        <source>The page could not be written for the PDF: %1</source>
        <translation>La page n&apos;a pas pu être écrite pour le PDF&#xa0;: %1</translation>
    </message>
    <message>
        <source>The page could not be made into a PDF</source>
        <translation>La page n&apos;a pas pu être convertie en PDF</translation>
    </message>
    <message>
        <source>Another PDF is being made</source>
        <translation>Un autre PDF est en cours de création</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>The last page holds no text</source>
        <translation>La dernière page ne contient aucun texte</translation>
    </message>
    <message>
        <source>The last page holds only 1 line</source>
        <translation>La dernière page ne contient qu&apos;une ligne</translation>
    </message>
    <message>
        <source>The last page holds only %1 lines</source>
        <translation>La dernière page ne contient que %1 lignes</translation>
    </message>
    <message>
        <source>Print Preview - Quillo CV - Resume</source>
        <translation>Aperçu avant impression - Quillo CV - Resume</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>&amp;Exporter en PDF...</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom&#xa0;:</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>The pages could not be made.</source>
        <translation>Les pages n&apos;ont pas pu être créées.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>CV Project (*.cvp)|*.cvp|All Files (*.*)|*.*</source>
        <translation>Projet de CV (*.cvp)|*.cvp|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened. Replace it with your version?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture. Le remplacer par votre version&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Unsaved project</source>
        <translation>Projet non enregistré</translation>
    </message>
    <message>
        <source> (changed since)</source>
        <translation> (modifié depuis)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>Quillo CV - Resume closed without saving your changes to these projects:

%1

Recover them?</source>
        <translation>Quillo CV - Resume s&apos;est fermé sans enregistrer vos modifications de ces projets&#xa0;:

%1

Voulez-vous les récupérer&#xa0;?</translation>
    </message>
    <message>
        <source>Recover all</source>
        <translation>Tout récupérer</translation>
    </message>
    <message>
        <source>Discard all</source>
        <translation>Tout abandonner</translation>
    </message>
    <message>
        <source>One by one</source>
        <translation>Un par un</translation>
    </message>
    <message>
        <source>Quillo CV - Resume closed without saving your changes to %1. </source>
        <translation>Quillo CV - Resume s&apos;est fermé sans enregistrer vos modifications de %1. </translation>
    </message>
    <message>
        <source>%1 has been changed since. Recover your changes anyway?</source>
        <translation>%1 a été modifié depuis. Récupérer quand même vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Recover them?</source>
        <translation>Voulez-vous les récupérer&#xa0;?</translation>
    </message>
    <message>
        <source>The recovery copy of %1 cannot be read; it has been kept as %2.</source>
        <translation>La copie de récupération de %1 ne peut pas être lue&#xa0;; elle a été conservée sous %2.</translation>
    </message>
    <message>
        <source>%1 more recovery copies cannot be read; they have been kept in %2.</source>
        <translation>%1 autres copies de récupération ne peuvent pas être lues&#xa0;; elles ont été conservées dans %2.</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>il ne peut pas être écrit</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation>son fichier de verrou ne peut pas être créé</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>Your page set-up and file type settings cannot be saved to %1: %2. Changes to them are kept only until the program ends.</source>
        <translation>Vos paramètres de mise en page et de types de fichiers ne peuvent pas être enregistrés dans %1&#xa0;: %2. Leurs modifications ne sont conservées que jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a regular file</source>
        <translation>c&apos;est un lien vers %1, et non vers un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>c&apos;est %1, et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>c&apos;est un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>it is a link to another user&apos;s file</source>
        <translation>c&apos;est un lien vers le fichier d&apos;un autre utilisateur</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été indiqué.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it cannot be written</source>
        <translation>il ne peut pas être écrit</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>the settings are locked</source>
        <translation>les paramètres sont verrouillés</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>the settings could not be written whole</source>
        <translation>les paramètres n&apos;ont pas pu être écrits en entier</translation>
    </message>
    <message>
        <source>Your settings cannot be saved to %1: %2. Changes to them are kept only until the program ends.</source>
        <translation>Vos paramètres ne peuvent pas être enregistrés dans %1&#xa0;: %2. Leurs modifications ne sont conservées que jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>SpellUnderline</name>
    <message>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Unable to add %1 to the dictionary: %2.</source>
        <translation>Impossible d&apos;ajouter %1 au dictionnaire&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>WebEngine</name>
    <message>
        <source>The web engine plugin (%1) cannot be loaded.</source>
        <translation>Le module du moteur web (%1) ne peut pas être chargé.</translation>
    </message>
    <message>
        <source>The web engine plugin (%1) is not installed.</source>
        <translation>Le module du moteur web (%1) n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The web engine plugin cannot be loaded:</source>
        <translation>Le module du moteur web ne peut pas être chargé&#xa0;:</translation>
    </message>
</context>
<context>
    <name>WordExport</name>
    <message>
        <source>its header is incomplete</source>
        <translation>son en-tête est incomplet</translation>
    </message>
    <message>
        <source>its allocation table is incomplete</source>
        <translation>sa table d&apos;allocation est incomplète</translation>
    </message>
    <message>
        <source>its allocation table is cut off</source>
        <translation>sa table d&apos;allocation est tronquée</translation>
    </message>
    <message>
        <source>it is cut off after %1 bytes</source>
        <translation>il est tronqué après %1 octets</translation>
    </message>
    <message>
        <source>its directory is cut off</source>
        <translation>son répertoire est tronqué</translation>
    </message>
    <message>
        <source>its directory has no root</source>
        <translation>son répertoire n&apos;a pas de racine</translation>
    </message>
    <message>
        <source>its stream %1 is cut off</source>
        <translation>son flux %1 est tronqué</translation>
    </message>
    <message>
        <source>its table of small streams is cut off</source>
        <translation>sa table des petits flux est tronquée</translation>
    </message>
    <message>
        <source>it is larger than any document the export makes</source>
        <translation>il est plus volumineux que tout document produit par l&apos;exportation</translation>
    </message>
    <message>
        <source>LibreOffice Writer could not write the document</source>
        <translation>LibreOffice Writer n&apos;a pas pu écrire le document</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is not a document</source>
        <translation>ce n&apos;est pas un document</translation>
    </message>
    <message>
        <source>LibreOffice (soffice) is not on the search path</source>
        <translation>LibreOffice (soffice) ne figure pas dans le chemin de recherche</translation>
    </message>
    <message>
        <source>%1 cannot be run</source>
        <translation>%1 ne peut pas être exécuté</translation>
    </message>
    <message>
        <source>The Word export script qlcv_word.py is missing</source>
        <translation>Le script d&apos;exportation Word qlcv_word.py est manquant</translation>
    </message>
    <message>
        <source>The template qlcv.ott is missing</source>
        <translation>Le modèle qlcv.ott est manquant</translation>
    </message>
    <message>
        <source>No file name was given for the Word document</source>
        <translation>Aucun nom de fichier n&apos;a été indiqué pour le document Word</translation>
    </message>
    <message>
        <source>No private temporary folder: %1</source>
        <translation>Aucun dossier temporaire privé&#xa0;: %1</translation>
    </message>
    <message>
        <source>No profile folder for Writer: %1</source>
        <translation>Aucun dossier de profil pour Writer&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 ne peut pas être lancé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: the disk is full and Writer was stopped</source>
        <translation>%1 ne peut pas être écrit&#xa0;: le disque est plein et Writer a été arrêté</translation>
    </message>
    <message>
        <source>Writer did not finish within %1 s and was stopped</source>
        <translation>Writer n&apos;a pas terminé en %1 s et a été arrêté</translation>
    </message>
    <message>
        <source>LibreOffice Writer ended during the export</source>
        <translation>LibreOffice Writer s&apos;est arrêté pendant l&apos;exportation</translation>
    </message>
    <message>
        <source>The Word export was stopped</source>
        <translation>L&apos;exportation Word a été arrêtée</translation>
    </message>
    <message>
        <source>The Word export ended abnormally</source>
        <translation>L&apos;exportation Word s&apos;est terminée anormalement</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 ne peut pas être écrit (%2)</translation>
    </message>
    <message>
        <source>The Word export ended with code %1</source>
        <translation>L&apos;exportation Word s&apos;est terminée avec le code %1</translation>
    </message>
    <message>
        <source>Writer stored no whole document at %1: %2</source>
        <translation>Writer n&apos;a enregistré aucun document complet dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 ne peut pas être remplacé&#xa0;: %2</translation>
    </message>
    <message>
        <source>LibreOffice Writer 6 or newer does not appear to be installed. Export to Word will not be available.</source>
        <translation>LibreOffice Writer 6 ou version ultérieure ne semble pas être installé. L&apos;exportation vers Word ne sera pas disponible.</translation>
    </message>
    <message>
        <source>Unable to create Word document. If problems persists, please re-install this program.</source>
        <translation>Impossible de créer le document Word. Si le problème persiste, veuillez réinstaller ce programme.</translation>
    </message>
    <message>
        <source>Unable to export as Word document. %1 could not be written: %2. Any earlier file of that name is kept as it was.</source>
        <translation>Impossible d&apos;exporter en document Word. %1 n&apos;a pas pu être écrit&#xa0;: %2. Tout fichier antérieur de ce nom est conservé tel quel.</translation>
    </message>
    <message>
        <source>LibreOffice Writer did not finish the Word document within %1 seconds and was stopped. Nothing was stored; please try again.</source>
        <translation>LibreOffice Writer n&apos;a pas terminé le document Word en %1 secondes et a été arrêté. Rien n&apos;a été enregistré&#xa0;; veuillez réessayer.</translation>
    </message>
    <message>
        <source>Word 97-2003 document (*.doc)</source>
        <translation>Document Word 97-2003 (*.doc)</translation>
    </message>
    <message>
        <source>Word document (*.docx)</source>
        <translation>Document Word (*.docx)</translation>
    </message>
    <message>
        <source>OpenDocument text (*.odt)</source>
        <translation>Texte OpenDocument (*.odt)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <source>The document is empty: it must have a top level element.</source>
        <translation>Le document est vide&#xa0;: il doit avoir un élément racine.</translation>
    </message>
    <message>
        <source>The document is too large.</source>
        <translation>Le document est trop volumineux.</translation>
    </message>
    <message>
        <source>The document must have a top level element.</source>
        <translation>Le document doit avoir un élément racine.</translation>
    </message>
    <message>
        <source>The document is not well-formed XML.</source>
        <translation>Le document n&apos;est pas du XML bien formé.</translation>
    </message>
    <message>
        <source>The document&apos;s entities expand to too much text.</source>
        <translation>Les entités du document produisent trop de texte.</translation>
    </message>
    <message>
        <source>The system cannot locate the object specified.</source>
        <translation>Le système ne trouve pas l&apos;objet indiqué.</translation>
    </message>
    <message>
        <source>The path names a folder, not a file.</source>
        <translation>Le chemin désigne un dossier, et non un fichier.</translation>
    </message>
    <message>
        <source>The path does not name a regular file.</source>
        <translation>Le chemin ne désigne pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>The document is empty.</source>
        <translation>Le document est vide.</translation>
    </message>
</context>
<context>
    <name>XslTemplate</name>
    <message>
        <source>The style sheet is empty.</source>
        <translation>La feuille de style est vide.</translation>
    </message>
    <message>
        <source>The document is not a valid style sheet.</source>
        <translation>Le document n&apos;est pas une feuille de style valide.</translation>
    </message>
    <message>
        <source>No style sheet has been compiled.</source>
        <translation>Aucune feuille de style n&apos;a été compilée.</translation>
    </message>
    <message>
        <source>The transformation failed.</source>
        <translation>La transformation a échoué.</translation>
    </message>
    <message>
        <source>The transformation&apos;s result could not be written.</source>
        <translation>Le résultat de la transformation n&apos;a pas pu être écrit.</translation>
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
        <translation>À propos de Quillo CV - Resume</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Copyright © 2026 Halvern Software. All rights reserved.</source>
        <translation>Copyright © 2026 Halvern Software. Tous droits réservés.</translation>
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
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>We welcome your comments and suggestions. Email us by clicking the link:</source>
        <translation>Vos commentaires et suggestions sont les bienvenus. Écrivez-nous en cliquant sur le lien&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmExportMsg</name>
    <message>
        <source>Open file after saving?</source>
        <translation>Ouvrir le fichier après l&apos;enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Exporter le fichier</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Export as Web page file</source>
        <translation>Exporter en page web</translation>
    </message>
    <message>
        <source>Open file in your web browser after saving?</source>
        <translation>Ouvrir le fichier dans votre navigateur web après l&apos;enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>Export as text file</source>
        <translation>Exporter en fichier texte</translation>
    </message>
    <message>
        <source>Open text file in your text editor after saving?</source>
        <translation>Ouvrir le fichier texte dans votre éditeur de texte après l&apos;enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>Export as Word file</source>
        <translation>Exporter en fichier Word</translation>
    </message>
    <message>
        <source>Open file in LibreOffice Writer after saving?</source>
        <translation>Ouvrir le fichier dans LibreOffice Writer après l&apos;enregistrement&#xa0;?</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help navigation</source>
        <translation>Navigation dans l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Show the first page of the help</source>
        <translation>Afficher la première page de l&apos;aide</translation>
    </message>
    <message>
        <source>Show the previous page</source>
        <translation>Afficher la page précédente</translation>
    </message>
    <message>
        <source>Show the next page</source>
        <translation>Afficher la page suivante</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Quillo CV - Resume Help</source>
        <translation>Aide de Quillo CV - Resume</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Scroll the referee fields</source>
        <translation>Faire défiler les champs des personnes de référence</translation>
    </message>
    <message>
        <source>Unsaved project - </source>
        <translation>Projet non enregistré - </translation>
    </message>
    <message>
        <source>Save changes to the CV project?</source>
        <translation>Enregistrer les modifications du projet de CV&#xa0;?</translation>
    </message>
    <message>
        <source>Please select a CV Project (*.cvp) file</source>
        <translation>Veuillez sélectionner un fichier de projet de CV (*.cvp)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the CV Project?</source>
        <translation>Voulez-vous enregistrer les modifications du projet de CV&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to load document - please check name</source>
        <translation>Impossible de charger le document - veuillez vérifier le nom</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo </source>
        <translation>&amp;Annuler </translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo </source>
        <translation>&amp;Rétablir </translation>
    </message>
    <message>
        <source>Recovery copies cannot be saved: %1. Save your work.</source>
        <translation>Les copies de récupération ne peuvent pas être enregistrées&#xa0;: %1. Enregistrez votre travail.</translation>
    </message>
    <message>
        <source>JSON Resume (*.json)|*.json|All Files (*.*)|*.*</source>
        <translation>JSON Resume (*.json)|*.json|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Unable to import JSON Resume.

</source>
        <translation>Impossible d&apos;importer le JSON Resume.

</translation>
    </message>
    <message>
        <source>Unable to export JSON Resume.</source>
        <translation>Impossible d&apos;exporter le JSON Resume.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open CV Project...</source>
        <translation>&amp;Ouvrir un projet de CV...</translation>
    </message>
    <message>
        <source>&amp;New CV Project...</source>
        <translation>&amp;Nouveau projet de CV...</translation>
    </message>
    <message>
        <source>Sav&amp;e CV Project As...</source>
        <translation>Enregistrer le projet de CV &amp;sous...</translation>
    </message>
    <message>
        <source>Sa&amp;ve CV Project</source>
        <translation>&amp;Enregistrer le projet de CV</translation>
    </message>
    <message>
        <source>&amp;Import JSON Resume...</source>
        <translation>&amp;Importer un JSON Resume...</translation>
    </message>
    <message>
        <source>Export &amp;JSON Resume...</source>
        <translation>E&amp;xporter au format JSON Resume...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>Pré&amp;férences...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Quillo CV - Resume &amp;Help</source>
        <translation>&amp;Aide de Quillo CV - Resume</translation>
    </message>
    <message>
        <source>Contact &amp;us...</source>
        <translation>&amp;Nous contacter...</translation>
    </message>
    <message>
        <source>&amp;About Quillo CV - Resume...</source>
        <translation>À &amp;propos de Quillo CV - Resume...</translation>
    </message>
    <message>
        <source>Help pages are in English</source>
        <translation>Les pages d&apos;aide sont en anglais</translation>
    </message>
    <message>
        <source>Create new CV project</source>
        <translation>Créer un nouveau projet de CV</translation>
    </message>
    <message>
        <source>Open existing CV project</source>
        <translation>Ouvrir un projet de CV existant</translation>
    </message>
    <message>
        <source>Save CV project</source>
        <translation>Enregistrer le projet de CV</translation>
    </message>
    <message>
        <source>Cut text</source>
        <translation>Couper le texte</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Paste text</source>
        <translation>Coller le texte</translation>
    </message>
    <message>
        <source>Export as Web page</source>
        <translation>Exporter en page web</translation>
    </message>
    <message>
        <source>Export as plain text</source>
        <translation>Exporter en texte brut</translation>
    </message>
    <message>
        <source>Export as Word document</source>
        <translation>Exporter en document Word</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Print CV</source>
        <translation>Imprimer le CV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style&#xa0;:</translation>
    </message>
    <message>
        <source>Change layout style</source>
        <translation>Changer le style de mise en page</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Change accent colour</source>
        <translation>Changer la couleur d&apos;accent</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Couleur d&apos;accent</translation>
    </message>
    <message>
        <source>Change the language of the CV&apos;s headings</source>
        <translation>Changer la langue des titres du CV</translation>
    </message>
    <message>
        <source>CV language</source>
        <translation>Langue du CV</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>Change font of whole document</source>
        <translation>Changer la police de tout le document</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Error loading xslDoc: </source>
        <translation>Erreur lors du chargement de xslDoc&#xa0;: </translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>Test for LibreOffice Writer at next startup</source>
        <translation>Rechercher LibreOffice Writer au prochain démarrage</translation>
    </message>
    <message>
        <source>Print background shading</source>
        <translation>Imprimer les trames de fond</translation>
    </message>
    <message>
        <source>Associate .cvp files with this program</source>
        <translation>Associer les fichiers .cvp à ce programme</translation>
    </message>
    <message>
        <source>Save recovery copies of unsaved changes</source>
        <translation>Enregistrer des copies de récupération des modifications non enregistrées</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>Vérifier l&apos;orthographe pendant la saisie</translation>
    </message>
    <message>
        <source>Spelling dictionaries installed: none</source>
        <translation>Dictionnaires orthographiques installés&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Spelling dictionaries installed: %1. A CV in another language is checked in English.</source>
        <translation>Dictionnaires orthographiques installés&#xa0;: %1. Un CV dans une autre langue est vérifié en anglais.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Spelling dictionaries</source>
        <translation>Dictionnaires orthographiques</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
</TS>
