#!/usr/bin/python3
"""Renders the built-in chat templates (app/local_engine/chat_templates.cpp) with
Debian's python3-jinja2, as the engine would, and checks each rendering
against the text the local chat relies on. Writes
tests/data/chat_templates_golden.json: the template bytes and, per case,
whether the rendering matched (with the rendering itself).

    /usr/bin/python3 tools/reference/chat_templates.py
"""
import json
import pathlib
import re

import jinja2
from jinja2.sandbox import ImmutableSandboxedEnvironment

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE = ROOT / "app/local_engine/chat_templates.cpp"
OUT = ROOT / "tests/data/chat_templates_golden.json"


def templates():
    text = SOURCE.read_text(encoding="utf-8")
    found = re.findall(r'R"JINJA\((.*?)\)JINJA"', text, re.S)
    assert len(found) == 2, "expected the ChatML and the Mistral text"
    return found[0], found[1]


def raise_exception(msg):
    raise jinja2.TemplateError(msg)


def render(src, **ctx):
    env = ImmutableSandboxedEnvironment(trim_blocks=True, lstrip_blocks=True)
    # A plain-text tojson, as model chat templates are written for (Jinja2's
    # own returns markup, which escapes the text it is joined to).
    env.filters["tojson"] = lambda x, indent=None: json.dumps(x, ensure_ascii=False, indent=indent)
    env.globals["raise_exception"] = raise_exception
    try:
        return env.from_string(src).render(**ctx)
    except jinja2.TemplateError as e:
        return "ERROR: " + str(e)


TOOL = {"type": "function", "function": {"name": "count_events", "description": "Count events",
                                          "parameters": {"type": "object", "properties": {}}}}
TOOLS_SECTION = (
    "\n\n# Tools\n\nYou may call one or more functions to assist with the user query.\n\n"
    "You are provided with function signatures within <tools></tools> XML tags:\n<tools>\n"
    + json.dumps(TOOL, ensure_ascii=False)
    + "\n</tools>\n\nFor each function call, return a json object with function name and arguments within "
    "<tool_call></tool_call> XML tags:\n<tool_call>\n{\"name\": <function-name>, \"arguments\": "
    "<args-json-object>}\n</tool_call><|im_end|>\n"
)


def chatml_cases():
    sys_user = [{"role": "system", "content": "Be brief."}, {"role": "user", "content": "Hi"}]
    call = {"role": "assistant", "content": "",
            "tool_calls": [{"id": "a", "type": "function",
                            "function": {"name": "count_events", "arguments": {"gate": "CD4"}}}]}
    results = [{"role": "tool", "content": "12"}, {"role": "tool", "content": "13"}]
    return [
        ("system and tools", dict(messages=sys_user, tools=[TOOL], add_generation_prompt=True),
         "<|im_start|>system\nBe brief." + TOOLS_SECTION + "<|im_start|>user\nHi<|im_end|>\n<|im_start|>assistant\n"),
        ("no tools, no system: no default system text", dict(messages=[{"role": "user", "content": "Hi"}]),
         "<|im_start|>user\nHi<|im_end|>\n"),
        ("no tools, a system message", dict(messages=sys_user),
         "<|im_start|>system\nBe brief.<|im_end|>\n<|im_start|>user\nHi<|im_end|>\n"),
        ("tool calls and consecutive results",
         dict(messages=[{"role": "user", "content": "Count"}, call] + results),
         "<|im_start|>user\nCount<|im_end|>\n<|im_start|>assistant\n<tool_call>\n"
         "{\"name\": \"count_events\", \"arguments\": {\"gate\": \"CD4\"}}\n</tool_call><|im_end|>\n"
         "<|im_start|>user\n<tool_response>\n12\n</tool_response>\n<tool_response>\n13\n</tool_response><|im_end|>\n"),
    ]


def mistral_cases():
    ctx = dict(bos_token="<s>", eos_token="</s>")
    call = {"role": "assistant", "tool_calls": [{"id": "abcdefghi", "function": {"name": "f", "arguments": "{}"}}]}
    return [
        ("system before the last user message, tools",
         dict(messages=[{"role": "system", "content": "S"}, {"role": "user", "content": "A"},
                        {"role": "assistant", "content": " B "}, {"role": "user", "content": "C"}],
              tools=[TOOL], **ctx),
         "<s>[INST] A[/INST] B</s>[AVAILABLE_TOOLS] [{\"type\": \"function\", \"function\": {\"name\": "
         "\"count_events\", \"description\": \"Count events\", \"parameters\": {\"type\": \"object\", "
         "\"properties\": {}}}}][/AVAILABLE_TOOLS][INST] S\n\nC[/INST]"),
        ("tool call and result",
         dict(messages=[{"role": "user", "content": "A"}, call,
                        {"role": "tool", "content": "1", "tool_call_id": "abcdefghi"}], **ctx),
         "<s>[INST] A[/INST][TOOL_CALLS] [{\"name\": \"f\", \"arguments\": \"{}\", \"id\": \"abcdefghi\"}]</s>"
         "[TOOL_RESULTS] {\"content\": 1, \"call_id\": \"abcdefghi\"}[/TOOL_RESULTS]"),
        ("roles must alternate",
         dict(messages=[{"role": "user", "content": "A"}, {"role": "user", "content": "B"}], **ctx),
         "ERROR: After the optional system message, conversation roles must alternate "
         "user/assistant/user/assistant/..."),
        ("ids of nine characters",
         dict(messages=[{"role": "user", "content": "A"},
                        {"role": "assistant", "tool_calls": [{"id": "x", "function": {"name": "f"}}]}], **ctx),
         "ERROR: Tool call IDs should be alphanumeric strings with length 9!"),
    ]


def main():
    chatml, mistral = templates()
    out = {}
    for name, src, cases in (("chatml", chatml, chatml_cases()), ("mistral", mistral, mistral_cases())):
        renders = []
        for what, ctx, want in cases:
            got = render(src, **ctx)
            renders.append({"case": what, "ok": got == want, "rendered": got})
            if got != want:
                print(f"{name}: {what}: MISMATCH\n got: {got!r}\nwant: {want!r}")
        out[name] = {"template": src, "renders": renders}
    OUT.write_text(json.dumps(out, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print("wrote", OUT)


if __name__ == "__main__":
    main()
