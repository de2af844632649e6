#!/usr/bin/python3
# Quillo CV - Resume: writes the Writer template "qlcv.ott" that the Word export starts from.
# Run once by hand with Debian's python3-uno when the template's layout should change:
#   /usr/bin/python3 export/make_qlcv_template.py export/qlcv.ott
# The template holds only page and paragraph layout: A4 portrait, 2 cm margins, no paragraph
# spacing (the page brings its own), and the document title.

import os
import shutil
import subprocess
import sys
import tempfile
import time
import uuid

import uno


def prop(name, value):
    p = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
    p.Name = name
    p.Value = value
    return p


def main(target):
    profile = tempfile.mkdtemp(prefix="lo-profile-")
    pipe = "qlcv-template-" + uuid.uuid4().hex
    office = subprocess.Popen(["soffice", "-env:UserInstallation=" + uno.systemPathToFileUrl(profile),
                               "--headless", "--invisible", "--norestore", "--nodefault",
                               "--accept=pipe,name=%s;urp;" % pipe])
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    for _ in range(600):
        try:
            context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
            break
        except Exception:
            time.sleep(0.1)
    desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    doc = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, (prop("Hidden", True),))

    page = doc.getStyleFamilies().getByName("PageStyles").getByName("Standard")
    page.Width, page.Height = 21000, 29700  # 1/100 mm
    page.IsLandscape = False
    for side in ("LeftMargin", "RightMargin", "TopMargin", "BottomMargin"):
        page.setPropertyValue(side, 2000)

    paragraphs = doc.getStyleFamilies().getByName("ParagraphStyles")
    for name in ("Standard", "Table Contents", "Text body"):
        if paragraphs.hasByName(name):
            style = paragraphs.getByName(name)
            style.ParaTopMargin = 0
            style.ParaBottomMargin = 0

    doc.getDocumentProperties().Title = "Curriculum Vitae"
    doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(target)),
                   (prop("FilterName", "writer8_template"), prop("Overwrite", True)))
    doc.close(True)
    try:
        desktop.terminate()
    except Exception:
        pass
    office.wait(timeout=30)
    shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "qlcv.ott")
