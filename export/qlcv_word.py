#!/usr/bin/python3
# Quillo CV - Resume: builds the Word document of the preview page in a private, headless Writer.
#
# Run by the program with Debian's /usr/bin/python3 (python3-uno). It starts its own soffice on a
# throw-away profile, makes a document from the program's template, inserts the preview page,
# gives the whole text the preview's font, fits the first table to the page width, keeps its rows
# from breaking across pages and stores the document in the "MS Word 97" format.
#
# Progress goes to stdout one word a line ("started", "created", "storing", "stored"); a failure
# is one line "error: <reason>" on stderr. Exit codes: 0 stored; 2 the document could not be
# created (Writer, its connection or the template); 3 a later step failed (nothing, or nothing
# complete, stored); 4 bad arguments.

import argparse
import html.parser
import os
import re
import subprocess
import sys
import time
import uuid

EXIT_OK = 0
EXIT_CREATE = 2
EXIT_EXPORT = 3
EXIT_USAGE = 4

# com.sun.star.text.HoriOrientation.FULL: the table spans the page between the margins.
HORI_FULL = 6
# com.sun.star.text.VertOrientation: where a cell's text stands.
VERT_TOP = 1
VERT_CENTER = 2


class StepFailed(Exception):
    def __init__(self, code, reason):
        super().__init__(reason)
        self.code = code
        self.reason = reason


def say(word):
    print(word, flush=True)


def prop(uno, name, value):
    p = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
    p.Name = name
    p.Value = value
    return p


def start_office(soffice, profile_url, pipe_name):
    args = [
        soffice,
        "-env:UserInstallation=" + profile_url,
        "--headless",
        "--invisible",
        "--norestore",
        "--nologo",
        "--nodefault",
        "--nolockcheck",
        "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % pipe_name,
    ]
    try:
        return subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, close_fds=True)
    except OSError as error:
        raise StepFailed(EXIT_CREATE, "cannot start %s: %s" % (soffice, error.strerror))


def connect(uno, office, pipe_name, timeout):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe_name
    deadline = time.monotonic() + timeout
    NoConnect = uno.getClass("com.sun.star.connection.NoConnectException")
    while True:
        try:
            return resolver.resolve(url)
        except NoConnect:
            pass
        if office is not None and office.poll() is not None:
            raise StepFailed(EXIT_CREATE, "Writer ended before it could be reached (exit %d)"
                             % office.returncode)
        if time.monotonic() > deadline:
            raise StepFailed(EXIT_CREATE, "Writer could not be reached within %d s" % timeout)
        time.sleep(0.05)


def set_font(text, font):
    cursor = text.createTextCursor()
    cursor.gotoStart(False)
    cursor.gotoEnd(True)
    cursor.setPropertyValue("CharFontName", font)


class _FirstTable(html.parser.HTMLParser):
    """Finds where the page's first table tag is and what it says."""

    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.position = None
        self.tag = None

    def handle_starttag(self, tag, attrs):
        if tag == "table" and self.position is None:
            self.position = self.getpos()
            self.tag = self.get_starttag_text()


ALIGN = re.compile(r"""\s+align\s*=\s*("[^"]*"|'[^']*'|[^\s>]+)""", re.IGNORECASE)
CLASS = re.compile(r'\bclass\s*=\s*"([^"]*)"', re.IGNORECASE)
STYLE = re.compile(r"""<style[^>]*>(.*?)</style>""", re.IGNORECASE | re.DOTALL)
RULE = re.compile(r"""\.([A-Za-z0-9_-]+)\s*\{([^}]*)\}""")
SIZE = re.compile(r"""font-size\s*:\s*([0-9.]+)pt""")
PADDING = re.compile(r"""padding\s*:\s*([0-9.]+)px""")
GAP = re.compile(r"""<span class="([A-Za-z0-9_-]+)"></span>""")
CELL_END_GAP = re.compile(r"""<br>\s*<br>\s*</td>""", re.IGNORECASE)

# Writer's own size for text that the page does not size; the preview's is its table's class.
WRITER_SIZE = 12.0


def screen_rules(data):
    """The page's class rules outside @media print: {class: declarations}."""
    found = STYLE.search(data)
    if found is None:
        return {}
    css = found.group(1)
    media = css.find("@media")
    if media >= 0:
        css = css[:media]
    return {name: body for name, body in RULE.findall(css)}


def base_size(data, rules):
    """The font size of the page's first table (its font class), in points, or None."""
    finder = _FirstTable()
    finder.feed(data)
    finder.close()
    if finder.tag is None:
        return None
    found = CLASS.search(finder.tag)
    if found is None or found.group(1) not in rules:
        return None
    size = SIZE.search(rules[found.group(1)])
    return float(size.group(1)) if size else None


def gaps_as_blanks(data, rules, size):
    # An empty span with padding keeps fields apart on the page ("Work:..." and "Home:..."); Writer
    # drops empty spans, so the gap is written as hard blanks of about the same width (a blank is
    # about a quarter of the font size; a CSS pixel is three quarters of a point).
    def blanks(match):
        padding = PADDING.search(rules.get(match.group(1), ""))
        if padding is None:
            return match.group(0)
        width = 2 * float(padding.group(1)) * 0.75
        count = max(1, int(round(width / (0.25 * (size or WRITER_SIZE)))))
        return "&nbsp;" * count
    return GAP.sub(blanks, data)


def prepared_page(path, folder):
    """A copy of the page as Writer should read it, or path itself when nothing needs to change.

    The copy writes padding gaps and a cell's empty last line as blanks and takes the first
    table's alignment out. The page is read as bytes so its encoding is kept."""
    with open(path, "rb") as f:
        data = f.read().decode("latin-1")
    original = data
    rules = screen_rules(data)
    size = base_size(data, rules)

    # Writer reads a table with align="left" or "right" as a floating frame, which never breaks
    # across pages and is not a table of the body; the first table is fitted to the page width
    # anyway, so its alignment is left out.
    finder = _FirstTable()
    finder.feed(data)
    finder.close()
    if finder.tag is not None and ALIGN.search(finder.tag):
        line, column = finder.position
        offset = sum(len(l) for l in data.splitlines(keepends=True)[:line - 1]) + column
        if data[offset:offset + len(finder.tag)] == finder.tag:
            data = data[:offset] + ALIGN.sub("", finder.tag) + data[offset + len(finder.tag):]

    data = gaps_as_blanks(data, rules, size)
    # A cell that ends in two line breaks shows an empty last line, the gap between entries;
    # Writer drops a cell's last line break, so the empty line is given a hard blank.
    data = CELL_END_GAP.sub("<br>&nbsp;</td>", data)

    if data == original:
        return path
    copy = os.path.join(folder, "page.htm")
    with open(copy, "wb") as f:
        f.write(data.encode("latin-1"))
    return copy


TOP_ROWS = re.compile(r"""(?:^|[\s}])tr\s*\{[^}]*vertical-align\s*:\s*top""")


def rows_on_top(path):
    """Whether the page puts its cells' text at the top (tr { vertical-align: top; })."""
    with open(path, "rb") as f:
        data = f.read().decode("latin-1")
    found = STYLE.search(data)
    if found is None:
        return False
    css = found.group(1)
    media = css.find("@media")
    return TOP_ROWS.search(css[:media] if media >= 0 else css) is not None


def page_size(path):
    """The preview's text size: the size of the page's first table's font class, or None."""
    with open(path, "rb") as f:
        data = f.read().decode("latin-1")
    return base_size(data, screen_rules(data))


def size_unsized_text(doc, size):
    # Text the page gives no size of its own takes the paragraph styles' size, Writer's 12 pt;
    # on the page it is the size of the table's font class (10 pt, 8 pt in Verdana).
    if size is None:
        return
    styles = doc.getStyleFamilies().getByName("ParagraphStyles")
    for name in styles.getElementNames():
        style = styles.getByName(name)
        if style.getPropertyValue("CharHeight") == WRITER_SIZE:
            style.setPropertyValue("CharHeight", size)


def paragraphs(text):
    elements = text.createEnumeration()
    while elements.hasMoreElements():
        element = elements.nextElement()
        if element.supportsService("com.sun.star.text.Paragraph"):
            yield element


def widen_bands(text):
    # A block's background (Grey1's heading band) comes in as the background of its characters,
    # which ends with the text; on the page it spans the cell. A paragraph whose text all has one
    # background gets it as the paragraph's.
    for paragraph in paragraphs(text):
        colours = set()
        portions = paragraph.createEnumeration()
        while portions.hasMoreElements():
            portion = portions.nextElement()
            if portion.getString().strip():
                colours.add(portion.getPropertyValue("CharBackColor"))
        if len(colours) != 1:
            continue
        colour = colours.pop()
        if colour == -1 or paragraph.getPropertyValue("ParaBackColor") != -1:
            continue
        paragraph.setPropertyValue("ParaBackColor", colour)
        paragraph.setPropertyValue("ParaBackTransparent", False)
        whole = text.createTextCursorByRange(paragraph)
        whole.setPropertyValue("CharBackColor", -1)
        whole.setPropertyValue("CharBackTransparent", True)


def match_cells(doc, top):
    # Writer reads the table rows' vertical-align: top as the middle of the cell: headings stood
    # halfway down beside their entries. A cell with its own alignment (valign="bottom") keeps it.
    tables = doc.getTextTables()
    for t in range(tables.getCount()):
        table = tables.getByIndex(t)
        for name in table.getCellNames():
            cell = table.getCellByName(name)
            if top and cell.getPropertyValue("VertOrient") == VERT_CENTER:
                cell.setPropertyValue("VertOrient", VERT_TOP)
            widen_bands(cell.getText())


def load_page(uno, desktop, path):
    url = uno.systemPathToFileUrl(os.path.abspath(path))
    page = desktop.loadComponentFromURL(url, "_blank", 0, (
        prop(uno, "Hidden", True),
        prop(uno, "FilterName", "HTML (StarWriter)"), prop(uno, "MacroExecutionMode", 0)))
    if page is None:
        raise StepFailed(EXIT_EXPORT, "the page cannot be read: %s" % path)
    return page


def first_table(doc):
    # The first table of the body in reading order; nested tables are not elements of the body.
    elements = doc.getText().createEnumeration()
    while elements.hasMoreElements():
        element = elements.nextElement()
        if element.supportsService("com.sun.star.text.TextTable"):
            return element
    return None


def paste_page(page, doc):
    # Select-all, copy and paste from view to view: the transfer keeps the page's CSS formatting
    # (bold headings, italics, sizes), which inserting the file into the text drops. It never goes
    # through the user's clipboard.
    # Writer lays the page out again after every change and selection while its view is live,
    # which grows with the square of the page's length; nothing here needs it laid out.
    page.lockControllers()
    text = page.getText()
    # A selection from the body's start stops at a table that opens the page; a paragraph before
    # it lets the selection take the whole page (the pasted page starts with it either way).
    start = text.createEnumeration()
    if start.hasMoreElements():
        element = start.nextElement()
        if element.supportsService("com.sun.star.text.TextTable"):
            text.insertTextContentBefore(page.createInstance("com.sun.star.text.Paragraph"), element)
    everything = text.createTextCursor()
    everything.gotoStart(False)
    everything.gotoEnd(True)
    source = page.getCurrentController()
    source.select(everything)
    copied = source.getTransferable()
    if copied is None:
        raise StepFailed(EXIT_EXPORT, "the page cannot be copied")
    doc.getCurrentController().insertTransferable(copied)
    keep_template_page(doc)


def keep_template_page(doc):
    # The pasted page brings its own page style, which Writer starts on a new page: the CV
    # would begin on page two. Every body element keeps the template's page instead.
    elements = doc.getText().createEnumeration()
    body = []
    while elements.hasMoreElements():
        body.append(elements.nextElement())
    # The empty paragraph the paste needed before a leading table would push a table taller
    # than the rest of the page (one unbreakable row) onto page two.
    if (len(body) > 1 and body[0].supportsService("com.sun.star.text.Paragraph")
            and body[0].getString() == ""
            and body[1].supportsService("com.sun.star.text.TextTable")):
        body.pop(0).dispose()
    for element in body:
        info = element.getPropertySetInfo()
        if info.hasPropertyByName("PageDescName") and element.getPropertyValue("PageDescName"):
            element.setPropertyValue("PageDescName", "")
        if info.hasPropertyByName("BreakType"):
            if element.getPropertyValue("BreakType").value != "NONE":
                import uno
                element.setPropertyValue("BreakType", uno.Enum("com.sun.star.style.BreakType", "NONE"))


def build(uno, context, args):
    smgr = context.ServiceManager
    desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    template_url = uno.systemPathToFileUrl(os.path.abspath(args.template))
    try:
        doc = desktop.loadComponentFromURL(template_url, "_blank", 0, (
            prop(uno, "Hidden", True), prop(uno, "AsTemplate", True),
            prop(uno, "MacroExecutionMode", 0)))
    except Exception as error:
        raise StepFailed(EXIT_CREATE, "the template cannot be used: %s" % error)
    if doc is None or not doc.supportsService("com.sun.star.text.TextDocument"):
        if doc is not None:
            doc.close(True)
        raise StepFailed(EXIT_CREATE, "the template cannot be used: %s" % args.template)
    say("created")
    # As for the page: no layout while the document is built.
    doc.lockControllers()
    page = None
    try:
        if not os.path.isfile(args.html):
            raise StepFailed(EXIT_EXPORT, "the page is missing: %s" % args.html)
        page = load_page(uno, desktop, prepared_page(args.html, args.profile))
        paste_page(page, doc)
        text = doc.getText()
        set_font(text, args.font)
        tables = doc.getTextTables()
        # And in every cell of every table, nested ones too: what the whole-text selection
        # covers inside tables is Writer's affair, the cells are not left to it.
        for t in range(tables.getCount()):
            table = tables.getByIndex(t)
            for name in table.getCellNames():
                set_font(table.getCellByName(name), args.font)

        first = first_table(doc)
        if first is None:
            raise StepFailed(EXIT_EXPORT, "the page has no table")
        size_unsized_text(doc, page_size(args.html))
        match_cells(doc, rows_on_top(args.html))
        first.setPropertyValue("HoriOrient", HORI_FULL)
        rows = first.getRows()
        for r in range(rows.getCount()):
            rows.getByIndex(r).setPropertyValue("IsSplitAllowed", False)

        # Stored still locked: the filter reads the document, not its layout, and unlocking
        # would lay the whole document out first.
        say("storing")
        store(uno, doc, args.output, args.filter)
        say("stored")
    except StepFailed:
        raise
    except Exception as error:
        raise StepFailed(EXIT_EXPORT, "%s: %s" % (type(error).__name__,
                                                  getattr(error, "Message", error)))
    finally:
        for component in (page, doc):
            try:
                if component is not None:
                    component.close(True)
            except Exception:
                pass


def store(uno, doc, path, filter_name):
    # The program gives a fresh file beside the chosen one and swaps it in only once it is whole.
    out_url = uno.systemPathToFileUrl(os.path.abspath(path))
    doc.storeToURL(out_url, (prop(uno, "FilterName", filter_name), prop(uno, "Overwrite", True)))


def stop_office(context, office):
    if context is not None:
        try:
            desktop = context.ServiceManager.createInstanceWithContext(
                "com.sun.star.frame.Desktop", context)
            desktop.terminate()
        except Exception:
            # The bridge goes down with Writer; that is the expected end of terminate.
            pass
    try:
        office.wait(timeout=15)
    except subprocess.TimeoutExpired:
        office.kill()
        office.wait()


def main(argv):
    parser = argparse.ArgumentParser(
        description="Store a Quillo CV preview page as a Word document.")
    parser.add_argument("--soffice", required=True)
    parser.add_argument("--profile", required=True,
                        help="an empty private folder for Writer's profile, or with --connect "
                        "one for the script's own files")
    parser.add_argument("--connect", default="",
                        help="the pipe of a running Writer to use instead of starting one")
    parser.add_argument("--filter", default="MS Word 97", help="Writer's filter for the store")
    parser.add_argument("--template", required=True)
    parser.add_argument("--html", required=True)
    parser.add_argument("--font", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--connect-timeout", type=float, default=60)
    try:
        args = parser.parse_args(argv)
    except SystemExit:
        return EXIT_USAGE

    try:
        import uno
    except ImportError as error:
        print("error: Python-UNO is not available: %s" % error, file=sys.stderr, flush=True)
        return EXIT_CREATE

    office = None
    context = None
    try:
        if not os.path.isfile(args.template):
            raise StepFailed(EXIT_CREATE, "the template is missing: %s" % args.template)
        if args.connect:
            # The program's Writer: started before, and left running for the next export.
            pipe_name = args.connect
        else:
            pipe_name = "qlcv-" + uuid.uuid4().hex
            profile_url = uno.systemPathToFileUrl(os.path.abspath(args.profile))
            office = start_office(args.soffice, profile_url, pipe_name)
        say("started")
        try:
            context = connect(uno, office, pipe_name, args.connect_timeout)
        except StepFailed:
            raise
        except Exception as error:
            raise StepFailed(EXIT_CREATE, "Writer could not be reached: %s" % error)
        build(uno, context, args)
        return EXIT_OK
    except StepFailed as failure:
        print("error: %s" % failure.reason, file=sys.stderr, flush=True)
        return failure.code
    finally:
        if office is not None:
            stop_office(context, office)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
