#!/usr/bin/python3
"""Signs Bedrock-shaped Converse requests with Debian's python3-botocore
(SigV4Auth, clock fixed) and writes tests/data/ai/sigv4_botocore.json, which
the signer's tests must match byte for byte.

Run: /usr/bin/python3 tools/reference/sigv4_botocore.py
"""
import datetime
import json
import os
from unittest import mock
from urllib.parse import quote

from botocore.auth import SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "tests", "data", "ai", "sigv4_botocore.json")

CASES = [
    {
        "name": "model id with a colon",
        "access_key_id": "AKIDEXAMPLE",
        "secret_access_key": "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY",
        "session_token": None,
        "region": "us-east-1",
        "model": "anthropic.claude-3-5-sonnet-20240620-v1:0",
        "body": '{"inferenceConfig":{"maxTokens":4096},"messages":[{"content":[{"text":"Hello"}],"role":"user"}]}',
        "now": 1718000000,
    },
    {
        "name": "inference profile ARN",
        "access_key_id": "AKIAIOSFODNN7EXAMPLE",
        "secret_access_key": "je7MtGbClwBF/2Zp9Utk/h3yCo8nvbEXAMPLEKEY",
        "session_token": None,
        "region": "eu-west-3",
        "model": "arn:aws:bedrock:eu-west-3:123456789012:inference-profile/eu.anthropic.claude-3-haiku-20240307-v1:0",
        "body": '{"inferenceConfig":{"maxTokens":1},"messages":[],"system":[{"text":"Be brief."}]}',
        "now": 1735689599,
    },
    {
        "name": "temporary credentials with a session token",
        "access_key_id": "ASIAEXAMPLEEXAMPLE",
        "secret_access_key": "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY",
        "session_token": "IQoJb3JpZ2luX2VjEXAMPLE//////////wEaCXVzLWVhc3QtMSJHMEUCIQ==",
        "region": "ap-southeast-2",
        "model": "meta.llama3-70b-instruct-v1:0",
        "body": "",
        "now": 951782400,
    },
]


def sign(case):
    host = "bedrock-runtime.%s.amazonaws.com" % case["region"]
    path = "/model/%s/converse" % quote(case["model"], safe="-._~")
    req = AWSRequest(method="POST", url="https://%s%s" % (host, path), data=case["body"].encode("utf-8"),
                     headers={"Content-Type": "application/json"})
    creds = Credentials(case["access_key_id"], case["secret_access_key"], case["session_token"])
    fixed = datetime.datetime.utcfromtimestamp(case["now"])
    with mock.patch("botocore.auth.datetime") as dt:
        dt.datetime.utcnow.return_value = fixed
        dt.datetime.now.return_value = fixed
        SigV4Auth(creds, "bedrock", case["region"]).add_auth(req)
    out = dict(case)
    out["host"] = host
    out["path"] = path
    out["amz_date"] = req.headers["X-Amz-Date"]
    out["authorization"] = req.headers["Authorization"]
    return out


def main():
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump([sign(c) for c in CASES], f, indent=2, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
