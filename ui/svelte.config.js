import adapter from '@sveltejs/adapter-static';

/** @type {import('@sveltejs/kit').Config} */
const config = {
  kit: {
    // One static page; the shell serves ui/build/ from its embedded asset table.
    adapter: adapter({ pages: 'build', assets: 'build', fallback: 'index.html', strict: true }),
    // The window loads the page from a custom scheme: relative asset paths keep it independent of the origin.
    paths: { relative: true },
    appDir: '_app',
    output: { bundleStrategy: 'split' }
  }
};

export default config;
