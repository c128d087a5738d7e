#!/usr/bin/python3
"""Writes docs/reference.md, the index of the exports by task, from the public headers.

Each `@name` section becomes a heading, and the first sentence of each export's comment its entry.
With --check, nothing is written and a stale page is an error.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PAGE = ROOT / "docs" / "reference.md"

HEADERS = {
    "foundation.h": "Arrays, complex numbers and basic statistics",
    "fft.h": "FFTs and other transforms",
    "special.h": "Special functions and statistics",
    "linalg.h": "Linear algebra and polynomial roots",
    "filters.h": "Windows and filters",
    "signals.h": "Signal generation and measurement",
    "fitting.h": "Fitting, interpolation and integration",
    "status.h": "Status codes",
}

INTRODUCTION = """\
# Finding an export

Search this page for what you want to do. The header named under each heading then gives the
export's arguments, units, array lengths and status codes.

<!-- Made from the headers by tools/make_reference.py: edit those, not this page. -->
"""

COMMENT = r"/\*\*((?:(?!\*/|@name).)*)\*/"
SECTION_OR_EXPORT = re.compile(
    r"@name ([^\n]+)|" + COMMENT + r"\s*QVM_API[^;(]*?(QvmFunc\d+)\(", re.DOTALL
)


def first_sentence(comment):
    text = " ".join(line.strip().removeprefix("*").strip() for line in comment.splitlines())
    sentence = re.split(r"(?<=[^.]\.)\s| @", text.strip())[0].rstrip(". ")
    return re.sub(r"(QvmFunc\d+)\(\)", r"`\1`", sentence).replace("|", r"\|").replace("::", "")


def read_sections(header):
    """Returns {section title: [(export, what it does)]}."""
    sections = {}
    text = (ROOT / "include" / "quolsar" / header).read_text(encoding="utf-8")
    for title, comment, export in SECTION_OR_EXPORT.findall(text):
        if title:
            entries = sections[title] = []
        else:
            entries.append((export, first_sentence(comment)))
    return sections


def link_to(title):
    anchor = re.sub(r"[^\w\- ]", "", title.lower()).replace(" ", "-")
    return f"[{title}](#{anchor})"


def make_page():
    contents, body = [], []
    for header, title in HEADERS.items():
        sections = read_sections(header)
        contents.append(f"- **{title}:** " + " · ".join(map(link_to, sections)))
        body += ["", f"## {title}", "", f"[`<quolsar/{header}>`](../include/quolsar/{header})"]
        for section, entries in sections.items():
            body += ["", f"### {section}", "", "| Export | What it does |", "|---|---|"]
            body += [f"| `{export}` | {summary} |" for export, summary in entries]
    return "\n".join([INTRODUCTION, *contents, *body, ""])


if __name__ == "__main__":
    if sys.argv[1:] != ["--check"]:
        PAGE.write_text(make_page(), encoding="utf-8")
    elif PAGE.read_text(encoding="utf-8") != make_page():
        sys.exit("docs/reference.md is out of date: run tools/make_reference.py")
