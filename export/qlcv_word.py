#!/usr/bin/python3
# Quillo CV - Resume: builds the Word document of the preview page in a private, headless Writer.
#
# Run by the program with Debian's /usr/bin/python3 (python3-uno). It starts its own soffice on a
# throw-away profile (or uses the program's), reads the preview page into a document that has no
# view, so Writer never lays it out, gives it the template's page and paragraph styles, the
# preview's font and text size through the styles, fits the first table to the page width, keeps
# its rows from breaking across pages, keeps each of the page's row groups (an entry, a heading
# with its first entry) on one page, gives the name and the sections' headings heading styles
# kept with what follows them, and stores the document with the filter asked for.
#
# Progress goes to stdout one word a line ("started", "created", "storing", "stored"); a failure
# is one line "error: <reason>" on stderr. Exit codes: 0 stored; 2 the document could not be
# created (Writer, its connection or the template); 3 a later step failed (nothing, or nothing
# complete, stored); 4 bad arguments.
#
# With --session (and --connect) it stays connected for a batch: each line on stdin is one
# document to make (a JSON object: html, font, output, title, margins, filter, profile), answered
# on stdout by its progress words, "error: <reason>" when it failed, and "exit <code>" with the
# code a run of its own would have ended with. It ends at the end of stdin.

import argparse
import collections
import html
import html.parser
import json
import os
import re
import subprocess
import sys
import time
import unicodedata
import uuid
import xml.etree.ElementTree
import zipfile

EXIT_OK = 0
EXIT_CREATE = 2
EXIT_EXPORT = 3
EXIT_USAGE = 4

# com.sun.star.text.HoriOrientation.FULL: the table spans the page between the margins.
HORI_FULL = 6
# com.sun.star.text.VertOrientation: where a cell's text stands.
VERT_TOP = 1
# com.sun.star.text.WritingMode2.RL_TB: right to left, top to bottom.
WRITING_RL_TB = 1
VERT_CENTER = 2
# Word's thinnest line, a quarter of a point, in 1/100 mm.
WORD_THINNEST_LINE = 9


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


# What these read of a page (ALIGN, GAP, CELL_END_GAP, the first table's SIZE, TOP_ROWS below) each
# sheet names in its "relies on" line; tests/word_page.py and tst_wordpage check the two agree.
ALIGN = re.compile(r"""\s+align\s*=\s*("[^"]*"|'[^']*'|[^\s>]+)""", re.IGNORECASE)
CLASS = re.compile(r'\bclass\s*=\s*"([^"]*)"', re.IGNORECASE)
STYLE = re.compile(r"""<style[^>]*>(.*?)</style>""", re.IGNORECASE | re.DOTALL)
RULE = re.compile(r"""\.([A-Za-z0-9_-]+)\s*\{([^}]*)\}""")
SIZE = re.compile(r"""font-size\s*:\s*([0-9.]+)pt""")
PADDING = re.compile(r"""padding\s*:\s*([0-9.]+)px""")
GAP = re.compile(r"""<span class="([A-Za-z0-9_-]+)"></span>""")
CELL_END_GAP = re.compile(r"""<br>\s*<br>\s*</td>""", re.IGNORECASE)
WEIGHT = re.compile(r"""font-weight\s*:\s*(bold|[6-9]00)""", re.IGNORECASE)
UPPER = re.compile(r"""text-transform\s*:\s*uppercase""", re.IGNORECASE)
CLASSED = re.compile(r"""<(?:td|th|div|span|p)\b[^>]*\bclass\s*=\s*"([^"]*)"[^>]*>""", re.IGNORECASE)
# A heading's text is marked on the page and found again in the document, where its paragraph
# gets a heading style.
HEADING_MARK = "qlcvheadingq"
# Likewise a heading set as the first line of its entry's text (Plain's name and headings): its
# line becomes a paragraph of its own first.
LINE_HEADING_MARK = "qlcvlineq"
# Plain's headings: the first line of a kept group when it ends in a blank ("OBJECTIVE: "); its
# name: the first line of the first cell.
KEPT_FIRST_LINE = re.compile(r"""(<div class="keep">\s*)([^<]*\S[ \u00a0]<br\b)""", re.IGNORECASE)
CELL_FIRST_LINE = re.compile(r"""(<td\b[^>]*>\s*)([^<]*\S[^<]*<br\b)""", re.IGNORECASE)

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
    # A class may have several rules ("table.tahoma" after ".tahoma"); their declarations add up.
    rules = {}
    for name, body in RULE.findall(css):
        rules[name] = rules[name] + ";" + body if name in rules else body
    return rules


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


FONT_FAMILY = re.compile(r"""font-family\s*:[^;}]*;?\s*""", re.IGNORECASE)
UTF8_PAGE = re.compile(r"""<meta[^>]*charset\s*=\s*["']?utf-8""", re.IGNORECASE)
BODY = re.compile(r"""<body\b""", re.IGNORECASE)
TEXT_RUN = re.compile(r""">([^<]+)<""")
# HTML's own blanks; the page is read as Latin-1, so a byte of a UTF-8 letter never counts.
WS = " \t\n\r\f"
WORD = re.compile(r"""[^%s]+""" % WS)
BLANKS = re.compile(r"""[%s]+""" % WS)
# A text of at least this many characters is put into the document after the import, all but
# its first, last and longest words, which the import measures for the table's column widths.
LONG_TEXT = 256
KEEP_LONGEST = 3
SHORT_GAP = 16
# A mark is one Latin word, which the import gives the formatting of Western text around it
# (a private-use or other weak letter takes the script of the letter before it).
MARK_WORD = "qlcvmark"
MARK = re.compile(MARK_WORD + "[a-j]+q")


def heading_classes(rules, size):
    """The page's classes of headings: text at least the body's size set apart by weight, a
    larger size or capitals (the name and the sections' headings, not an entry's title)."""
    base = size or WRITER_SIZE
    found = set()
    for name, body in rules.items():
        own = SIZE.search(body)
        if own is None:
            continue
        points = float(own.group(1))
        if points >= base and (points > base or WEIGHT.search(body) or UPPER.search(body)):
            found.add(name)
    return found


def marked_line_headings(data):
    """A page whose headings are the first lines of its entries has those lines marked, and its
    name's line."""
    body = BODY.search(data)
    if body is None or LINE_HEADING_MARK in data:
        return data
    rest = data[body.start():]
    if not KEPT_FIRST_LINE.search(rest):
        return data
    rest = KEPT_FIRST_LINE.sub(lambda m: m.group(1) + LINE_HEADING_MARK + m.group(2), rest)
    rest = CELL_FIRST_LINE.sub(lambda m: m.group(1) + LINE_HEADING_MARK + m.group(2), rest, 1)
    return data[:body.start()] + rest


def marked_headings(data, classes):
    # The mark goes before the element's text; an element without text leaves a bare mark.
    body = BODY.search(data)
    if body is None or not classes or HEADING_MARK in data:
        return data

    def mark(tag):
        if any(c in classes for c in tag.group(1).split()):
            return tag.group(0) + HEADING_MARK
        return tag.group(0)
    return data[:body.start()] + CLASSED.sub(mark, data[body.start():])


class _Groups(html.parser.HTMLParser):
    """Where the first table's own row groups (tbody) start and end, and its widest row."""

    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.depth = 0
        self.done = False
        self.groups = []
        self.columns = 0
        self._row = 0
        self._start = None
        self.table_tag = None

    def handle_starttag(self, tag, attrs):
        if self.done:
            return
        if tag == "table":
            self.depth += 1
            if self.depth == 1:
                self.table_tag = self.get_starttag_text()
        elif self.depth == 1 and tag == "tbody":
            self._start = (self.getpos(), self.get_starttag_text())
        elif self.depth == 1 and tag == "tr":
            self._row = 0
        elif self.depth == 1 and tag in ("td", "th"):
            span = dict(attrs).get("colspan") or "1"
            self._row += int(span) if span.isdigit() else 1
            self.columns = max(self.columns, self._row)

    def handle_endtag(self, tag):
        if self.done:
            return
        if tag == "table":
            self.depth -= 1
            if self.depth == 0:
                self.done = True
        elif self.depth == 1 and tag == "tbody" and self._start is not None:
            self.groups.append((self._start, self.getpos()))
            self._start = None


def offset_of(lines, position):
    line, column = position
    return sum(len(l) for l in lines[:line - 1]) + column


def grouped_rows(data):
    """The page with each row group of its first table as one row holding the group's rows.

    A sheet groups the rows that belong together on paper (an entry, a heading with its first
    entry); Writer keeps a row on one page, so the group is kept whole."""
    finder = _Groups()
    finder.feed(data)
    finder.close()
    if not finder.groups or finder.table_tag is None:
        return data
    classes = CLASS.search(finder.table_tag)
    inner = '<table width="100%%" border="0" cellpadding="0" cellspacing="0"%s>' % (
        ' class="%s"' % classes.group(1) if classes else "")
    lines = data.splitlines(keepends=True)
    out, at = [], 0
    for (start, tag), end in finder.groups:
        begin = offset_of(lines, start)
        close = offset_of(lines, end)
        if data[begin:begin + len(tag)] != tag or data[close:close + 8].lower() != "</tbody>":
            return data
        out.append(data[at:begin])
        out.append('<tr><td colspan="%d">%s' % (max(1, finder.columns), inner))
        out.append(data[begin + len(tag):close])
        out.append("</table></td></tr>")
        at = close + 8
    out.append(data[at:])
    return "".join(out)


def without_fonts(data):
    # The whole text takes the export's font from the styles; a font of the page's own on the
    # text (its font class, Italics' headings) would stand above them.
    found = STYLE.search(data)
    if found is None:
        return data
    return data[:found.start(1)] + FONT_FAMILY.sub("", found.group(1)) + data[found.end(1):]


def western(raw):
    """Whether a text of the page is Latin letters and common signs only.

    Writer formats the letters of Western, Asian and right-to-left script apart, each as the
    import finds them; text put in later takes the formatting of the Western text around the
    mark, so other scripts are left to the import."""
    try:
        text = html.unescape(raw.encode("latin-1").decode("utf-8"))
    except UnicodeDecodeError:
        return False
    return all(ord(c) < 0x250 or 0x2000 <= ord(c) < 0x20d0 or 0x2100 <= ord(c) < 0x2150
               for c in text)


def marked_long_texts(data):
    """The page with most of each long text replaced by marks, and {mark: text}.

    Writer's HTML import measures every word of a table cell against the whole paragraph, which
    grows with the square of its length (a 10 KB field takes seconds); a mark is measured at once
    and the text is put in its place afterwards. The words the column widths depend on stay, a
    mark stands between two words inside the text's formatting, and HTML's blanks around it are
    read as before."""
    body = BODY.search(data)
    if body is None or not UTF8_PAGE.search(data[:body.start()]) or MARK_WORD in data:
        return data, {}
    texts = {}

    def marked(raw):
        token = MARK_WORD + "".join(chr(ord("a") + int(d)) for d in str(len(texts))) + "q"
        texts[token] = html.unescape(BLANKS.sub(" ", raw.encode("latin-1").decode("utf-8")))
        return token

    def mark(run):
        raw = run.group(1)
        words = list(WORD.finditer(raw)) if len(raw) >= LONG_TEXT and western(raw) else []
        if len(words) < 3:
            return run.group(0)
        longest = sorted(range(len(words)), key=lambda i: -len(words[i].group(0)))
        kept = sorted({0, len(words) - 1, *longest[:KEEP_LONGEST]})
        out = [raw[:words[0].end()]]
        for a, b in zip(kept, kept[1:]):
            start, end = words[a + 1].start(), words[b - 1].end()
            if b > a + 1 and end - start >= SHORT_GAP:
                out.append(raw[words[a].end():start] + marked(raw[start:end]) +
                           raw[end:words[b].start()])
            else:
                out.append(raw[words[a].end():words[b].start()])
            out.append(words[b].group(0))
        out.append(raw[words[-1].end():])
        return ">%s<" % "".join(out)

    return data[:body.start()] + TEXT_RUN.sub(mark, data[body.start():]), texts


TOP_ROWS = re.compile(r"""(?:^|[\s}])tr\s*\{[^}]*vertical-align\s*:\s*top""")


def rows_on_top(data):
    """Whether the page puts its cells' text at the top (tr { vertical-align: top; })."""
    found = STYLE.search(data)
    if found is None:
        return False
    css = found.group(1)
    media = css.find("@media")
    return TOP_ROWS.search(css[:media] if media >= 0 else css) is not None


# The copy Writer reads, the texts to put in after the import, the preview's text size (the
# size of the page's first table's font class, or None) and whether its rows put their text at
# the top.
PreparedPage = collections.namedtuple("PreparedPage", "path texts size top")


def prepared_page(path, folder, marked=True):
    """A copy of the page as Writer should read it, with what the export needs of the page.

    The copy writes padding gaps and a cell's empty last line as blanks, takes the first table's
    alignment and the page's fonts out and marks long texts. The page is read as bytes so its
    encoding is kept."""
    with open(path, "rb") as f:
        data = f.read().decode("latin-1")
    rules = screen_rules(data)
    size = base_size(data, rules)
    top = rows_on_top(data)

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

    headed = marked_headings(data, heading_classes(rules, size))
    # A page none of whose classes sets headings apart may set them as lines (Plain).
    data = headed if HEADING_MARK in headed else marked_line_headings(data)
    data = grouped_rows(data)
    data = gaps_as_blanks(data, rules, size)
    # A cell that ends in two line breaks shows an empty last line, the gap between entries;
    # Writer drops a cell's last line break, so the empty line is given a hard blank.
    data = CELL_END_GAP.sub("<br>&nbsp;</td>", data)
    data, texts = without_fonts(data), {}
    if marked:
        data, texts = marked_long_texts(data)

    copy = os.path.join(folder, "page.htm")
    with open(copy, "wb") as f:
        f.write(data.encode("latin-1"))
    return PreparedPage(copy, texts, size, top)


def style_the_text(doc, font, size):
    # Every paragraph style takes the export's font. Text the page gives no size of its own
    # takes the paragraph styles' size, Writer's 12 pt; on the page it is the size of the table's
    # font class (10 pt, 8 pt in Verdana).
    styles = doc.getStyleFamilies().getByName("ParagraphStyles")
    for name in styles.getElementNames():
        style = styles.getByName(name)
        style.setPropertyValue("CharFontName", font)
        if size is not None and style.getPropertyValue("CharHeight") == WRITER_SIZE:
            style.setPropertyValue("CharHeight", size)


def paragraphs(text):
    elements = text.createEnumeration()
    while elements.hasMoreElements():
        element = elements.nextElement()
        if element.supportsService("com.sun.star.text.Paragraph"):
            yield element


def widen_bands(uno, text):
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
        # The ODT stores a paragraph's area fill, which the background colour alone leaves empty.
        paragraph.setPropertyValue("FillStyle",
                                   uno.Enum("com.sun.star.drawing.FillStyle", "SOLID"))
        paragraph.setPropertyValue("FillColor", colour)
        whole = text.createTextCursorByRange(paragraph)
        whole.setPropertyValue("CharBackColor", -1)
        whole.setPropertyValue("CharBackTransparent", True)


def even_rules(doc):
    # A rule (a paragraph's top or bottom border, as Writer reads a page's <hr>) has lines of
    # Word's thinnest width at least: the .doc and .docx store a thinner one at that width, the
    # ODT as it is, where its double line printed as one line heavier than the Word documents'.
    for text in every_text(doc):
        for paragraph in paragraphs(text):
            for side in ("TopBorder", "BottomBorder"):
                line = paragraph.getPropertyValue(side)
                if not line.OuterLineWidth:
                    continue
                line.OuterLineWidth = max(line.OuterLineWidth, WORD_THINNEST_LINE)
                if line.InnerLineWidth:
                    line.InnerLineWidth = max(line.InnerLineWidth, WORD_THINNEST_LINE)
                    line.LineDistance = max(line.LineDistance, WORD_THINNEST_LINE)
                line.LineWidth = line.OuterLineWidth + line.InnerLineWidth + line.LineDistance
                paragraph.setPropertyValue(side, line)


def tables_in(text):
    # Every table of the text in reading order, the tables inside a table's cells with it.
    elements = text.createEnumeration()
    while elements.hasMoreElements():
        element = elements.nextElement()
        if element.supportsService("com.sun.star.text.TextTable"):
            yield element
            for name in element.getCellNames():
                yield from tables_in(element.getCellByName(name).getText())


def every_table(doc):
    seen = set()
    tables = doc.getTextTables()
    for table in [tables.getByIndex(t) for t in range(tables.getCount())] + \
            list(tables_in(doc.getText())):
        if table.getName() not in seen:
            seen.add(table.getName())
            yield table


def match_cells(uno, doc, top):
    # Writer reads the table rows' vertical-align: top as the middle of the cell: headings stood
    # halfway down beside their entries. A cell with its own alignment (valign="bottom") keeps it.
    for table in every_table(doc):
        for name in table.getCellNames():
            cell = table.getCellByName(name)
            if top and cell.getPropertyValue("VertOrient") == VERT_CENTER:
                cell.setPropertyValue("VertOrient", VERT_TOP)
            widen_bands(uno, cell.getText())


ODF_TEMPLATE = "application/vnd.oasis.opendocument.text-template"
DC_TITLE = "{http://purl.org/dc/elements/1.1/}title"


def template_title(path):
    """The title of the Writer template at path; fails when it is not one."""
    try:
        with zipfile.ZipFile(path) as template:
            if template.read("mimetype").decode("ascii", "replace").strip() != ODF_TEMPLATE:
                raise ValueError("not a Writer template")
            meta = xml.etree.ElementTree.fromstring(template.read("meta.xml"))
    except (OSError, KeyError, ValueError, zipfile.BadZipFile,
            xml.etree.ElementTree.ParseError) as error:
        raise StepFailed(EXIT_CREATE, "the template cannot be used: %s: %s" % (path, error))
    title = meta.find(".//" + DC_TITLE)
    return (title.text or "") if title is not None else ""


def new_document(uno, context):
    # A document made as a service, not through the desktop, has no frame and no view: Writer
    # keeps no layout of it, which for a long CV took most of the export's time.
    try:
        doc = context.ServiceManager.createInstanceWithContext(
            "com.sun.star.text.TextDocument", context)
    except Exception as error:
        raise StepFailed(EXIT_CREATE, "Writer cannot make a document: %s" % error)
    if doc is None:
        raise StepFailed(EXIT_CREATE, "Writer cannot make a document")
    return doc


def read_page(uno, doc, path):
    url = uno.systemPathToFileUrl(os.path.abspath(path))
    try:
        doc.load((prop(uno, "URL", url), prop(uno, "FilterName", "HTML (StarWriter)"),
                  prop(uno, "MacroExecutionMode", 0)))
    except Exception as error:
        raise StepFailed(EXIT_EXPORT, "the page cannot be read: %s: %s"
                         % (path, getattr(error, "Message", error)))


class MarkNotFound(Exception):
    pass


def put_in_marked(text, paragraph, texts):
    # Writer's cursor counts characters as Python does; a mark not found where it should be
    # means it does not here, and the page is read again without marks.
    line = paragraph.getString()
    marks = [m for m in MARK.finditer(line) if m.group(0) in texts]
    for found in reversed(marks):
        cursor = text.createTextCursorByRange(paragraph.getStart())
        cursor.goRight(found.start(), False)
        cursor.goRight(len(found.group(0)), True)
        if cursor.getString() != found.group(0):
            raise MarkNotFound()
        cursor.setString(texts[found.group(0)])
    return len(marks)


def put_in_long_texts(doc, texts):
    # The document has no view, so Writer's search finds nothing: the marks are looked for in
    # the paragraphs of the body and of every cell. A mark anywhere else (a frame, a header)
    # would lose its text: then the page is read again without marks.
    if not texts:
        return
    places = [doc.getText()]
    for table in every_table(doc):
        places.extend(table.getCellByName(name) for name in table.getCellNames())
    put = 0
    for text in places:
        for paragraph in paragraphs(text):
            put += put_in_marked(text, paragraph, texts)
    if put != len(texts):
        raise MarkNotFound()


def apply_template(uno, doc, template, title):
    # The document takes the template's page and paragraph layout and its title; its first
    # element starts the template's page, and no other one starts a page of its own.
    url = uno.systemPathToFileUrl(os.path.abspath(template))
    doc.getStyleFamilies().loadStylesFromURL(url, (
        prop(uno, "OverwriteStyles", True), prop(uno, "LoadPageStyles", True),
        prop(uno, "LoadTextStyles", True)))
    doc.getDocumentProperties().Title = title
    elements = doc.getText().createEnumeration()
    first = True
    while elements.hasMoreElements():
        element = elements.nextElement()
        info = element.getPropertySetInfo()
        if info.hasPropertyByName("PageDescName"):
            page = "Standard" if first else ""
            if element.getPropertyValue("PageDescName") != page:
                element.setPropertyValue("PageDescName", page)
        if not first and info.hasPropertyByName("BreakType"):
            if element.getPropertyValue("BreakType").value != "NONE":
                element.setPropertyValue("BreakType",
                                         uno.Enum("com.sun.star.style.BreakType", "NONE"))
        first = False


def starts_right_to_left(string):
    """True when the first letter with a direction of its own runs right to left."""
    for char in string:
        kind = unicodedata.bidirectional(char)
        if kind in ("R", "AL"):
            return True
        if kind == "L":
            return False
    return False


def every_text(doc):
    yield doc.getText()
    for table in every_table(doc):
        for name in table.getCellNames():
            yield table.getCellByName(name).getText()


def right_to_left(doc):
    # On the page a line typed in a right-to-left script runs from the right (unicode-bidi:
    # plaintext); Writer reads every paragraph as left to right.
    for text in every_text(doc):
        for paragraph in paragraphs(text):
            if starts_right_to_left(paragraph.getString()):
                paragraph.setPropertyValue("WritingMode", WRITING_RL_TB)


# What a heading paragraph looks like on the page, kept when it takes a heading style.
PARA_LOOK = ("ParaTopMargin", "ParaBottomMargin", "ParaAdjust", "ParaLeftMargin",
             "ParaRightMargin", "ParaFirstLineIndent", "ParaLineSpacing")
CHAR_LOOK = ("CharHeight", "CharWeight", "CharPosture", "CharFontName", "CharColor",
             "CharCaseMap", "CharUnderline", "CharBackColor", "CharBackTransparent")


def unmark(text, paragraph, mark_word=HEADING_MARK):
    """Takes the heading marks (and the blanks after each) out; True when there were any."""
    line = paragraph.getString()
    found = [m for m in re.finditer(mark_word + "[ \t\u00a0]*", line, re.IGNORECASE)]
    for mark in reversed(found):
        cursor = text.createTextCursorByRange(paragraph.getStart())
        cursor.goRight(mark.start(), False)
        cursor.goRight(mark.end() - mark.start(), True)
        cursor.setString("")
    return bool(found)


def first_line_apart(uno, text, paragraph):
    """The paragraph's first line made a paragraph of its own, with no gap below it (the line
    break was none); that paragraph, or the paragraph itself when it is one line."""
    at = paragraph.getString().find("\n")
    if at < 0:
        return paragraph
    cursor = text.createTextCursorByRange(paragraph.getStart())
    cursor.goRight(at, False)
    cursor.goRight(1, True)
    cursor.setString("")
    text.insertControlCharacter(
        cursor, uno.getConstantByName("com.sun.star.text.ControlCharacter.PARAGRAPH_BREAK"),
        False)
    cursor.gotoPreviousParagraph(False)
    cursor.gotoEndOfParagraph(True)
    first = cursor.createEnumeration().nextElement()
    first.setPropertyValue("ParaBottomMargin", 0)
    return first


def as_heading(text, paragraph, style):
    # The heading style makes it a heading for Word, Writer and their outlines; the paragraph
    # keeps the look the page gave it, and stays on the page of what follows it.
    para = {name: paragraph.getPropertyValue(name) for name in PARA_LOOK}
    runs = []
    portions = paragraph.createEnumeration()
    while portions.hasMoreElements():
        portion = portions.nextElement()
        if portion.getString():
            runs.append((text.createTextCursorByRange(portion),
                         {name: portion.getPropertyValue(name) for name in CHAR_LOOK}))
    paragraph.setPropertyValue("ParaStyleName", style)
    for name, value in para.items():
        paragraph.setPropertyValue(name, value)
    for cursor, values in runs:
        for name, value in values.items():
            cursor.setPropertyValue(name, value)
    paragraph.setPropertyValue("ParaKeepTogether", True)


def heading_styles(uno, doc, name):
    """The name as Heading 1, the sections' headings as Heading 2 (the first heading is the name
    when the CV has none)."""
    wanted = " ".join(name.split()).casefold()
    first = True
    for text in every_text(doc):
        for paragraph in list(paragraphs(text)):
            if unmark(text, paragraph, LINE_HEADING_MARK):
                paragraph = first_line_apart(uno, text, paragraph)
            elif not unmark(text, paragraph):
                continue
            words = " ".join(paragraph.getString().split())
            if not words:
                continue
            top = (wanted and wanted in words.casefold()) or (not wanted and first)
            first = False
            as_heading(text, paragraph, "Heading 1" if top else "Heading 2")


def whole_paragraphs(doc):
    # A paragraph of several lines (an entry as Plain writes it) is not split across pages.
    for text in every_text(doc):
        for paragraph in paragraphs(text):
            if "\n" in paragraph.getString():
                paragraph.setPropertyValue("ParaSplit", False)


def page_margins(doc, margins):
    # The page's margins are the PDF's ("left,top,right,bottom" in inches).
    if not margins:
        return
    left, top, right, bottom = (int(round(float(v) * 2540)) for v in margins.split(","))
    styles = doc.getStyleFamilies().getByName("PageStyles")
    for name in styles.getElementNames():
        style = styles.getByName(name)
        style.setPropertyValue("LeftMargin", left)
        style.setPropertyValue("TopMargin", top)
        style.setPropertyValue("RightMargin", right)
        style.setPropertyValue("BottomMargin", bottom)


def title_and_author(doc, name):
    # Titled and authored by the CV's name, as the PDF is.
    if name:
        properties = doc.getDocumentProperties()
        properties.Title = name
        properties.Author = name


def first_table(doc):
    # The first table of the body in reading order; nested tables are not elements of the body.
    elements = doc.getText().createEnumeration()
    while elements.hasMoreElements():
        element = elements.nextElement()
        if element.supportsService("com.sun.star.text.TextTable"):
            return element
    return None


def fit_first_table(doc):
    first = first_table(doc)
    if first is None:
        raise StepFailed(EXIT_EXPORT, "the page has no table")
    first.setPropertyValue("HoriOrient", HORI_FULL)
    # No row breaks across pages: neither the first table's nor those of its row groups.
    for table in every_table(doc):
        rows = table.getRows()
        for r in range(rows.getCount()):
            rows.getByIndex(r).setPropertyValue("IsSplitAllowed", False)


class Document:
    """The export's document, made and kept inside Writer's process (see WordBuilder)."""

    def __init__(self, uno, context):
        self.uno = uno
        self.context = context
        self.doc = None
        self.title = ""

    def create(self, values):
        self.title = template_title(values["template"])
        self.doc = new_document(self.uno, self.context)

    def build(self, values):
        uno, page_path = self.uno, values["html"]
        if not os.path.isfile(page_path):
            raise StepFailed(EXIT_EXPORT, "the page is missing: %s" % page_path)
        page = prepared_page(page_path, values["profile"])
        read_page(uno, self.doc, page.path)
        try:
            put_in_long_texts(self.doc, page.texts)
        except MarkNotFound:
            self.close({})
            self.doc = new_document(uno, self.context)
            read_page(uno, self.doc, prepared_page(page_path, values["profile"], False).path)
        apply_template(uno, self.doc, values["template"], self.title)
        style_the_text(self.doc, values["font"], page.size)
        heading_styles(uno, self.doc, values.get("title", ""))
        match_cells(uno, self.doc, page.top)
        even_rules(self.doc)
        fit_first_table(self.doc)
        right_to_left(self.doc)
        whole_paragraphs(self.doc)
        page_margins(self.doc, values.get("margins", ""))
        title_and_author(self.doc, values.get("title", ""))

    def store(self, values):
        store(self.uno, self.doc, values["output"], values["filter"])

    def close(self, values):
        doc, self.doc = self.doc, None
        if doc is not None:
            doc.close(True)


BUILDER = "org.quillocv.WordBuilder"


def builder_helper():
    # Every call from this script into Writer crosses a pipe (half a millisecond or more each,
    # thousands of them for a CV); the document is therefore built by this same file loaded into
    # Writer's process as a component, which the script drives in four calls.
    try:
        import unohelper
        from com.sun.star.task import XJob
    except ImportError:
        return None

    class WordBuilder(unohelper.Base, XJob):
        def __init__(self, context):
            self.context = context
            self.document = None

        def execute(self, arguments):
            import uno
            values = {argument.Name: argument.Value for argument in arguments}
            if self.document is None:
                self.document = Document(uno, self.context)
            try:
                getattr(self.document, values["step"])(values)
                return ""
            except StepFailed as failure:
                return "%d %s" % (failure.code, failure.reason)
            except Exception as error:
                return "%d %s: %s" % (EXIT_EXPORT, type(error).__name__,
                                      getattr(error, "Message", error))

    helper = unohelper.ImplementationHelper()
    helper.addImplementation(WordBuilder, BUILDER, (BUILDER,))
    return helper


# Read by Writer's Python loader when this file is loaded as a component.
g_ImplementationHelper = builder_helper()


def start_builder(uno, context):
    try:
        loader = context.ServiceManager.createInstanceWithContext(
            "com.sun.star.loader.Python", context)
        url = uno.systemPathToFileUrl(os.path.abspath(__file__))
        return loader.activate(BUILDER, "", url, None).createInstanceWithContext(context)
    except Exception as error:
        raise StepFailed(EXIT_CREATE, "Writer cannot run the export: %s"
                         % getattr(error, "Message", error))


def run_step(uno, builder, step, **values):
    arguments = []
    for name, value in [("step", step)] + sorted(values.items()):
        argument = uno.createUnoStruct("com.sun.star.beans.NamedValue")
        argument.Name, argument.Value = name, value
        arguments.append(argument)
    try:
        failure = builder.execute(tuple(arguments))
    except Exception as error:
        raise StepFailed(EXIT_CREATE if step == "create" else EXIT_EXPORT,
                         "%s: %s" % (type(error).__name__, getattr(error, "Message", error)))
    if failure:
        code, _, reason = failure.partition(" ")
        raise StepFailed(int(code), reason)


def build(uno, context, args, builder=None):
    if builder is None:
        builder = start_builder(uno, context)
    run_step(uno, builder, "create", template=args.template)
    say("created")
    try:
        run_step(uno, builder, "build", template=args.template, html=args.html,
                 profile=args.profile, font=args.font, title=args.title, margins=args.margins)
        say("storing")
        run_step(uno, builder, "store", output=args.output, filter=args.filter)
        say("stored")
    finally:
        try:
            run_step(uno, builder, "close")
        except StepFailed:
            pass


def session(uno, context, args):
    # The component is loaded into Writer once for the whole batch; each document then costs
    # only Writer's own work on it.
    builder = start_builder(uno, context)
    while True:
        line = sys.stdin.readline()
        if not line:
            return EXIT_OK
        if not line.strip():
            continue
        code = EXIT_OK
        try:
            job = json.loads(line)
            values = vars(args).copy()
            values.update({key: str(job[key]) for key in
                           ("html", "font", "output", "title", "margins", "filter", "profile")
                           if key in job})
            build(uno, context, argparse.Namespace(**values), builder)
        except StepFailed as failure:
            say("error: %s" % failure.reason)
            code = failure.code
        except (ValueError, TypeError) as error:
            say("error: the job cannot be read: %s" % error)
            code = EXIT_USAGE
        say("exit %d" % code)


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
    parser.add_argument("--html")
    parser.add_argument("--font")
    parser.add_argument("--output")
    parser.add_argument("--session", action="store_true",
                        help="documents one after another, one a line on stdin (with --connect)")
    parser.add_argument("--title", default="", help="the document's title and author")
    parser.add_argument("--margins", default="",
                        help="the page's margins: left,top,right,bottom in inches")
    parser.add_argument("--connect-timeout", type=float, default=60)
    try:
        args = parser.parse_args(argv)
    except SystemExit:
        return EXIT_USAGE
    if (args.session and not args.connect) or (
            not args.session and None in (args.html, args.font, args.output)):
        print("error: --html, --font and --output are needed, or --session with --connect",
              file=sys.stderr, flush=True)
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
        if args.session:
            return session(uno, context, args)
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
