#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""Writes a pseudo-translation of a catalogue: every text wrapped as "[!! text !!]",
its letters turned into accented look-alikes ("[!! Ñéŵ ĝáɱé !!]").

Usage: pseudo_translate.py TEMPLATE.ts OUT.ts

TEMPLATE.ts is a catalogue fresh from lupdate. Qt's own texts that the game's
windows show (the standard buttons) are wrapped too, so that a window which
loads the result shows, for every text that reaches the player through the
catalogues, a wrapped one. A text that escaped translation stands out, even
where it is put into a translated one: it alone holds plain ASCII letters.
"""

import re
import string
import sys
import xml.etree.ElementTree as ET

# Qt's own texts that the game shows: the standard buttons of its message
# boxes, and the names of the keys of its shortcuts.
QT_TEXTS = {
    "QPlatformTheme": ["OK", "Cancel"],
    "QShortcut": ["Ctrl", "Shift", "Alt", "Backspace", "Esc", "Home", "End", "PgUp", "PgDown",
                  "Space", "Enter", "Return", "F%1"],
}

LOOK_ALIKES = str.maketrans(string.ascii_lowercase + string.ascii_uppercase,
                            "áƀçďéƒĝĥíĵķĺɱñóƥʠŕšţúʋŵẋýž" "ÁƁÇĎÉƑĜĤÍĴĶĹṀÑÓƤǪŔŠŢÚṼŴẊÝŽ")
# Placeholders (%1, %n) stay as they are.
LETTERS = re.compile(r"(?<!%)[A-Za-z]")


def wrapped(text):
    return "[!! " + LETTERS.sub(lambda m: m.group().translate(LOOK_ALIKES), text) + " !!]"


def main(template, out):
    tree = ET.parse(template)
    root = tree.getroot()
    root.set("language", "en")
    for context_name, sources in QT_TEXTS.items():
        context = ET.SubElement(root, "context")
        ET.SubElement(context, "name").text = context_name
        for source in sources:
            message = ET.SubElement(context, "message")
            ET.SubElement(message, "source").text = source
            ET.SubElement(message, "translation")
    for message in root.iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            # English has two forms: one, and every other number.
            for form in translation.findall("numerusform"):
                translation.remove(form)
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = wrapped(source)
        else:
            translation.text = wrapped(source)
    tree.write(out, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
