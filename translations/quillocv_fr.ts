<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CCVDOM</name>
    <message>
        <source>Unable to write data to project file, which is possibly corrupted. You may need to create a new project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is unable to save to this file; please use another file name or location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load XML from file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPreviewPrinter</name>
    <message>
        <source>The margins leave less than %1 inch of the page to print on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview is gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page cannot be kept for printing in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pdftoppm could not draw the pages (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page was drawn for printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages could not be sent to the printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be made into a PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRegistry</name>
    <message>
        <source>Key for &quot;%1&quot; is not currently open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1 registry value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; registry value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVSections</name>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Line 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Line 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Line 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Line 4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Phone No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Phone No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, DOB, Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Career Objective:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference message - eg. Written references are available on request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualification gained:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>University or Educational Institution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates Attended - eg. 1996 -1999:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Education&apos; set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an &apos;Education&apos; set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Education</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employer&apos;s Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates Employed: - eg. 1996 - 1999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duties &amp;&amp; Responsibilities:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Employment&apos; set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Employment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Skill&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Interest&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone/Fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Reference&apos; set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove last %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set); --export converts without a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quillocv: %1
Try &apos;quillocv --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>the project cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another PDF is being made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CV read from it is no XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not imported: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a CV project: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a CV project: its top element is not cv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice Writer is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temporary folder for Writer&apos;s page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writer could not store it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input cannot be kept: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output cannot be read back: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temporary folder for standard input and output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (- reads standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output %1 would replace the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output %1 was already written from another input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the margins leave less than %1 inch of the page to print on; choose smaller margins with --margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quillocv: %1: note: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quillocv: %1 -&gt; %2 (%3 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--import and --export may be given only once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; the formats are html, txt, pdf, doc, docx, odt and json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;; the styles are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown font &quot;%1&quot;; the fonts are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown accent colour &quot;%1&quot;; the accent colours are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--margins needs a number of inches, 0 or more, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown input format &quot;%1&quot;; --from takes cvp or json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; the papers are a4 and letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o may be given only once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o needs a path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export FORMAT or --import is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o - (standard output) takes one input only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input (-) needs -o PATH, or -o - for standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--import reads JSON Resume: --from cvp does not go with it</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quillocv: %1
Try &apos;quillocv --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the input cannot be kept: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temporary folder for the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CvHistory</name>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>Web page, complete (*.htm,*.html)|*.html|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file in your PDF viewer after saving?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to export as Web page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open your text editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to export as PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PDF viewer could be started on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to print.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>Error creating file extension key. Please check you are not a Restricted User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting file extension. Please check you are not a Restricted User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating file description key. Please check you are not a Restricted User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting file description. Please check you are not a Restricted User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating icon key. Please check you are not a Restricted User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting icon path. Please check you are not a Restricted User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating shell key. Please check you are not a Restricted User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating open key. Please check you are not a Restricted User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating command key. Please check you are not a Restricted User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting command key. Please check you are not a Restricted User.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlHelp</name>
    <message>
        <source>Cannot open the help file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JsonResume</name>
    <message>
        <source>the personal details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the volunteer work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the education</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the awards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the publications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the interests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the referees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the references message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volunteer role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>education entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>award</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>publication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>referee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kind of study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>courses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>work phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mobile number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>postal code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>country code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>organisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>references message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not JSON: %1 at character %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a JSON Resume: its top level is not an object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a JSON Resume: it has none of its sections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a JSON Resume: &quot;%1&quot; is not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a list of objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The empty CV cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is too large for a JSON Resume (%2 bytes; at most %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is too large for a JSON Resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These parts of the JSON Resume have no place in the CV and were not imported:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageFitting</name>
    <message>
        <source>The PDF could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF could not be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>The margins leave less than 1 inch of the page to print on; please choose smaller margins.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>The page could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be written for the PDF: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be made into a PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another PDF is being made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>The last page holds no text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last page holds only 1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last page holds only %1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview - Quillo CV - Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>CV Project (*.cvp)|*.cvp|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened. Replace it with your version?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Unsaved project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (changed since)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillo CV - Resume closed without saving your changes to these projects:

%1

Recover them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One by one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillo CV - Resume closed without saving your changes to %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed since. Recover your changes anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy of %1 cannot be read; it has been kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more recovery copies cannot be read; they have been kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>it cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your page set-up and file type settings cannot be saved to %1: %2. Changes to them are kept only until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, not to a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to another user&apos;s file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>No file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings are locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings could not be written whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings cannot be saved to %1: %2. Changes to them are kept only until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellUnderline</name>
    <message>
        <source>Add to Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add %1 to the dictionary: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebEngine</name>
    <message>
        <source>The web engine plugin (%1) cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web engine plugin (%1) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web engine plugin cannot be loaded:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordExport</name>
    <message>
        <source>its header is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its allocation table is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its allocation table is cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut off after %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its directory is cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its directory has no root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stream %1 is cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its table of small streams is cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than any document the export makes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice Writer could not write the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice (soffice) is not on the search path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Word export script qlcv_word.py is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template qlcv.ott is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name was given for the Word document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No private temporary folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profile folder for Writer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: the disk is full and Writer was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writer did not finish within %1 s and was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice Writer ended during the export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Word export was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Word export ended abnormally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Word export ended with code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writer stored no whole document at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice Writer 6 or newer does not appear to be installed. Export to Word will not be available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create Word document. If problems persists, please re-install this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to export as Word document. %1 could not be written: %2. Any earlier file of that name is kept as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LibreOffice Writer did not finish the Word document within %1 seconds and was stopped. Nothing was stored; please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word 97-2003 document (*.doc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word document (*.docx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenDocument text (*.odt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <source>The document is empty: it must have a top level element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document must have a top level element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is not well-formed XML.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document&apos;s entities expand to too much text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system cannot locate the object specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path names a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path does not name a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XslTemplate</name>
    <message>
        <source>The style sheet is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is not a valid style sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No style sheet has been compiled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transformation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transformation&apos;s result could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillo CV - Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Halvern Software. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEmail</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We welcome your comments and suggestions. Email us by clicking the link:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmExportMsg</name>
    <message>
        <source>Open file after saving?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Web page file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file in your web browser after saving?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open text file in your text editor after saving?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file in LibreOffice Writer after saving?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the first page of the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillo CV - Resume Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the referee fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved project - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to the CV project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a CV Project (*.cvp) file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes to the CV Project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load document - please check name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery copies cannot be saved: %1. Save your work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Resume (*.json)|*.json|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to import JSON Resume.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to export JSON Resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open CV Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New CV Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sav&amp;e CV Project As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve CV Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import JSON Resume...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;JSON Resume...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillo CV - Resume &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact &amp;us...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quillo CV - Resume...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help pages are in English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new CV project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open existing CV project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save CV project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Word document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print CV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change layout style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change accent colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the language of the CV&apos;s headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CV language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font of whole document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading xslDoc: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>Test for LibreOffice Writer at next startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print background shading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associate .cvp files with this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save recovery copies of unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling dictionaries installed: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling dictionaries installed: %1. A CV in another language is checked in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling dictionaries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
