import { sveltekit } from '@sveltejs/kit/vite';
import { defineConfig } from 'vite';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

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

export default defineConfig({
  plugins: [shellStandIn(), sveltekit()],
  build: { target: 'es2022', chunkSizeWarningLimit: 2048 },
  test: {
    include: ['src/**/*.test.js'],
    environment: 'node',
    passWithNoTests: true
  }
});
