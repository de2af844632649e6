<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CCVDOM</name>
    <message>
        <source>Unable to write data to project file, which is possibly corrupted. You may need to create a new project.</source>
        <translation>No se pueden escribir datos en el archivo de proyecto, que posiblemente esté dañado. Es posible que tenga que crear un proyecto nuevo.</translation>
    </message>
    <message>
        <source>The program is unable to save to this file; please use another file name or location.</source>
        <translation>El programa no puede guardar en este archivo; utilice otro nombre de archivo u otra ubicación.</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>Unable to save %1: %2.</source>
        <translation>No se puede guardar %1: %2.</translation>
    </message>
    <message>
        <source>Unable to load XML from file</source>
        <translation>No se puede cargar el XML del archivo</translation>
    </message>
</context>
<context>
    <name>CPreviewPrinter</name>
    <message>
        <source>The margins leave less than %1 inch of the page to print on</source>
        <translation>Los márgenes dejan menos de %1 pulgada de la página para imprimir</translation>
    </message>
    <message>
        <source>The preview is gone</source>
        <translation>La vista previa ya no existe</translation>
    </message>
    <message>
        <source>The page could not be printed</source>
        <translation>No se pudo imprimir la página</translation>
    </message>
    <message>
        <source>The page cannot be kept for printing in %1</source>
        <translation>No se puede guardar la página para imprimirla en %1</translation>
    </message>
    <message>
        <source>pdftoppm could not draw the pages (%1)</source>
        <translation>pdftoppm no pudo dibujar las páginas (%1)</translation>
    </message>
    <message>
        <source>No page was drawn for printing</source>
        <translation>No se dibujó ninguna página para imprimir</translation>
    </message>
    <message>
        <source>The pages could not be sent to the printer</source>
        <translation>No se pudieron enviar las páginas a la impresora</translation>
    </message>
    <message>
        <source>The page could not be made into a PDF</source>
        <translation>No se pudo convertir la página en PDF</translation>
    </message>
</context>
<context>
    <name>CRegistry</name>
    <message>
        <source>Key for &quot;%1&quot; is not currently open.</source>
        <translation>La clave de «%1» no está abierta en este momento.</translation>
    </message>
    <message>
        <source>Unable to write to %1 registry value</source>
        <translation>No se puede escribir en el valor del registro %1</translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; registry value</source>
        <translation>No se puede eliminar el valor del registro «%1»</translation>
    </message>
</context>
<context>
    <name>CVSections</name>
    <message>
        <source>first</source>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sexto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>Address Line 1:</source>
        <translation>Dirección (línea 1):</translation>
    </message>
    <message>
        <source>Address Line 2:</source>
        <translation>Dirección (línea 2):</translation>
    </message>
    <message>
        <source>Address Line 3:</source>
        <translation>Dirección (línea 3):</translation>
    </message>
    <message>
        <source>Address Line 4:</source>
        <translation>Dirección (línea 4):</translation>
    </message>
    <message>
        <source>Home Phone No:</source>
        <translation>Teléfono particular:</translation>
    </message>
    <message>
        <source>Work Phone No:</source>
        <translation>Teléfono del trabajo:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Name, DOB, Address</source>
        <translation>Nombre, fecha nac., dirección</translation>
    </message>
    <message>
        <source>Contact Details</source>
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <source>Career Objective:</source>
        <translation>Objetivo profesional:</translation>
    </message>
    <message>
        <source>Objective</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Reference message - eg. Written references are available on request.</source>
        <translation>Texto sobre referencias; p. ej., Se facilitarán referencias por escrito si se solicitan.</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referencias</translation>
    </message>
    <message>
        <source>Qualification gained:</source>
        <translation>Titulación obtenida:</translation>
    </message>
    <message>
        <source>University or Educational Institution:</source>
        <translation>Universidad o centro de estudios:</translation>
    </message>
    <message>
        <source>Dates Attended - eg. 1996 -1999:</source>
        <translation>Fechas de asistencia; p. ej., 1996-1999:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>&apos;Education&apos; set</source>
        <translation>conjunto «Formación»</translation>
    </message>
    <message>
        <source>Add an &apos;Education&apos; set</source>
        <translation>Añadir un conjunto «Formación»</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Formación</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Puesto:</translation>
    </message>
    <message>
        <source>Employer&apos;s Name:</source>
        <translation>Nombre de la empresa:</translation>
    </message>
    <message>
        <source>Dates Employed: - eg. 1996 - 1999</source>
        <translation>Fechas de empleo: p. ej., 1996 - 1999</translation>
    </message>
    <message>
        <source>Duties &amp;&amp; Responsibilities:</source>
        <translation>Funciones y responsabilidades:</translation>
    </message>
    <message>
        <source>&apos;Employment&apos; set</source>
        <translation>conjunto «Experiencia laboral»</translation>
    </message>
    <message>
        <source>Employment</source>
        <translation>Experiencia</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Aptitud:</translation>
    </message>
    <message>
        <source>&apos;Skill&apos;</source>
        <translation>elemento «Aptitud»</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Aptitudes</translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation>Interés:</translation>
    </message>
    <message>
        <source>&apos;Interest&apos;</source>
        <translation>elemento «Interés»</translation>
    </message>
    <message>
        <source>Interests</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tratamiento:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organización:</translation>
    </message>
    <message>
        <source>Phone/Fax:</source>
        <translation>Teléfono/fax:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>&apos;Reference&apos; set</source>
        <translation>conjunto «Referencia»</translation>
    </message>
    <message>
        <source>Referees</source>
        <translation>Personas de referencia</translation>
    </message>
    <message>
        <source>View %1 %2</source>
        <translation>Ver %1 %2</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Remove last %1</source>
        <translation>Quitar el último %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set); --export converts without a window</source>
        <translation>no hay ninguna pantalla en la que mostrar la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas); --export convierte sin ventana</translation>
    </message>
    <message>
        <source>quillocv: %1
Try &apos;quillocv --help&apos; for more information.
</source>
        <translation>quillocv: %1
Pruebe «quillocv --help» para obtener más información.
</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>the project cannot be written</source>
        <translation>no se puede escribir el proyecto</translation>
    </message>
    <message>
        <source>Another PDF is being made</source>
        <translation>Ya se está creando otro PDF</translation>
    </message>
    <message>
        <source>the CV read from it is no XML</source>
        <translation>el CV leído no es XML</translation>
    </message>
    <message>
        <source>not imported: </source>
        <translation>no importado: </translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>not a CV project: </source>
        <translation>no es un proyecto de CV: </translation>
    </message>
    <message>
        <source>not a CV project: its top element is not cv</source>
        <translation>no es un proyecto de CV: su elemento raíz no es cv</translation>
    </message>
    <message>
        <source>LibreOffice Writer is not installed</source>
        <translation>LibreOffice Writer no está instalado</translation>
    </message>
    <message>
        <source>no temporary folder for Writer&apos;s page</source>
        <translation>no hay carpeta temporal para la página de Writer</translation>
    </message>
    <message>
        <source>Writer could not store it</source>
        <translation>Writer no pudo guardarlo</translation>
    </message>
    <message>
        <source>standard input cannot be read</source>
        <translation>no se puede leer la entrada estándar</translation>
    </message>
    <message>
        <source>standard input cannot be kept: </source>
        <translation>no se puede conservar la entrada estándar: </translation>
    </message>
    <message>
        <source>the output cannot be read back: </source>
        <translation>no se puede volver a leer la salida: </translation>
    </message>
    <message>
        <source>standard output cannot be written</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>no temporary folder for standard input and output</source>
        <translation>no hay carpeta temporal para la entrada y la salida estándar</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta de salida %1</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 ya existe; --force lo reemplaza</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source> (- reads standard input)</source>
        <translation> (- lee la entrada estándar)</translation>
    </message>
    <message>
        <source>the output %1 would replace the input</source>
        <translation>la salida %1 reemplazaría la entrada</translation>
    </message>
    <message>
        <source>the output %1 was already written from another input</source>
        <translation>la salida %1 ya se escribió a partir de otra entrada</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>the margins leave less than %1 inch of the page to print on; choose smaller margins with --margins</source>
        <translation>los márgenes dejan menos de %1 pulgada de la página para imprimir; elija márgenes más pequeños con --margins</translation>
    </message>
    <message>
        <source>quillocv: %1: note: %2</source>
        <translation>quillocv: %1: nota: %2</translation>
    </message>
    <message>
        <source>quillocv: %1 -&gt; %2 (%3 s)</source>
        <translation>quillocv: %1 -&gt; %2 (%3 s)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>--import and --export may be given only once</source>
        <translation>--import y --export solo se pueden indicar una vez</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; the formats are html, txt, pdf, doc, docx, odt and json</source>
        <translation>formato desconocido «%1»; los formatos son html, txt, pdf, doc, docx, odt y json</translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;; the styles are %2</source>
        <translation>estilo desconocido «%1»; los estilos son %2</translation>
    </message>
    <message>
        <source>unknown font &quot;%1&quot;; the fonts are %2</source>
        <translation>fuente desconocida «%1»; las fuentes son %2</translation>
    </message>
    <message>
        <source>unknown accent colour &quot;%1&quot;; the accent colours are %2</source>
        <translation>color de acento desconocido «%1»; los colores de acento son %2</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are %2</source>
        <translation>idioma desconocido «%1»; los idiomas son %2</translation>
    </message>
    <message>
        <source>--margins needs a number of inches, 0 or more, not &quot;%1&quot;</source>
        <translation>--margins necesita un número de pulgadas, 0 o más, no «%1»</translation>
    </message>
    <message>
        <source>unknown input format &quot;%1&quot;; --from takes cvp or json</source>
        <translation>formato de entrada desconocido «%1»; --from admite cvp o json</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; the papers are a4 and letter</source>
        <translation>papel desconocido «%1»; los papeles son a4 y letter</translation>
    </message>
    <message>
        <source>-o may be given only once</source>
        <translation>-o solo se puede indicar una vez</translation>
    </message>
    <message>
        <source>-o needs a path</source>
        <translation>-o necesita una ruta</translation>
    </message>
    <message>
        <source>--export FORMAT or --import is needed</source>
        <translation>se necesita --export FORMATO o --import</translation>
    </message>
    <message>
        <source>no input file</source>
        <translation>no hay ningún archivo de entrada</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>la entrada estándar (-) solo se puede leer una vez</translation>
    </message>
    <message>
        <source>-o - (standard output) takes one input only</source>
        <translation>-o - (salida estándar) admite una sola entrada</translation>
    </message>
    <message>
        <source>standard input (-) needs -o PATH, or -o - for standard output</source>
        <translation>la entrada estándar (-) necesita -o RUTA, o -o - para la salida estándar</translation>
    </message>
    <message>
        <source>--quiet and --verbose do not go together</source>
        <translation>--quiet y --verbose no se pueden usar juntas</translation>
    </message>
    <message>
        <source>--import reads JSON Resume: --from cvp does not go with it</source>
        <translation>--import lee JSON Resume: --from cvp no se puede usar con esta opción</translation>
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
        <translation>Uso: quillocv [ARCHIVO...]
       quillocv --export FORMATO [--style NOMBRE] [--font NOMBRE] [-o RUTA] [--force] ARCHIVO...
                [--accent NOMBRE] [--margins PULGADAS] [--no-backgrounds] [--paper a4|letter]
                [--from cvp|json] [--language CÓDIGO] [--quiet | --verbose]
       quillocv --import [-o RUTA] [--force] [--language CÓDIGO] [--quiet | --verbose]
                ARCHIVO.json...

Sin opciones, abre en la ventana el primer proyecto de CV ARCHIVO y cada uno de
los siguientes en una ventana propia.

  --export FORMATO   convierte cada ARCHIVO (un proyecto de CV, o un JSON Resume si
                     termina en .json) sin ventana. FORMATO es html, txt, pdf,
                     doc, docx, odt o json.
  --import           crea un proyecto de CV (.cvp) de cada ARCHIVO JSON Resume.
  --style NOMBRE     el estilo: %1 (predeterminado: el del proyecto; si no, Simple).
  --font NOMBRE      la fuente: %2 (predeterminada: la del proyecto; si no, la del
                     estilo).
  --accent NOMBRE    el color de acento de Modern: %3 (predeterminado: el del
                     proyecto; si no, blue).
  --language CÓDIGO  el idioma del CV, para sus encabezados: %4 (predeterminado:
                     el del proyecto).
  -o RUTA            un archivo para una entrada, una carpeta para varias
                     (predeterminado: junto a cada entrada, con la extensión del
                     formato).
  --force            reemplaza los archivos existentes; sin esta opción, un archivo
                     existente es un error y se deja como está.
  --margins PULGADAS los márgenes del PDF (predeterminado: los de la configuración
                     de página de la ventana, 1).
  --no-backgrounds   omite los colores y las imágenes de fondo del PDF
                     (predeterminado: se imprimen, como los imprime la ventana).
  --paper NOMBRE     el papel del PDF: a4 o letter (predeterminado: el papel de la
                     configuración de página de la ventana, el de la impresora).
  -                  como ARCHIVO: lee la entrada estándar (necesita -o).
  --from FORMATO     el formato de la entrada estándar: cvp o json (predeterminado:
                     cvp; json con --import).
  -o -               escribe en la salida estándar (una sola entrada).
  --quiet            informa solo de los errores.
  --verbose          informa de cada archivo convertido, con su tiempo.
  -h, --help         muestra este texto.
  -v, --version      muestra la versión.

Estado de salida: 0 si se convirtieron todos los archivos, 1 si alguno falló (una
línea en la salida de errores estándar por cada uno), 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>quillocv: %1
Try &apos;quillocv --help&apos; for more information.
</source>
        <translation>quillocv: %1
Pruebe «quillocv --help» para obtener más información.
</translation>
    </message>
    <message>
        <source>the input cannot be kept: </source>
        <translation>no se puede conservar la entrada: </translation>
    </message>
    <message>
        <source>no temporary folder for the file</source>
        <translation>no hay carpeta temporal para el archivo</translation>
    </message>
</context>
<context>
    <name>CvHistory</name>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>%1 Set</source>
        <translation>conjunto «%1»</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>Web page, complete (*.htm,*.html)|*.html|All Files (*.*)|*.*</source>
        <translation>Página web completa (*.htm,*.html)|*.html|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Text file (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Archivo de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>Documento PDF (*.pdf)|*.pdf|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export as PDF file</source>
        <translation>Exportar como archivo PDF</translation>
    </message>
    <message>
        <source>Open file in your PDF viewer after saving?</source>
        <translation>¿Desea abrir el archivo en su visor de PDF después de guardarlo?</translation>
    </message>
    <message>
        <source>Unable to export as Web page.</source>
        <translation>No se puede exportar como página web.</translation>
    </message>
    <message>
        <source>Unable to open your text editor</source>
        <translation>No se puede abrir su editor de texto</translation>
    </message>
    <message>
        <source>Unable to save %1.</source>
        <translation>No se puede guardar %1.</translation>
    </message>
    <message>
        <source>Unable to export as PDF file.</source>
        <translation>No se puede exportar como archivo PDF.</translation>
    </message>
    <message>
        <source>No PDF viewer could be started on %1</source>
        <translation>No se pudo iniciar ningún visor de PDF con %1</translation>
    </message>
    <message>
        <source>Unable to print.</source>
        <translation>No se puede imprimir.</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>Error creating file extension key. Please check you are not a Restricted User.</source>
        <translation>Error al crear la clave de la extensión de archivo. Compruebe que no es un usuario restringido.</translation>
    </message>
    <message>
        <source>Error setting file extension. Please check you are not a Restricted User.</source>
        <translation>Error al establecer la extensión de archivo. Compruebe que no es un usuario restringido.</translation>
    </message>
    <message>
        <source>Error creating file description key. Please check you are not a Restricted User.</source>
        <translation>Error al crear la clave de la descripción de archivo. Compruebe que no es un usuario restringido.</translation>
    </message>
    <message>
        <source>Error setting file description. Please check you are not a Restricted User.</source>
        <translation>Error al establecer la descripción de archivo. Compruebe que no es un usuario restringido.</translation>
    </message>
    <message>
        <source>Error creating icon key. Please check you are not a Restricted User.</source>
        <translation>Error al crear la clave del icono. Compruebe que no es un usuario restringido.</translation>
    </message>
    <message>
        <source>Error setting icon path. Please check you are not a Restricted User.</source>
        <translation>Error al establecer la ruta del icono. Compruebe que no es un usuario restringido.</translation>
    </message>
    <message>
        <source>Error creating shell key. Please check you are not a Restricted User.</source>
        <translation>Error al crear la clave shell. Compruebe que no es un usuario restringido.</translation>
    </message>
    <message>
        <source>Error creating open key. Please check you are not a Restricted User.</source>
        <translation>Error al crear la clave open. Compruebe que no es un usuario restringido.</translation>
    </message>
    <message>
        <source>Error creating command key. Please check you are not a Restricted User.</source>
        <translation>Error al crear la clave command. Compruebe que no es un usuario restringido.</translation>
    </message>
    <message>
        <source>Error setting command key. Please check you are not a Restricted User.</source>
        <translation>Error al establecer la clave command. Compruebe que no es un usuario restringido.</translation>
    </message>
</context>
<context>
    <name>HtmlHelp</name>
    <message>
        <source>Cannot open the help file &quot;%1&quot;.</source>
        <translation>No se puede abrir el archivo de ayuda «%1».</translation>
    </message>
</context>
<context>
    <name>JsonResume</name>
    <message>
        <source>the personal details</source>
        <translation>los datos personales</translation>
    </message>
    <message>
        <source>the jobs</source>
        <translation>los empleos</translation>
    </message>
    <message>
        <source>the volunteer work</source>
        <translation>el voluntariado</translation>
    </message>
    <message>
        <source>the education</source>
        <translation>la formación</translation>
    </message>
    <message>
        <source>the awards</source>
        <translation>los premios</translation>
    </message>
    <message>
        <source>the certificates</source>
        <translation>los certificados</translation>
    </message>
    <message>
        <source>the publications</source>
        <translation>las publicaciones</translation>
    </message>
    <message>
        <source>the skills</source>
        <translation>las aptitudes</translation>
    </message>
    <message>
        <source>the languages</source>
        <translation>los idiomas</translation>
    </message>
    <message>
        <source>the interests</source>
        <translation>los intereses</translation>
    </message>
    <message>
        <source>the referees</source>
        <translation>las personas de referencia</translation>
    </message>
    <message>
        <source>the projects</source>
        <translation>los proyectos</translation>
    </message>
    <message>
        <source>the references message</source>
        <translation>el texto sobre referencias</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot;</source>
        <translation>la parte «%1»</translation>
    </message>
    <message>
        <source>job</source>
        <translation>empleo</translation>
    </message>
    <message>
        <source>volunteer role</source>
        <translation>puesto de voluntariado</translation>
    </message>
    <message>
        <source>education entry</source>
        <translation>entrada de formación</translation>
    </message>
    <message>
        <source>award</source>
        <translation>premio</translation>
    </message>
    <message>
        <source>certificate</source>
        <translation>certificado</translation>
    </message>
    <message>
        <source>publication</source>
        <translation>publicación</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>aptitud</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>interés</translation>
    </message>
    <message>
        <source>referee</source>
        <translation>persona de referencia</translation>
    </message>
    <message>
        <source>project</source>
        <translation>proyecto</translation>
    </message>
    <message>
        <source>item %1 of %2</source>
        <translation>elemento %1 de %2</translation>
    </message>
    <message>
        <source>web address</source>
        <translation>dirección web</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descripción</translation>
    </message>
    <message>
        <source>location</source>
        <translation>ubicación</translation>
    </message>
    <message>
        <source>address</source>
        <translation>dirección</translation>
    </message>
    <message>
        <source>profiles</source>
        <translation>perfiles</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>resumen</translation>
    </message>
    <message>
        <source>highlights</source>
        <translation>aspectos destacados</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>palabras clave</translation>
    </message>
    <message>
        <source>start date</source>
        <translation>fecha de inicio</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>fecha de finalización</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>fechas</translation>
    </message>
    <message>
        <source>kind of study</source>
        <translation>tipo de estudios</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>materia</translation>
    </message>
    <message>
        <source>score</source>
        <translation>calificación</translation>
    </message>
    <message>
        <source>courses</source>
        <translation>cursos</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>position</source>
        <translation>puesto</translation>
    </message>
    <message>
        <source>phone number</source>
        <translation>número de teléfono</translation>
    </message>
    <message>
        <source>work phone number</source>
        <translation>número de teléfono del trabajo</translation>
    </message>
    <message>
        <source>mobile number</source>
        <translation>número de móvil</translation>
    </message>
    <message>
        <source>e-mail address</source>
        <translation>dirección de correo electrónico</translation>
    </message>
    <message>
        <source>date of birth</source>
        <translation>fecha de nacimiento</translation>
    </message>
    <message>
        <source>city</source>
        <translation>ciudad</translation>
    </message>
    <message>
        <source>region</source>
        <translation>región</translation>
    </message>
    <message>
        <source>postal code</source>
        <translation>código postal</translation>
    </message>
    <message>
        <source>country code</source>
        <translation>código de país</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>referencia</translation>
    </message>
    <message>
        <source>organisation</source>
        <translation>organización</translation>
    </message>
    <message>
        <source>references message</source>
        <translation>texto sobre referencias</translation>
    </message>
    <message>
        <source>It is not JSON: %1 at character %2.</source>
        <translation>No es JSON: %1 en el carácter %2.</translation>
    </message>
    <message>
        <source>It is not a JSON Resume: its top level is not an object.</source>
        <translation>No es un JSON Resume: su nivel superior no es un objeto.</translation>
    </message>
    <message>
        <source>It is not a JSON Resume: it has none of its sections.</source>
        <translation>No es un JSON Resume: no tiene ninguna de sus secciones.</translation>
    </message>
    <message>
        <source>It is not a JSON Resume: &quot;%1&quot; is not %2.</source>
        <translation>No es un JSON Resume: «%1» no es %2.</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>a list of objects</source>
        <translation>una lista de objetos</translation>
    </message>
    <message>
        <source>The empty CV cannot be read.</source>
        <translation>No se puede leer el CV vacío.</translation>
    </message>
    <message>
        <source>%1: the file does not exist.</source>
        <translation>%1: el archivo no existe.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a JSON Resume (%2 bytes; at most %3).</source>
        <translation>%1: el archivo es demasiado grande para un JSON Resume (%2 bytes; como máximo %3).</translation>
    </message>
    <message>
        <source>%1: the file is too large for a JSON Resume.</source>
        <translation>%1: el archivo es demasiado grande para un JSON Resume.</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>These parts of the JSON Resume have no place in the CV and were not imported:</source>
        <translation>Estas partes del JSON Resume no tienen cabida en el CV y no se han importado:</translation>
    </message>
</context>
<context>
    <name>PageFitting</name>
    <message>
        <source>The PDF could not be started</source>
        <translation>No se pudo iniciar el PDF</translation>
    </message>
    <message>
        <source>The page could not be made</source>
        <translation>No se pudo crear la página</translation>
    </message>
    <message>
        <source>The PDF could not be made</source>
        <translation>No se pudo crear el PDF</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>The margins leave less than 1 inch of the page to print on; please choose smaller margins.</source>
        <translation>Los márgenes dejan menos de 1 pulgada de la página para imprimir; elija márgenes más pequeños.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>The page could not be loaded</source>
        <translation>No se pudo cargar la página</translation>
    </message>
    <message>
        <source>The page could not be written for the PDF: %1</source>
        <translation>No se pudo escribir la página para el PDF: %1</translation>
    </message>
    <message>
        <source>The page could not be made into a PDF</source>
        <translation>No se pudo convertir la página en PDF</translation>
    </message>
    <message>
        <source>Another PDF is being made</source>
        <translation>Ya se está creando otro PDF</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>The last page holds no text</source>
        <translation>La última página no contiene texto</translation>
    </message>
    <message>
        <source>The last page holds only 1 line</source>
        <translation>La última página contiene solo 1 línea</translation>
    </message>
    <message>
        <source>The last page holds only %1 lines</source>
        <translation>La última página contiene solo %1 líneas</translation>
    </message>
    <message>
        <source>Print Preview - Quillo CV - Resume</source>
        <translation>Vista previa de impresión - Quillo CV - Resume</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>&amp;Exportar como PDF...</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom:</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>The pages could not be made.</source>
        <translation>No se pudieron crear las páginas.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>CV Project (*.cvp)|*.cvp|All Files (*.*)|*.*</source>
        <translation>Proyecto de CV (*.cvp)|*.cvp|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened. Replace it with your version?</source>
        <translation>Otro programa ha modificado %1 desde que se abrió. ¿Desea reemplazarlo con su versión?</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Unsaved project</source>
        <translation>Proyecto sin guardar</translation>
    </message>
    <message>
        <source> (changed since)</source>
        <translation> (modificado desde entonces)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Quillo CV - Resume closed without saving your changes to these projects:

%1

Recover them?</source>
        <translation>Quillo CV - Resume se cerró sin guardar los cambios de estos proyectos:

%1

¿Desea recuperarlos?</translation>
    </message>
    <message>
        <source>Recover all</source>
        <translation>Recuperar todos</translation>
    </message>
    <message>
        <source>Discard all</source>
        <translation>Descartar todos</translation>
    </message>
    <message>
        <source>One by one</source>
        <translation>Uno por uno</translation>
    </message>
    <message>
        <source>Quillo CV - Resume closed without saving your changes to %1. </source>
        <translation>Quillo CV - Resume se cerró sin guardar los cambios de %1. </translation>
    </message>
    <message>
        <source>%1 has been changed since. Recover your changes anyway?</source>
        <translation>%1 se ha modificado desde entonces. ¿Desea recuperar sus cambios de todos modos?</translation>
    </message>
    <message>
        <source>Recover them?</source>
        <translation>¿Desea recuperarlos?</translation>
    </message>
    <message>
        <source>The recovery copy of %1 cannot be read; it has been kept as %2.</source>
        <translation>No se puede leer la copia de recuperación de %1; se ha conservado como %2.</translation>
    </message>
    <message>
        <source>%1 more recovery copies cannot be read; they have been kept in %2.</source>
        <translation>No se pueden leer %1 copias de recuperación más; se han conservado en %2.</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>it cannot be written</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>its lock file cannot be made</source>
        <translation>no se puede crear su archivo de bloqueo</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>Your page set-up and file type settings cannot be saved to %1: %2. Changes to them are kept only until the program ends.</source>
        <translation>No se puede guardar la configuración de página ni la de tipos de archivo en %1: %2. Los cambios se conservan solo hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a regular file</source>
        <translation>es un enlace a %1, no a un archivo normal</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>es un enlace que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>it is a link to another user&apos;s file</source>
        <translation>es un enlace a un archivo de otro usuario</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it cannot be written</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>the settings are locked</source>
        <translation>la configuración está bloqueada</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>the settings could not be written whole</source>
        <translation>no se pudo escribir la configuración completa</translation>
    </message>
    <message>
        <source>Your settings cannot be saved to %1: %2. Changes to them are kept only until the program ends.</source>
        <translation>No se puede guardar su configuración en %1: %2. Los cambios se conservan solo hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>SpellUnderline</name>
    <message>
        <source>Add to Dictionary</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Omitir todo</translation>
    </message>
    <message>
        <source>Unable to add %1 to the dictionary: %2.</source>
        <translation>No se puede añadir %1 al diccionario: %2.</translation>
    </message>
</context>
<context>
    <name>WebEngine</name>
    <message>
        <source>The web engine plugin (%1) cannot be loaded.</source>
        <translation>No se puede cargar el complemento del motor web (%1).</translation>
    </message>
    <message>
        <source>The web engine plugin (%1) is not installed.</source>
        <translation>El complemento del motor web (%1) no está instalado.</translation>
    </message>
    <message>
        <source>The web engine plugin cannot be loaded:</source>
        <translation>No se puede cargar el complemento del motor web:</translation>
    </message>
</context>
<context>
    <name>WordExport</name>
    <message>
        <source>its header is incomplete</source>
        <translation>su cabecera está incompleta</translation>
    </message>
    <message>
        <source>its allocation table is incomplete</source>
        <translation>su tabla de asignación está incompleta</translation>
    </message>
    <message>
        <source>its allocation table is cut off</source>
        <translation>su tabla de asignación está truncada</translation>
    </message>
    <message>
        <source>it is cut off after %1 bytes</source>
        <translation>está truncado después de %1 bytes</translation>
    </message>
    <message>
        <source>its directory is cut off</source>
        <translation>su directorio está truncado</translation>
    </message>
    <message>
        <source>its directory has no root</source>
        <translation>su directorio no tiene raíz</translation>
    </message>
    <message>
        <source>its stream %1 is cut off</source>
        <translation>su flujo %1 está truncado</translation>
    </message>
    <message>
        <source>its table of small streams is cut off</source>
        <translation>su tabla de flujos pequeños está truncada</translation>
    </message>
    <message>
        <source>it is larger than any document the export makes</source>
        <translation>es más grande que cualquier documento que crea la exportación</translation>
    </message>
    <message>
        <source>LibreOffice Writer could not write the document</source>
        <translation>LibreOffice Writer no pudo escribir el documento</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is not a document</source>
        <translation>no es un documento</translation>
    </message>
    <message>
        <source>LibreOffice (soffice) is not on the search path</source>
        <translation>LibreOffice (soffice) no está en la ruta de búsqueda</translation>
    </message>
    <message>
        <source>%1 cannot be run</source>
        <translation>no se puede ejecutar %1</translation>
    </message>
    <message>
        <source>The Word export script qlcv_word.py is missing</source>
        <translation>Falta el script de exportación a Word qlcv_word.py</translation>
    </message>
    <message>
        <source>The template qlcv.ott is missing</source>
        <translation>Falta la plantilla qlcv.ott</translation>
    </message>
    <message>
        <source>No file name was given for the Word document</source>
        <translation>No se indicó ningún nombre de archivo para el documento de Word</translation>
    </message>
    <message>
        <source>No private temporary folder: %1</source>
        <translation>No hay carpeta temporal privada: %1</translation>
    </message>
    <message>
        <source>No profile folder for Writer: %1</source>
        <translation>No hay carpeta de perfil para Writer: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>no se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: the disk is full and Writer was stopped</source>
        <translation>no se puede escribir %1: el disco está lleno y se detuvo Writer</translation>
    </message>
    <message>
        <source>Writer did not finish within %1 s and was stopped</source>
        <translation>Writer no terminó en %1 s y se detuvo</translation>
    </message>
    <message>
        <source>LibreOffice Writer ended during the export</source>
        <translation>LibreOffice Writer se cerró durante la exportación</translation>
    </message>
    <message>
        <source>The Word export was stopped</source>
        <translation>Se detuvo la exportación a Word</translation>
    </message>
    <message>
        <source>The Word export ended abnormally</source>
        <translation>La exportación a Word terminó de forma anómala</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>no se puede escribir %1 (%2)</translation>
    </message>
    <message>
        <source>The Word export ended with code %1</source>
        <translation>La exportación a Word terminó con el código %1</translation>
    </message>
    <message>
        <source>Writer stored no whole document at %1: %2</source>
        <translation>Writer no guardó ningún documento completo en %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>LibreOffice Writer 6 or newer does not appear to be installed. Export to Word will not be available.</source>
        <translation>Parece que LibreOffice Writer 6 o posterior no está instalado. La exportación a Word no estará disponible.</translation>
    </message>
    <message>
        <source>Unable to create Word document. If problems persists, please re-install this program.</source>
        <translation>No se puede crear el documento de Word. Si el problema persiste, vuelva a instalar este programa.</translation>
    </message>
    <message>
        <source>Unable to export as Word document. %1 could not be written: %2. Any earlier file of that name is kept as it was.</source>
        <translation>No se puede exportar como documento de Word. No se pudo escribir %1: %2. Cualquier archivo anterior con ese nombre se conserva tal como estaba.</translation>
    </message>
    <message>
        <source>LibreOffice Writer did not finish the Word document within %1 seconds and was stopped. Nothing was stored; please try again.</source>
        <translation>LibreOffice Writer no terminó el documento de Word en %1 segundos y se detuvo. No se guardó nada; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Word 97-2003 document (*.doc)</source>
        <translation>Documento de Word 97-2003 (*.doc)</translation>
    </message>
    <message>
        <source>Word document (*.docx)</source>
        <translation>Documento de Word (*.docx)</translation>
    </message>
    <message>
        <source>OpenDocument text (*.odt)</source>
        <translation>Texto OpenDocument (*.odt)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <source>The document is empty: it must have a top level element.</source>
        <translation>El documento está vacío: debe tener un elemento de nivel superior.</translation>
    </message>
    <message>
        <source>The document is too large.</source>
        <translation>El documento es demasiado grande.</translation>
    </message>
    <message>
        <source>The document must have a top level element.</source>
        <translation>El documento debe tener un elemento de nivel superior.</translation>
    </message>
    <message>
        <source>The document is not well-formed XML.</source>
        <translation>El documento no es XML bien formado.</translation>
    </message>
    <message>
        <source>The document&apos;s entities expand to too much text.</source>
        <translation>Las entidades del documento se expanden a demasiado texto.</translation>
    </message>
    <message>
        <source>The system cannot locate the object specified.</source>
        <translation>El sistema no puede encontrar el objeto especificado.</translation>
    </message>
    <message>
        <source>The path names a folder, not a file.</source>
        <translation>La ruta indica una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The path does not name a regular file.</source>
        <translation>La ruta no indica un archivo normal.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>The document is empty.</source>
        <translation>El documento está vacío.</translation>
    </message>
</context>
<context>
    <name>XslTemplate</name>
    <message>
        <source>The style sheet is empty.</source>
        <translation>La hoja de estilos está vacía.</translation>
    </message>
    <message>
        <source>The document is not a valid style sheet.</source>
        <translation>El documento no es una hoja de estilos válida.</translation>
    </message>
    <message>
        <source>No style sheet has been compiled.</source>
        <translation>No se ha compilado ninguna hoja de estilos.</translation>
    </message>
    <message>
        <source>The transformation failed.</source>
        <translation>Falló la transformación.</translation>
    </message>
    <message>
        <source>The transformation&apos;s result could not be written.</source>
        <translation>No se pudo escribir el resultado de la transformación.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Quillo CV - Resume</source>
        <translation>Acerca de Quillo CV - Resume</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>Copyright © 2026 Halvern Software. All rights reserved.</source>
        <translation>Copyright © 2026 Halvern Software. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>frmEmail</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacte con nosotros</translation>
    </message>
    <message>
        <source>We welcome your comments and suggestions. Email us by clicking the link:</source>
        <translation>Sus comentarios y sugerencias son bienvenidos. Escríbanos haciendo clic en el enlace:</translation>
    </message>
</context>
<context>
    <name>frmExportMsg</name>
    <message>
        <source>Open file after saving?</source>
        <translation>¿Desea abrir el archivo después de guardarlo?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Exportar archivo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Export as Web page file</source>
        <translation>Exportar como archivo de página web</translation>
    </message>
    <message>
        <source>Open file in your web browser after saving?</source>
        <translation>¿Desea abrir el archivo en su navegador web después de guardarlo?</translation>
    </message>
    <message>
        <source>Export as text file</source>
        <translation>Exportar como archivo de texto</translation>
    </message>
    <message>
        <source>Open text file in your text editor after saving?</source>
        <translation>¿Desea abrir el archivo de texto en su editor de texto después de guardarlo?</translation>
    </message>
    <message>
        <source>Export as Word file</source>
        <translation>Exportar como archivo de Word</translation>
    </message>
    <message>
        <source>Open file in LibreOffice Writer after saving?</source>
        <translation>¿Desea abrir el archivo en LibreOffice Writer después de guardarlo?</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help navigation</source>
        <translation>Navegación de la ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Show the first page of the help</source>
        <translation>Mostrar la primera página de la ayuda</translation>
    </message>
    <message>
        <source>Show the previous page</source>
        <translation>Mostrar la página anterior</translation>
    </message>
    <message>
        <source>Show the next page</source>
        <translation>Mostrar la página siguiente</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Quillo CV - Resume Help</source>
        <translation>Ayuda de Quillo CV - Resume</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Scroll the referee fields</source>
        <translation>Desplazar los campos de las personas de referencia</translation>
    </message>
    <message>
        <source>Unsaved project - </source>
        <translation>Proyecto sin guardar - </translation>
    </message>
    <message>
        <source>Save changes to the CV project?</source>
        <translation>¿Desea guardar los cambios del proyecto de CV?</translation>
    </message>
    <message>
        <source>Please select a CV Project (*.cvp) file</source>
        <translation>Seleccione un archivo de proyecto de CV (*.cvp)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the CV Project?</source>
        <translation>¿Desea guardar los cambios del proyecto de CV?</translation>
    </message>
    <message>
        <source>Unable to load document - please check name</source>
        <translation>No se puede cargar el documento; compruebe el nombre</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo </source>
        <translation>&amp;Deshacer </translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo </source>
        <translation>&amp;Rehacer </translation>
    </message>
    <message>
        <source>Recovery copies cannot be saved: %1. Save your work.</source>
        <translation>No se pueden guardar copias de recuperación: %1. Guarde su trabajo.</translation>
    </message>
    <message>
        <source>JSON Resume (*.json)|*.json|All Files (*.*)|*.*</source>
        <translation>JSON Resume (*.json)|*.json|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Unable to import JSON Resume.

</source>
        <translation>No se puede importar el JSON Resume.

</translation>
    </message>
    <message>
        <source>Unable to export JSON Resume.</source>
        <translation>No se puede exportar el JSON Resume.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open CV Project...</source>
        <translation>&amp;Abrir proyecto de CV...</translation>
    </message>
    <message>
        <source>&amp;New CV Project...</source>
        <translation>&amp;Nuevo proyecto de CV...</translation>
    </message>
    <message>
        <source>Sav&amp;e CV Project As...</source>
        <translation>Guardar proyecto de CV &amp;como...</translation>
    </message>
    <message>
        <source>Sa&amp;ve CV Project</source>
        <translation>&amp;Guardar proyecto de CV</translation>
    </message>
    <message>
        <source>&amp;Import JSON Resume...</source>
        <translation>I&amp;mportar JSON Resume...</translation>
    </message>
    <message>
        <source>Export &amp;JSON Resume...</source>
        <translation>E&amp;xportar JSON Resume...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Con&amp;figurar página...</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>Pr&amp;eferencias...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Quillo CV - Resume &amp;Help</source>
        <translation>&amp;Ayuda de Quillo CV - Resume</translation>
    </message>
    <message>
        <source>Contact &amp;us...</source>
        <translation>&amp;Contacte con nosotros...</translation>
    </message>
    <message>
        <source>&amp;About Quillo CV - Resume...</source>
        <translation>Acerca &amp;de Quillo CV - Resume...</translation>
    </message>
    <message>
        <source>Help pages are in English</source>
        <translation>Las páginas de ayuda están en inglés</translation>
    </message>
    <message>
        <source>Create new CV project</source>
        <translation>Crear un proyecto de CV nuevo</translation>
    </message>
    <message>
        <source>Open existing CV project</source>
        <translation>Abrir un proyecto de CV existente</translation>
    </message>
    <message>
        <source>Save CV project</source>
        <translation>Guardar el proyecto de CV</translation>
    </message>
    <message>
        <source>Cut text</source>
        <translation>Cortar texto</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Paste text</source>
        <translation>Pegar texto</translation>
    </message>
    <message>
        <source>Export as Web page</source>
        <translation>Exportar como página web</translation>
    </message>
    <message>
        <source>Export as plain text</source>
        <translation>Exportar como texto sin formato</translation>
    </message>
    <message>
        <source>Export as Word document</source>
        <translation>Exportar como documento de Word</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>Print CV</source>
        <translation>Imprimir CV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Change layout style</source>
        <translation>Cambiar el estilo del diseño</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Change accent colour</source>
        <translation>Cambiar el color de acento</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Change the language of the CV&apos;s headings</source>
        <translation>Cambiar el idioma de los encabezados del CV</translation>
    </message>
    <message>
        <source>CV language</source>
        <translation>Idioma del CV</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Change font of whole document</source>
        <translation>Cambiar la fuente de todo el documento</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Error loading xslDoc: </source>
        <translation>Error al cargar xslDoc: </translation>
    </message>
</context>
<context>
    <name>frmPreferences</name>
    <message>
        <source>Test for LibreOffice Writer at next startup</source>
        <translation>Comprobar si está LibreOffice Writer en el próximo inicio</translation>
    </message>
    <message>
        <source>Print background shading</source>
        <translation>Imprimir el sombreado de fondo</translation>
    </message>
    <message>
        <source>Associate .cvp files with this program</source>
        <translation>Asociar los archivos .cvp con este programa</translation>
    </message>
    <message>
        <source>Save recovery copies of unsaved changes</source>
        <translation>Guardar copias de recuperación de los cambios sin guardar</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>Revisar la ortografía mientras escribe</translation>
    </message>
    <message>
        <source>Spelling dictionaries installed: none</source>
        <translation>Diccionarios ortográficos instalados: ninguno</translation>
    </message>
    <message>
        <source>Spelling dictionaries installed: %1. A CV in another language is checked in English.</source>
        <translation>Diccionarios ortográficos instalados: %1. Un CV en otro idioma se revisa en inglés.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Spelling dictionaries</source>
        <translation>Diccionarios ortográficos</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
</context>
</TS>
