// Message tables, one file per language under messages/, each a nested object
// of the same keys. A language file may be added without touching this list.
/** @type {Record<string, {default: object}>} */
const modules = import.meta.glob('./messages/*.js', { eager: true });

/** @type {Record<string, object>} */
export const messageTables = {};
for (const [file, mod] of Object.entries(modules)) {
  const tag = file.replace(/^.*\//, '').replace(/\.js$/, '');
  messageTables[tag] = mod.default;
}
