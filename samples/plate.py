"""A drawing of a mounting plate on two sheets, as a compound file with the XML of its tables."""
import json

import document
import drafting
import embedded
import items
import plate_views
from drafting import field, metres
from items import Anchor
from solids import polar

SHEET_WIDTH, SHEET_HEIGHT = 420, 297

TABLES = """<?xml version="1.0" encoding="UTF-8"?>
<Tables>
  <Table kind="revision"><Row><Cell>A</Cell><Cell>First issue</Cell></Row></Table>
  <Table kind="holes"><Row><Cell>A1</Cell><Cell>⌀8 through</Cell></Row></Table>
</Tables>
"""

# The drawing was saved before revision B. Only the document manager knows what that changed.
REVISIONS = [("A", "First issue"), ("B", "Material changed to 6082-T6")]
SAVED_MATERIAL, MATERIAL = "Aluminium 5754", "Aluminium 6082-T6"

NOTES = [
    "1. Break all sharp edges, and countersink the <MOD-DIAM>8 holes lightly on both faces before anodising.",
    "2. Mask the bore and the dowel holes. Their sizes apply to the finished part.",
    "3. Face A is flat within 0.05. Angles are <MOD-PM>0.5<MOD-DEG> unless stated.",
]


def company_mark(center):
    """A hexagon with a round hole."""
    hexagon = [polar(center, 8, degrees) for degrees in range(0, 360, 60)]
    loops = [[metres(point) for point in loop] for loop in (hexagon, plate_views.rim(center, 4))]
    return [*drafting.on_layer(drafting.BORDER), *items.fill(*loops)]


def saved_material(position):
    link = items.item(items.Type.CUSTOM_PROPERTY, position=metres(position), value1=0)
    saved = [items.text(metres(position), SAVED_MATERIAL)]
    return [items.font(drafting.TEXT_HEIGHT / 1000), *items.dynamic_run(link, saved)]


def title_block(number):
    return [
        *field((230, 34, 290, 58), "OWNER", ""),
        *company_mark((244, 44.5)),
        *drafting.label((270, 44), "Example\nWorks", height=3.6),
        *field((290, 34, 410, 58), "TITLE", "MOUNTING PLATE", 6.5),
        *field((230, 22, 290, 34), "MATERIAL", ""),
        *saved_material((240, 25)),
        *field((290, 22, 350, 34), "FINISH", "Anodised, clear"),
        *field((350, 22, 410, 34), "GENERAL TOLERANCE", "<MOD-PM>0.2 mm"),
        *field((230, 10, 260, 22), "PROJECTION", ""),
        *drafting.first_angle_symbol((246, 14.5)),
        *field((260, 10, 290, 22), "SCALE", "1:1"),
        *field((290, 10, 370, 22), "DRAWING NUMBER", "MP-180-100"),
        *field((370, 10, 390, 22), "SIZE", "A3"),
        *field((390, 10, 410, 22), "SHEET", f"{number} of 2"),
    ]


def notes(left, top, width):
    block = [*drafting.on_layer(drafting.NOTES), *drafting.label((left, top), "NOTES", Anchor.TOP_LEFT, 4)]
    for number, note in enumerate(NOTES):
        block += drafting.label((left, top - 8 - 12 * number), note, Anchor.TOP_LEFT, wrap=width)
    link = drafting.label((left, top - 46), "Inspection plan: example.com/mp-180-100", Anchor.TOP_LEFT)
    return [*block, *drafting.on_layer(drafting.DIMENSIONS), *link, items.hyperlink("https://example.com/mp-180-100")]


def hole_table(corner):
    rows = [
        (tag, f"{x:g}", f"{y:g}", f"<MOD-DIAM>{2 * radius:g} through")
        for tag, ((x, y), radius) in plate_views.hole_tags()
    ]
    return drafting.grid(corner, (18, 24, 24, 44), [("HOLE", "X", "Y", "SIZE"), *rows])


def revision_table(revisions):
    return drafting.grid((320, 287), (15, 75), [("REV", "DESCRIPTION"), *revisions])


def saved_revision_table():
    table = items.item(items.Type.TABLE, kind=items.TableKind.REVISION, name="Revisions")
    return items.dynamic_run(table, revision_table(REVISIONS[:1]))


def sheet(number, name, content):
    width, height, _ = metres((SHEET_WIDTH, SHEET_HEIGHT))
    sheet_format = drafting.border(SHEET_WIDTH, SHEET_HEIGHT) + title_block(number)
    data = {"firstItems": sheet_format, "secondItems": content}
    return {"name": name, "width": width, "height": height, "bucket": {"data": data}}


def drawing():
    views = [
        plate_views.plan((145, 204)),
        plate_views.side_view((270, 204)),
        plate_views.section((145, 116)),
        plate_views.broken_front((120, 60), plate_views.HIDDEN_LINES_VISIBLE),
        plate_views.isometric((347, 208)),
        plate_views.drilling_plan((135, 200)) | {"sheetIndex": 1},
        plate_views.broken_front((135, 90), plate_views.SHADED) | {"sheetIndex": 1},
    ]
    return {
        "layerMgr": {"layers": [{"name": name, "on": on} for name, _, on in drafting.LAYERS]},
        "sheets": [
            sheet(1, "Machining", notes(270, 130, 130) + saved_revision_table()),
            sheet(2, "Holes", hole_table((275, 250))),
        ],
        "oleItemSheets": [0],
        "views": views,
        "referencedModels": [plate_views.model()],
        "viewModels": [0 if view["displayMode"] == plate_views.SHADED else -1 for view in views],
    }


def describe():
    lists = document.display_lists(drawingData=drawing(), dynamicItemData=[{"name": "Material"}])
    current = {"customProperties": {"Material": MATERIAL}, "tables": {"Revisions": revision_table(REVISIONS)}}
    streams = {
        "qxXmlContents/Tables": {"text": TABLES},
        "Contents/DocumentManager": {"text": json.dumps(current)},
        **embedded.streams(embedded.item(1, metres((14, 13)), metres((46, 29)), embedded.logo())),
    }
    return document.description(lists, streams)


if __name__ == "__main__":
    document.print_description(describe())
