// A single static page: prerendered shell, everything else runs in the client.
export const prerender = true;
export const ssr = false;
export const trailingSlash = 'never';
