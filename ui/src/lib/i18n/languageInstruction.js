// The line the assistant's prompts get when the page is not in English: the
// language to answer in, and what must stay as written.

export const LANGUAGE_ENGLISH_NAMES = {
  en: 'English',
  ja: 'Japanese',
  es: 'Spanish',
  fr: 'French',
  de: 'German',
  it: 'Italian',
  'pt-PT': 'European Portuguese (as written in Portugal)',
  'pt-BR': 'Brazilian Portuguese',
  sv: 'Swedish',
  'sr-Latn': 'Serbian in Latin script (ekavian, as written in Serbia)',
  'zh-Hans': 'Simplified Chinese (as written in mainland China)',
  ko: 'Korean',
  nl: 'Dutch',
  da: 'Danish',
  pl: 'Polish',
  cs: 'Czech'
};

/** Empty for English (or an unknown tag); else the instruction naming the language. */
export function languageInstruction(locale) {
  if (locale === 'en' || !Object.hasOwn(LANGUAGE_ENGLISH_NAMES, locale)) return '';
  return `Respond to the user in ${LANGUAGE_ENGLISH_NAMES[locale]}. Keep marker names, fluorochromes, FCS keywords, gate names, file names, numbers and any machine-readable labels or formats you were asked to produce exactly as specified, in English.`;
}
