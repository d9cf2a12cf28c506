// Vite plugin: writes THIRD_PARTY_NOTICES.md beside the page from what the
// client build really bundles and the back end's Debian packages.
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { collectPackages, noticesMarkdown, shortenCopyright } from './collect.js';

const PACKAGE_LIST = fileURLToPath(new URL('../../tools/notices/backend-packages.txt', import.meta.url));

const nodeFs = {
  readJson: (p) => {
    try {
      return JSON.parse(readFileSync(p, 'utf8'));
    } catch {
      return null;
    }
  },
  list: (d) => {
    try {
      return readdirSync(d);
    } catch {
      return [];
    }
  },
  readText: (p) => readFileSync(p, 'utf8')
};

export function debianPackages(listPath = PACKAGE_LIST) {
  const names = readFileSync(listPath, 'utf8')
    .split('\n')
    .map((l) => l.trim())
    .filter((l) => l && !l.startsWith('#'));
  return names.map((name) => {
    const path = `/usr/share/doc/${name}/copyright`;
    if (!existsSync(path)) throw new Error(`Third-party notices: ${path} is missing (is the package ${name} installed?)`);
    let version = '';
    try {
      version = execFileSync('dpkg-query', ['-W', '-f=${Version}', name], { encoding: 'utf8' }).trim();
    } catch {
      throw new Error(`Third-party notices: dpkg-query knows no package ${name}`);
    }
    return { name, version, text: shortenCopyright(readFileSync(path, 'utf8'), path) };
  });
}

export function thirdPartyNotices() {
  return {
    name: 'quarivent-third-party-notices',
    apply: 'build',
    generateBundle(_options, bundle) {
      if (this.environment && this.environment.config?.consumer !== 'client') return;
      const ids = [];
      for (const chunk of Object.values(bundle)) if (chunk.type === 'chunk') ids.push(...Object.keys(chunk.modules));
      const text = noticesMarkdown(collectPackages(ids, nodeFs), debianPackages());
      this.emitFile({ type: 'asset', fileName: 'THIRD_PARTY_NOTICES.md', source: text });
    }
  };
}
