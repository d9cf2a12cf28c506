// The WebGL renderer's modules, fetched ahead by the spare plot application
// so that making its context later waits for no download.
export { WebGLRenderer } from '$lib/platform/pixi.js';
