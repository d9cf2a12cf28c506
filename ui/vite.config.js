import { sveltekit } from '@sveltejs/kit/vite';
import { defineConfig } from 'vite';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { execFileSync } from 'node:child_process';
import { thirdPartyNotices } from './notices/plugin.js';

// The shell module comes with the application's shell; a checkout without it
// still builds and tests, with a stand-in whose shellKind() is "none".
const shellModule = fileURLToPath(new URL('./src/lib/shell/index.js', import.meta.url));
const standIn = fileURLToPath(new URL('./src/lib/platform/shell-none.js', import.meta.url));
function shellStandIn() {
  return {
    name: 'quarivent-shell-stand-in',
    enforce: 'pre',
    async resolveId(source, importer, options) {
      if (!source.includes('shell') || existsSync(shellModule)) return null;
      if (source === shellModule || source === shellModule.replace(/\/index\.js$/, '')) return standIn;
      const resolved = await this.resolve(source, importer, { ...options, skipSelf: true });
      return resolved?.id?.split('?')[0] === shellModule ? standIn : null;
    }
  };
}

// The build's commit and date, shown in the About dialog.
function buildFacts() {
  let commit = 'unknown';
  try {
    commit = execFileSync('git', ['rev-parse', '--short=12', 'HEAD'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim() || commit;
  } catch {
    // a tree without git history
  }
  return { commit, date: new Date().toISOString() };
}

// Fixed files of the page's build beside the router's: the public environment
// module (the page reads no environment) and a robots file that allows all.
function fixedPageFiles() {
  return {
    name: 'quarivent-fixed-page-files',
    apply: 'build',
    generateBundle() {
      if (this.environment && this.environment.config?.consumer !== 'client') return;
      this.emitFile({ type: 'asset', fileName: '_app/env.js', source: 'export const env={}' });
      this.emitFile({ type: 'asset', fileName: 'robots.txt', source: 'User-agent: *\nDisallow:\n' });
    }
  };
}

export default defineConfig({
  plugins: [shellStandIn(), sveltekit(), thirdPartyNotices(), fixedPageFiles()],
  define: { __QV_BUILD__: JSON.stringify(buildFacts()) },
  build: { target: 'es2022', chunkSizeWarningLimit: 2048 },
  test: {
    include: ['src/**/*.test.js', 'notices/*.test.js'],
    environment: 'node',
    passWithNoTests: true
  }
});
