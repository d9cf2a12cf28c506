// Which endpoint URLs name this machine, by Node's WHATWG URL parser: writes
// tests/data/ai/loopback_whatwg.json, which the loopback test holds the
// back end to (it may refuse where this says loopback, never the reverse).
// Run: node tools/reference/loopback_whatwg.mjs
import { writeFileSync } from 'node:fs';
import { isIPv4, isIPv6 } from 'node:net';

const urls = [
  'http://localhost:11434', 'http://LOCALHOST:11434', 'http://LocalHost', 'https://localhost/x',
  'http://127.0.0.1:11434', 'http://127.0.0.2', 'http://127.255.255.255:1', 'http://127.1',
  'http://0x7f.0.0.1', 'http://2130706433', 'http://[::1]:11434', 'http://[0:0:0:0:0:0:0:1]',
  'http://[::ffff:127.0.0.1]', 'http://0.0.0.0:11434', 'http://192.168.1.5:11434', 'http://128.0.0.1',
  'http://localhost.example.com', 'http://localhost./', 'http://user:pw@127.0.0.1:1', 'http://127.0.0.1.nip.io',
  'localhost:11434', '127.0.0.1:11434', '', 'http://', 'http://[::1', 'ftp://127.0.0.1', 'http://%6cocalhost',
  'HTTP://127.0.0.1', 'http://127.0.0.1:99999',
];

function loopback(text) {
  let u;
  try {
    u = new URL(text);
  } catch {
    return false;
  }
  const host = u.hostname;
  if (!host) return false;
  if (host.toLowerCase() === 'localhost') return true;
  const bare = host.replace(/^\[+/, '').replace(/\]+$/, '');
  if (isIPv4(bare)) return bare.split('.')[0] === '127';
  if (isIPv6(bare)) return bare === '::1';
  return false;
}

const rows = urls.map((url) => ({ url, loopback: loopback(url) }));
writeFileSync(new URL('../../tests/data/ai/loopback_whatwg.json', import.meta.url), JSON.stringify(rows, null, 1) + '\n');
