#!/usr/bin/python3
"""Writes tests/data/ai/settings_file_golden.json: the settings file text that
Python's json module gives for two settings objects (indent 2, UTF-8 kept).
The C++ test builds the same objects and compares its file text with these.

    /usr/bin/python3 tools/reference/ai_settings_file.py
"""
import json
import pathlib


def provider(ptype, enabled=False, model=None, region=None, endpoint=None, flags=(False, False, False, False)):
    return {
        "provider_type": ptype,
        "enabled": enabled,
        "model": model,
        "region": region,
        "endpoint": endpoint,
        "has_api_key": flags[0],
        "has_access_key_id": flags[1],
        "has_secret_access_key": flags[2],
        "has_session_token": flags[3],
    }


cases = {
    "mixed": {
        "active_provider": "bedrock",
        "privacy_mode": "enhanced",
        "providers": [
            provider("claude", True, "modèle \"q\"\n\t\x01 é", None, None, (True, False, False, False)),
            provider("bedrock", True, "arn:aws:bedrock:eu-west-1::x/ü", "eu-west-1", None, (False, True, True, False)),
            provider("local", False, "/models/模型.gguf", None, "http://127.0.0.1:11434"),
        ],
        "session_only_keys": True,
        "total_input_tokens": 18446744073709551615,
        "total_output_tokens": 7,
    },
    "empty": {
        "active_provider": None,
        "privacy_mode": "strict",
        "providers": [],
        "session_only_keys": False,
        "total_input_tokens": 0,
        "total_output_tokens": 0,
    },
}

out = {name: json.dumps(obj, indent=2, ensure_ascii=False) for name, obj in cases.items()}
path = pathlib.Path(__file__).resolve().parents[2] / "tests" / "data" / "ai" / "settings_file_golden.json"
path.write_text(json.dumps(out, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
print(path)
