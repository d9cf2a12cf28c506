// The application data folder and path joining, through the shell.
import { path } from '$lib/shell/index.js';

/** The application's data folder; rejects when the shell cannot tell. */
export function appDataDir() {
  return path.appDataDir();
}

/** Joins path segments the way the platform does. */
export function joinPath(...parts) {
  return path.join(...parts);
}

export function baseName(p) {
  return path.basename(p);
}

export function dirName(p) {
  return path.dirname(p);
}
