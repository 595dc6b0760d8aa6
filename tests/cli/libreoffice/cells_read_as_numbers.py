#!/usr/bin/python3
"""Compares a CSV with the spreadsheet LibreOffice Calc made of it, saved as
.xlsx (whose cells keep every digit of their values; OpenDocument's writer
rounds small ones to 20 decimals): every cell that holds a number in the CSV
must be a number cell of exactly that value, every empty cell empty, and
every other cell text. Prints one line per file; exits 1 when any differs.

    cells_read_as_numbers.py SEPARATOR DECIMAL_MARK CSV XLSX [CSV XLSX]...
"""
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

SHEET = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
NUMBER = re.compile(r"-?[0-9]+(?:\.[0-9]+)?(?:e[-+]?[0-9]+)?")


def csv_rows(path, separator):
    with open(path, encoding="utf-8-sig", newline="") as f:
        for line in f.read().split("\n")[:-1]:
            yield [cell[1:-1] if cell.startswith('"') else cell for cell in line.split(separator)]


def column_index(reference):
    """A1 -> 0, B7 -> 1, AA3 -> 26."""
    index = 0
    for letter in re.match(r"[A-Z]+", reference).group(0):
        index = index * 26 + ord(letter) - ord("A") + 1
    return index - 1


def sheet_rows(path):
    """Each row's cells as (kind, value or text): kind "number", "text" or
    None for an empty cell."""
    with zipfile.ZipFile(path) as book:
        strings = []
        if "xl/sharedStrings.xml" in book.namelist():
            for item in ET.fromstring(book.read("xl/sharedStrings.xml")).iter(SHEET + "si"):
                strings.append("".join(t.text or "" for t in item.iter(SHEET + "t")))
        sheet = ET.fromstring(book.read("xl/worksheets/sheet1.xml"))
    for row in sheet.iter(SHEET + "row"):
        cells = []
        for cell in row.iter(SHEET + "c"):
            value = cell.find(SHEET + "v")
            column = column_index(cell.get("r"))
            cells.extend([(None, "")] * (column - len(cells)))
            if value is None:
                cells.append((None, ""))
            elif cell.get("t") == "s":
                cells.append(("text", strings[int(value.text)]))
            elif cell.get("t", "n") == "n":
                cells.append(("number", float(value.text)))
            else:
                cells.append((cell.get("t"), value.text))
        while cells and cells[-1][0] is None:
            cells.pop()
        if cells:
            yield cells


def compare(csv_path, sheet_path, separator, mark):
    expected = list(csv_rows(csv_path, separator))
    got = list(sheet_rows(sheet_path))
    if len(got) != len(expected):
        return "%d rows in the sheet, %d in the CSV" % (len(got), len(expected))
    numbers = 0
    for r, (want, have) in enumerate(zip(expected, got), start=1):
        while want and want[-1] == "":
            want = want[:-1]
        if len(have) != len(want):
            return "row %d: %d cells, the CSV has %d: %r" % (r, len(have), len(want), have[:16])
        for c, (text, (kind, shown)) in enumerate(zip(want, have), start=1):
            plain = text.replace(mark, ".")
            where = "row %d, column %d (%r)" % (r, c, text)
            if text == "":
                if kind is not None:
                    return "%s: empty in the CSV, %s in the sheet" % (where, kind)
            elif NUMBER.fullmatch(plain):
                if kind != "number":
                    return "%s: a number in the CSV, %s %r in the sheet" % (where, kind, shown)
                if shown != float(plain):
                    return "%s: the sheet holds %r" % (where, shown)
                numbers += 1
            elif kind != "text" or shown != text:
                return "%s: the sheet holds %s %r" % (where, kind, shown)
    return "%d rows, %d numbers, every one read" % (len(got), numbers)


def main():
    separator, mark = sys.argv[1], sys.argv[2]
    pairs = sys.argv[3:]
    failed = 0
    for csv_path, sheet_path in zip(pairs[::2], pairs[1::2]):
        result = compare(csv_path, sheet_path, separator, mark)
        ok = result.endswith("every one read")
        failed += 0 if ok else 1
        print("%s: %s: %s" % ("ok" if ok else "FAIL", csv_path, result))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
