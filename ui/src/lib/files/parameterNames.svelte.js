// Display names of parameters, by file path: the analyst's aliases, alias
// templates keyed by short name, and the markers read from each file. They
// outlive the open file so a workspace keeps them.

export class ParameterNameStore {
  /** path → {aliases: Map<number, string>, appliedTemplate?: string} */
  _fileAliases = new Map();
  /** name → {name, mappings: Map<string, string>} */
  _templates = new Map();
  /** path → Map<number, string> */
  _markers = new Map();
  version = $state(0);

  #console;

  constructor({ console: out = globalThis.console } = {}) {
    this.#console = out;
  }

  #changed() {
    this.version += 1;
  }

  registerMarkers(path, parameters) {
    const markers = new Map();
    for (const p of parameters ?? []) {
      const name = typeof p?.long_name === 'string' ? p.long_name.trim() : '';
      if (name !== '') markers.set(Number(p.index), name);
    }
    this._markers.set(path, markers);
    this.#changed();
  }

  getMarker(path, index) {
    void this.version;
    return this._markers.get(path)?.get(Number(index));
  }

  setAlias(path, index, originalName, alias) {
    const text = typeof alias === 'string' ? alias : '';
    let entry = this._fileAliases.get(path);
    if (text.trim() === '' || text === originalName) {
      if (!entry?.aliases.has(Number(index))) return;
      entry.aliases.delete(Number(index));
    } else {
      if (!entry) {
        entry = { aliases: new Map() };
        this._fileAliases.set(path, entry);
      }
      entry.aliases.set(Number(index), text);
    }
    this.#changed();
  }

  getDisplayName(path, index, fallback) {
    void this.version;
    return this._fileAliases.get(path)?.aliases.get(Number(index)) ?? this._markers.get(path)?.get(Number(index)) ?? fallback;
  }

  /** The file's aliases as {index: name}. */
  getFileAliases(path) {
    void this.version;
    const entry = this._fileAliases.get(path);
    return entry ? Object.fromEntries(entry.aliases) : {};
  }

  hasAliases(path) {
    void this.version;
    return (this._fileAliases.get(path)?.aliases.size ?? 0) > 0;
  }

  clearFileAliases(path) {
    if (this._fileAliases.delete(path)) this.#changed();
  }

  /** A missing file found at a new path takes its aliases along, unless the new path has its own. */
  moveFileAliases(from, to) {
    if (from === to) return;
    const entry = this._fileAliases.get(from);
    if (!entry) return;
    this._fileAliases.delete(from);
    if (!this.hasAliases(to)) this._fileAliases.set(to, entry);
    this.#changed();
  }

  saveAsTemplate(path, name, parameters) {
    const entry = this._fileAliases.get(path);
    if (!entry || entry.aliases.size === 0) return;
    const mappings = new Map();
    for (const p of parameters ?? []) {
      const alias = entry.aliases.get(Number(p.index));
      if (alias !== undefined) mappings.set(p.short_name, alias);
    }
    this._templates.delete(name);
    this._templates.set(name, { name, mappings });
    entry.appliedTemplate = name;
    this.#changed();
  }

  applyTemplate(path, name, parameters) {
    const template = this._templates.get(name);
    if (!template) return;
    const aliases = new Map();
    for (const p of parameters ?? []) {
      const alias = template.mappings.get(p.short_name);
      if (alias !== undefined) aliases.set(Number(p.index), alias);
    }
    this._fileAliases.set(path, { aliases, appliedTemplate: name });
    this.#changed();
  }

  getTemplates() {
    void this.version;
    return [...this._templates.keys()];
  }

  getTemplate(name) {
    void this.version;
    const t = this._templates.get(name);
    return t ? { name: t.name, mappings: Object.fromEntries(t.mappings) } : undefined;
  }

  deleteTemplate(name) {
    if (this._templates.delete(name)) this.#changed();
  }

  getAppliedTemplate(path) {
    void this.version;
    return this._fileAliases.get(path)?.appliedTemplate;
  }

  exportFileAliases() {
    const out = {};
    for (const [path, entry] of this._fileAliases) {
      const aliases = {};
      for (const [index, name] of entry.aliases) aliases[String(index)] = name;
      out[path] = entry.appliedTemplate === undefined ? { aliases } : { aliases, appliedTemplate: entry.appliedTemplate };
    }
    return JSON.stringify(out, null, 2);
  }

  exportTemplates() {
    const out = {};
    for (const [name, t] of this._templates) out[name] = Object.fromEntries(t.mappings);
    return JSON.stringify(out, null, 2);
  }

  importFileAliases(text) {
    let parsed;
    try {
      parsed = JSON.parse(text);
    } catch (e) {
      this.#console.error('Failed to import file aliases:', e);
      return;
    }
    const table = new Map();
    for (const [path, entry] of Object.entries(isObject(parsed) ? parsed : {})) {
      if (!isObject(entry)) continue;
      const aliases = new Map();
      for (const [index, name] of Object.entries(isObject(entry.aliases) ? entry.aliases : {})) {
        const i = Number(index);
        if (Number.isInteger(i) && i >= 0 && typeof name === 'string') aliases.set(i, name);
      }
      const record = { aliases };
      if (typeof entry.appliedTemplate === 'string') record.appliedTemplate = entry.appliedTemplate;
      table.set(path, record);
    }
    this._fileAliases = table;
    this.#changed();
  }

  importTemplates(text) {
    let parsed;
    try {
      parsed = JSON.parse(text);
    } catch (e) {
      this.#console.error('Failed to import templates:', e);
      return;
    }
    const table = new Map();
    for (const [name, mappings] of Object.entries(isObject(parsed) ? parsed : {})) {
      if (!isObject(mappings)) continue;
      const m = new Map();
      for (const [short, display] of Object.entries(mappings)) if (typeof display === 'string') m.set(short, display);
      table.set(name, { name, mappings: m });
    }
    this._templates = table;
    this.#changed();
  }
}

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}
