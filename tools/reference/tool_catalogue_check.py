#!/usr/bin/python3
"""Independent checks of the assistant's tool catalogue fixture.

tests/data/ai/tool_catalogue.json is the catalogue as the back end writes it
(the ToolCatalogue tests compare it with the code; QV_WRITE_TOOL_CATALOGUE=1
rewrites it). This script, on Debian's python3 and python3-jsonschema:

- re-serialises the fixture with keys sorted and no spaces, and requires the
  result to be the fixture byte for byte (key order, number forms, escapes);
- checks every input schema against the JSON Schema Draft 7 meta-schema;
- checks the form every schema shares (exactly properties/required/type,
  required names among the properties, integer item counts).

Run: /usr/bin/python3 tools/reference/tool_catalogue_check.py
"""
import json
import pathlib
import sys

import jsonschema

FIXTURE = pathlib.Path(__file__).resolve().parents[2] / "tests/data/ai/tool_catalogue.json"


def check_argument(arg, where, problems):
    allowed = {"description", "enum", "items", "maxItems", "minItems", "properties", "type"}
    for key in arg:
        if key not in allowed:
            problems.append(f"{where}: unexpected key {key}")
    for key in ("minItems", "maxItems"):
        if key in arg and type(arg[key]) is not int:
            problems.append(f"{where}: {key} is not an integer")
    if "items" in arg:
        check_argument(arg["items"], where + ".items", problems)
    for name, sub in arg.get("properties", {}).items():
        check_argument(sub, f"{where}.{name}", problems)


def main():
    raw = FIXTURE.read_bytes()
    text = raw.decode("utf-8")
    if not text.endswith("\n"):
        print("fixture does not end with a line feed")
        return 1
    tools = json.loads(text)
    again = json.dumps(tools, sort_keys=True, ensure_ascii=False, separators=(",", ":"))
    problems = []
    if again != text[:-1]:
        at = next((i for i, (a, b) in enumerate(zip(again, text)) if a != b), min(len(again), len(text)))
        problems.append(f"re-serialised text differs at character {at}: {again[at - 40:at + 40]!r}")
    if len(tools) != 27:
        problems.append(f"{len(tools)} tools, not 27")
    if len({t["name"] for t in tools}) != len(tools):
        problems.append("tool names repeat")
    for t in tools:
        schema = t["input_schema"]
        try:
            jsonschema.Draft7Validator.check_schema(schema)
        except jsonschema.SchemaError as e:
            problems.append(f"{t['name']}: not a Draft 7 schema: {e.message}")
        if sorted(schema) != ["properties", "required", "type"] or schema["type"] != "object":
            problems.append(f"{t['name']}: top-level keys {sorted(schema)}")
        for r in schema["required"]:
            if r not in schema["properties"]:
                problems.append(f"{t['name']}: required {r} is not a property")
        for name, arg in schema["properties"].items():
            check_argument(arg, f"{t['name']}.{name}", problems)
    for p in problems:
        print(p)
    print(f"{len(tools)} tools checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
