"""Fails when a preprocessed resource script defines a string id twice; the resource compiler would keep one silently."""

import collections
import re
import sys

with open(sys.argv[1], encoding="utf-8") as file:
    script = re.sub(r"^#.*$", "", file.read(), flags=re.M)

texts = collections.defaultdict(list)
for table in re.findall(r"^STRINGTABLE\s+BEGIN$(.*?)^END$", script, flags=re.M | re.S):
    for number, text in re.findall(r'^\s*(\d+|0x[0-9A-Fa-f]+)[\s,]+(L?".*")', table, flags=re.M):
        texts[int(number, 0)].append(text)

twice = [f"string {number} is defined twice: {', '.join(found)}" for number, found in texts.items() if len(found) > 1]
sys.exit("\n".join(twice) or None)
