#!/usr/bin/env python3
"""Which of the Word script's readings of a page hold, one line of names for each page given.

The names are those the sheets give in their "relies on" line: ALIGN (the first table is aligned,
which Writer would float), GAP (an empty span whose class pads it), CELL_END_GAP (a cell ending in
two line breaks), SIZE (the first table's class sizes the text) and TOP_ROWS (rows put their text
at the top). Usage: word_page.py SCRIPT_FOLDER PAGE..."""

import sys

sys.path.insert(0, sys.argv[1])
import qlcv_word as word  # noqa: E402


def held(data):
    rules = word.screen_rules(data)
    finder = word._FirstTable()
    finder.feed(data)
    finder.close()
    names = []
    if finder.tag is not None and word.ALIGN.search(finder.tag):
        names.append("ALIGN")
    if any(word.PADDING.search(rules.get(m.group(1), "")) for m in word.GAP.finditer(data)):
        names.append("GAP")
    if word.CELL_END_GAP.search(data):
        names.append("CELL_END_GAP")
    if word.base_size(data, rules) is not None:
        names.append("SIZE")
    if word.rows_on_top(data):
        names.append("TOP_ROWS")
    return names


for path in sys.argv[2:]:
    with open(path, "rb") as f:
        print(" ".join(held(f.read().decode("latin-1"))))
