// Turns what a failed call throws into the text shown to the analyst.
import { errorPatterns } from './errorPatterns.js';

/** The message text of a thrown value: a text, an Error, or an object with a text `message`. */
export function errorMessage(error) {
  if (typeof error === 'string') return error;
  if (error instanceof Error) return error.message;
  if (error !== null && typeof error === 'object' && typeof error.message === 'string') return error.message;
  if (error === null || error === undefined) return '';
  try {
    return String(error);
  } catch {
    return '';
  }
}

function escapeRegExp(s) {
  return s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

/** A message template with {name} captures → an anchored regular expression. */
export function compilePattern(template) {
  let source = '';
  let last = 0;
  for (const m of template.matchAll(/\{([A-Za-z_][A-Za-z0-9_]*)\}/g)) {
    source += escapeRegExp(template.slice(last, m.index));
    source += `(?<${m[1]}>[\\s\\S]*?)`;
    last = m.index + m[0].length;
  }
  source += escapeRegExp(template.slice(last));
  return new RegExp(`^${source}$`);
}

/**
 * Localises a message through a pattern table: unchanged in English, else the
 * first matching pattern's text in the current language (a captured reason in
 * turn), else the message as it came.
 */
export function localizeWith(translate, locale, patterns, error, depth = 0) {
  const text = errorMessage(error);
  if (locale === 'en' || depth > 4) return text;
  for (const entry of patterns) {
    entry.regex ??= compilePattern(entry.pattern);
    const m = entry.regex.exec(text);
    if (!m) continue;
    const params = { ...(m.groups ?? {}) };
    for (const name of entry.localize ?? []) {
      if (params[name] !== undefined) params[name] = localizeWith(translate, locale, patterns, params[name], depth + 1);
    }
    return translate(entry.key, params);
  }
  return text;
}
