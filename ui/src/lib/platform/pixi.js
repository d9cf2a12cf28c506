// pixi.js for the plots. The page's policy forbids 'unsafe-eval'; this import
// replaces pixi's generated shader and uniform code with plain functions, so
// it must come before any renderer is created. Plots import pixi from here.
import 'pixi.js/unsafe-eval';

export * from 'pixi.js';
