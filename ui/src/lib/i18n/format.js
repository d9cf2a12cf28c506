// Pure message formatting: key lookup, placeholders, plural forms, numbers.

/** The entry under a dotted key, or undefined. */
export function lookup(table, key) {
  let node = table;
  for (const part of String(key).split('.')) {
    if (node === null || typeof node !== 'object' || !Object.hasOwn(node, part)) return undefined;
    node = node[part];
  }
  return node;
}

function isPlural(entry) {
  return entry !== null && typeof entry === 'object' && typeof entry.other === 'string';
}

/** Fills {name} placeholders; unknown names stay as written so a missing value is visible. */
export function fill(text, params) {
  if (!params) return text;
  return text.replace(/\{([A-Za-z_][A-Za-z0-9_]*)\}/g, (whole, name) =>
    Object.hasOwn(params, name) && params[name] !== undefined && params[name] !== null
      ? String(params[name])
      : whole
  );
}

/**
 * The plural form for count: "zero" for 0 when the entry has one, else the
 * form of the category the language's rules give ("one", "few", "many", …)
 * when the entry has it, else "other". Entries carry only the forms their
 * language needs, so a missing category falls back to "other".
 */
export function pluralForm(entry, count, locale) {
  const n = Number(count);
  if (n === 0 && typeof entry.zero === 'string') return entry.zero;
  let category = 'other';
  try {
    category = new Intl.PluralRules(locale).select(n);
  } catch {
    category = n === 1 ? 'one' : 'other';
  }
  // an entry's "zero" means the number 0 ("No files"), not a language's zero category (Latvian puts 10 there)
  if (category !== 'zero' && Object.hasOwn(entry, category) && typeof entry[category] === 'string') return entry[category];
  return entry.other;
}

/**
 * The text of a key in a language, falling back to the base table and then to
 * the key itself, so an untranslated key never shows as blank.
 */
export function translate(tables, locale, base, key, params) {
  let entry = lookup(tables[locale], key);
  if (typeof entry !== 'string' && !isPlural(entry)) entry = lookup(tables[base], key);
  if (typeof entry === 'string') return fill(entry, params);
  if (isPlural(entry)) {
    // the form follows the number itself: a formatted count ("1.234") is no number
    const count = params?.n ?? params?.count ?? 0;
    return fill(pluralForm(entry, count, locale), params);
  }
  return String(key);
}

// Making a formatter costs far more than using one, and a page formats
// hundreds of numbers and dates with a handful of option sets.
const keptFormats = new Map();

/** An Intl formatter (`Kind`: Intl.NumberFormat, Intl.DateTimeFormat), made once per language and options. */
export function keptFormat(Kind, locale, options) {
  const key = `${Kind.name}\u0000${locale ?? ''}\u0000${options === undefined ? '' : JSON.stringify(options)}`;
  let f = keptFormats.get(key);
  if (!f) {
    f = new Kind(locale, options);
    if (keptFormats.size >= 256) keptFormats.clear();
    keptFormats.set(key, f);
  }
  return f;
}

function numberFormat(locale, options) {
  try {
    return keptFormat(Intl.NumberFormat, locale, options);
  } catch {
    return keptFormat(Intl.NumberFormat, 'en', options);
  }
}

/** A number in a language's format; non-finite or missing values show as "-". */
export function formatNumberIn(locale, value, options) {
  if (value === null || value === undefined || typeof value !== 'number' || !Number.isFinite(value)) return '-';
  return numberFormat(locale, options).format(value);
}
