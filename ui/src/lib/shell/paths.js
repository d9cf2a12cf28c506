// Paths as the back end sees them (POSIX: it runs on Linux), and the
// application's data folder.
import { invoke } from './transport.js';

function normalize(p) {
  const abs = p.startsWith('/');
  const out = [];
  for (const part of p.split('/')) {
    if (part === '' || part === '.') continue;
    if (part === '..') {
      if (out.length && out[out.length - 1] !== '..') out.pop();
      else if (!abs) out.push('..');
      continue;
    }
    out.push(part);
  }
  const s = out.join('/');
  return abs ? `/${s}` : s || '.';
}

function stripTrailing(p) {
  return p.length > 1 ? p.replace(/\/+$/, '') || '/' : p;
}

export const path = {
  /** @returns {Promise<string>} */
  appDataDir: () => invoke('plugin:path|resolve_directory', { directory: 'appData' }),
  /** @param {...string} parts */
  join: async (...parts) => normalize(parts.filter((p) => p !== '').join('/')),
  /** @param {string} p */
  dirname: async (p) => {
    const s = stripTrailing(String(p));
    const i = s.lastIndexOf('/');
    if (i < 0) return '.';
    return i === 0 ? '/' : s.slice(0, i);
  },
  /** @param {string} p */
  basename: async (p) => {
    const s = stripTrailing(String(p));
    return s === '/' ? '' : s.slice(s.lastIndexOf('/') + 1);
  },
  /** @param {string} p extension without the dot, "" when none */
  extname: async (p) => {
    const base = await path.basename(p);
    const dot = base.lastIndexOf('.');
    return dot > 0 ? base.slice(dot + 1) : '';
  }
};
