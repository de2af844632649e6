#!/usr/bin/python3
# Reads a Word document back with LibreOffice for the tests: one JSON object a line for every
# paragraph of the body and of every table cell, in document order:
#   {"table": "Table1", "cell": "A1", "valign": 1, "cellBack": -1, "paraBack": -1,
#    "runs": [["text", 10.0, 100.0, -1], ...]}
# ("table" and "cell" are "" for the body; a run is its text, size in points, weight and colour,
# -1 for the automatic one).
# With --info after DOCUMENT, one JSON object instead: the document's title and author and the
# margins of its first page ("margins": [left, top, right, bottom] in 1/100 mm).
# Paragraphs also carry "rules" (their top and bottom borders, each [outer, inner, gap] in
# 1/100 mm; a cell's own are "cellRules"), "writingMode" (1: right to left), "style" (the
# paragraph style's name), "keep" (kept with the next paragraph) and "split" (may be split across
# pages).
# Usage: readback.py SOFFICE PROFILE_FOLDER DOCUMENT [--info]

import json
import os
import subprocess
import sys
import time
import uuid

import uno


def prop(name, value):
    p = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
    p.Name = name
    p.Value = value
    return p


RULES = ("TopBorder", "BottomBorder")


def lines(border):
    # A rule as its lines' widths and the gap between them (1/100 mm); [0, 0, 0] for none.
    return [border.OuterLineWidth, border.InnerLineWidth, border.LineDistance]


def paragraphs(text, table, cell, out):
    elements = text.createEnumeration()
    while elements.hasMoreElements():
        element = elements.nextElement()
        if element.supportsService("com.sun.star.text.TextTable"):
            for name in element.getCellNames():
                inner = element.getCellByName(name)
                paragraphs(inner.getText(), element.getName(), name, out)
            continue
        if not element.supportsService("com.sun.star.text.Paragraph"):
            continue
        runs = []
        portions = element.createEnumeration()
        while portions.hasMoreElements():
            portion = portions.nextElement()
            if portion.getString():
                runs.append([portion.getString(), portion.CharHeight, portion.CharWeight,
                             portion.CharColor])
        record = {"table": table, "cell": cell, "paraBack": element.ParaBackColor, "runs": runs,
                  "writingMode": element.WritingMode, "keep": element.ParaKeepTogether,
                  "style": element.ParaStyleName, "split": element.ParaSplit}
        record["rules"] = [lines(element.getPropertyValue(side)) for side in RULES]
        if cell:
            owner = text
            record["valign"] = owner.getPropertyValue("VertOrient")
            record["cellBack"] = owner.getPropertyValue("BackColor")
            record["cellRules"] = [lines(owner.getPropertyValue(side)) for side in RULES]
        out.append(record)


def info(doc):
    properties = doc.getDocumentProperties()
    cursor = doc.getCurrentController().getViewCursor()
    page = doc.getStyleFamilies().getByName("PageStyles").getByName(cursor.PageStyleName)
    return {"title": properties.Title, "author": properties.Author,
            "margins": [page.LeftMargin, page.TopMargin, page.RightMargin, page.BottomMargin]}


def main(soffice, profile, document, what=""):
    pipe = "readback-" + uuid.uuid4().hex
    office = subprocess.Popen(
        [soffice, "-env:UserInstallation=" + uno.systemPathToFileUrl(os.path.abspath(profile)),
         "--headless", "--invisible", "--norestore", "--nologo", "--nodefault", "--nolockcheck",
         "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % pipe],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    context = None
    for _ in range(1200):
        try:
            context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
            break
        except Exception:
            if office.poll() is not None:
                break
            time.sleep(0.05)
    if context is None:
        office.kill()
        return 2
    try:
        desktop = context.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", context)
        doc = desktop.loadComponentFromURL(
            uno.systemPathToFileUrl(os.path.abspath(document)), "_blank", 0,
            (prop("Hidden", True), prop("ReadOnly", True)))
        if what == "--info":
            print(json.dumps(info(doc)))
        else:
            out = []
            paragraphs(doc.getText(), "", "", out)
            for record in out:
                print(json.dumps(record))
        doc.close(True)
        try:
            desktop.terminate()
        except Exception:
            pass
    finally:
        try:
            office.wait(timeout=15)
        except subprocess.TimeoutExpired:
            office.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
