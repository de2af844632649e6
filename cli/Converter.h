// The command-line converter: CV projects and JSON Resume files into every output the window
// makes, with the same renderer and exporters, and no window.
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for.
struct ConverterOptions {
    enum Mode { Convert, Help, Version };
    Mode mode = Convert;
    QString sFormat;     // html, txt, pdf, doc, docx, odt, json; cvp for --import
    int nStyle = -1;     // the style list position; -1: the project's style, else Simple
    QString sFont;       // "": the project's font, else the style's own
    QString sAccent;     // --accent, an accent name; "": the project's, else the default
    QString sLanguage;   // --language: the CV's language code; "": the project's own
    QString sOutput;     // -o; "": beside each input
    bool bForce = false; // replace existing files
    // The page set-up of a PDF: the window's own (PageSetup::ProgramValues) unless given.
    double nMarginsInches = -1;  // --margins; -1: the window's
    bool bNoBackgrounds = false; // --no-backgrounds
    QString sPaper;              // --paper: "a4" or "letter"; "": the window's printer's paper
    QStringList inputs;          // "-": standard input
    QString sFrom;               // --from: the format of standard input, "cvp" or "json"; "": cvp
                                 // (json for --import)
    bool bQuiet = false;         // --quiet: failures only
    bool bVerbose = false;       // --verbose: one line for each file converted, with its time
    // -o -: the one output goes to standard output.
    bool ToStandardOutput() const { return sOutput == QLatin1String("-"); }
};

struct ParsedCommandLine {
    bool ok = false;
    QString error; // the usage error when not ok
    ConverterOptions options;
};

// True when the arguments (without the program's name) are the converter's: --export,
// --import, --help or --version anywhere among them.
bool IsConverterCommandLine(const QStringList& args);

// The arguments (without the program's name) as options, or the usage error.
ParsedCommandLine ParseConverterCommandLine(const QStringList& args);

// The text of --help.
QString ConverterUsage();

// Runs the converter on the process's command line: 0 when every file was converted, 1 when
// any failed, 2 for a usage error. Makes its own application.
int RunConverter(int argc, char* argv[]);
