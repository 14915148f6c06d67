#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""Checks that every shipped language is complete and up to date.

Usage: check_catalogues.py LUPDATE SOURCE_LIST DESKTOP_ENTRY METAINFO TS_FILE...

For each catalogue: lupdate, run over the sources as the update_translations
target runs it, neither adds nor drops a text; every text has its
translation (every plural form too); a translation keeps the placeholders of
its source. The desktop entry and the metainfo carry the language too.
English, the language of the sources, has a catalogue of the texts with a
count alone (lupdate -pluralonly), for their singular forms.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:n|[1-9][0-9]?)")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
SOURCE_LANGUAGE = "en"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")


def messages(path):
    """(context, source, comment) -> (numerus, [translation forms], type)."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment"))
            translation = message.find("translation")
            numerus = message.get("numerus") == "yes"
            forms = ([f.text or "" for f in translation.findall("numerusform")]
                     if numerus else [translation.text or ""])
            found[key] = (numerus, forms, translation.get("type"))
    return found


def check_catalogue(lupdate, source_list, ts_file, problems):
    language = re.fullmatch(r"drupo_(.+)\.ts", os.path.basename(ts_file)).group(1)
    declared = ET.parse(ts_file).getroot().get("language")
    if declared != language:
        problems.append(f"{ts_file}: declares language {declared!r}")
    committed = messages(ts_file)
    with tempfile.TemporaryDirectory() as work:
        updated_file = os.path.join(work, os.path.basename(ts_file))
        shutil.copy(ts_file, updated_file)
        plural_only = ["-pluralonly"] if language == SOURCE_LANGUAGE else []
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *plural_only,
                        "@" + source_list, "-ts", updated_file], check=True)
        updated = messages(updated_file)
    for key in sorted(updated.keys() - committed.keys(), key=str):
        problems.append(f"{language}: new text {key[1]!r} ({key[0]}); "
                        "run the update_translations target and translate it")
    for key in sorted(committed.keys() - updated.keys(), key=str):
        problems.append(f"{language}: {key[1]!r} ({key[0]}) is no longer in the sources")
    for (context, source, _), (numerus, forms, kind) in sorted(updated.items(), key=str):
        where = f"{language}: {source!r} ({context})"
        if kind in ("unfinished", "vanished", "obsolete") or not all(f.strip() for f in forms):
            problems.append(f"{where} is not translated")
            continue
        wanted = set(PLACEHOLDER.findall(source))
        for index, form in enumerate(forms):
            have = set(PLACEHOLDER.findall(form))
            # A singular form may say "one" in place of the number.
            if numerus and index < len(forms) - 1:
                have.add("%n")
            if have != wanted:
                problems.append(f"{where}: {form!r} has the placeholders "
                                f"{sorted(have)}, not {sorted(wanted)}")
    return language


def check_desktop_entry(path, languages, problems):
    keys = {}
    for line in open(path, encoding="utf-8"):
        if "=" in line:
            key, value = line.rstrip("\n").split("=", 1)
            keys[key.strip()] = value.strip()
    for language in languages:
        for key in DESKTOP_KEYS:
            if not keys.get(f"{key}[{language}]"):
                problems.append(f"desktop entry: no {key}[{language}]")


def check_metainfo(path, languages, problems):
    root = ET.parse(path).getroot()
    for language in languages:
        if root.find(f"summary[@{XML_LANG}='{language}']") is None:
            problems.append(f"metainfo: no summary in {language}")
        description = root.find("description")
        for tag in ("p", "li"):
            english = [e for e in description.iter(tag) if XML_LANG not in e.attrib]
            translated = [e for e in description.iter(tag) if e.get(XML_LANG) == language]
            if len(translated) != len(english):
                problems.append(f"metainfo: {len(translated)} of the description's "
                                f"{len(english)} <{tag}> in {language}")


def main(lupdate, source_list, desktop_entry, metainfo, *ts_files):
    problems = []
    languages = [check_catalogue(lupdate, source_list, ts, problems) for ts in ts_files]
    translated = [language for language in languages if language != SOURCE_LANGUAGE]
    check_desktop_entry(desktop_entry, translated, problems)
    check_metainfo(metainfo, translated, problems)
    for problem in problems:
        print(problem)
    print(f"{len(ts_files)} catalogues checked: {', '.join(languages)}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
