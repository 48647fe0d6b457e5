"""A drawing of a mounting plate, as a compound file with the XML of its tables."""
import document

TABLES = """<?xml version="1.0" encoding="UTF-8"?>
<Tables>
  <Table kind="revision"><Row><Cell>A</Cell><Cell>First issue</Cell></Row></Table>
  <Table kind="holes"><Row><Cell>A1</Cell><Cell>⌀8 through</Cell></Row></Table>
</Tables>
"""


def describe():
    lists = document.display_lists(drawingData={})
    return document.description(lists, {"qxXmlContents/Tables": {"text": TABLES}})


if __name__ == "__main__":
    document.print_description(describe())
