// The Tutor's built-in articles: their ids, message-key stems, categories and
// related articles, and the list the topic browser shows. Texts come from the
// message tables ("tutor.articles.{key}.title" / ".summary" / ".body").

/** Categories in display order; the English name is the category's identifier. */
export const CATEGORIES = [
  { name: 'Fundamentals', key: 'tutor.categories.fundamentals' },
  { name: 'Gating', key: 'tutor.categories.gating' },
  { name: 'Compensation', key: 'tutor.categories.compensation' },
  { name: 'Transforms', key: 'tutor.categories.transforms' },
  { name: 'Markers & Panels', key: 'tutor.categories.markersPanels' },
  { name: 'Quality Control', key: 'tutor.categories.qualityControl' },
  { name: 'Analysis', key: 'tutor.categories.analysis' }
];

const topic = (id, key, category, relatedTopics) => Object.freeze({ id, key, category, relatedTopics: Object.freeze(relatedTopics) });

export const TOPICS = Object.freeze([
  topic('what-is-flow-cytometry', 'whatIsFlowCytometry', 'Fundamentals', ['scatter-parameters', 'fluorescence-principles']),
  topic('scatter-parameters', 'scatterParameters', 'Fundamentals', ['what-is-flow-cytometry', 'doublet-discrimination', 'gating-basics']),
  topic('fluorescence-principles', 'fluorescencePrinciples', 'Fundamentals', ['what-is-compensation', 'panel-design']),
  topic('gating-basics', 'gatingBasics', 'Gating', ['scatter-parameters', 'doublet-discrimination', 'viability-gating', 'gating-hierarchy']),
  topic('doublet-discrimination', 'doubletDiscrimination', 'Gating', ['gating-basics', 'scatter-parameters', 'viability-gating']),
  topic('viability-gating', 'viabilityGating', 'Gating', ['gating-basics', 'doublet-discrimination', 'gating-hierarchy']),
  topic('gating-hierarchy', 'gatingHierarchy', 'Gating', ['gating-basics', 'doublet-discrimination', 'viability-gating']),
  topic('what-is-compensation', 'whatIsCompensation', 'Compensation', ['compensation-artifacts', 'fluorescence-principles']),
  topic('compensation-artifacts', 'compensationArtifacts', 'Compensation', ['what-is-compensation', 'fluorescence-principles', 'panel-design']),
  topic('transforms-overview', 'transformsOverview', 'Transforms', ['fluorescence-principles', 'what-is-compensation']),
  topic('common-markers', 'commonMarkers', 'Markers & Panels', ['t-cell-panel', 'panel-design', 'fluorescence-principles']),
  topic('t-cell-panel', 'tCellPanel', 'Markers & Panels', ['common-markers', 'gating-hierarchy', 'panel-design']),
  topic('panel-design', 'panelDesign', 'Markers & Panels', ['fluorescence-principles', 'compensation-artifacts', 'common-markers']),
  topic('instrument-qc', 'instrumentQc', 'Quality Control', ['mfi-interpretation', 'what-is-flow-cytometry']),
  topic('mfi-interpretation', 'mfiInterpretation', 'Analysis', ['instrument-qc', 'percent-positive']),
  topic('percent-positive', 'percentPositive', 'Analysis', ['gating-basics', 'mfi-interpretation', 'gating-hierarchy'])
]);

export const topicById = (id) => TOPICS.find((t) => t.id === id) ?? null;

export const categoryKey = (name) => CATEGORIES.find((c) => c.name === name)?.key ?? null;

/** An article's three texts in the UI language. */
export function topicTexts(topic, tr) {
  const base = `tutor.articles.${topic.key}`;
  return { title: tr(`${base}.title`), summary: tr(`${base}.summary`), body: tr(`${base}.body`) };
}

/**
 * The browser's list and its heading: a non-blank search (over title,
 * summary and body, lower-cased) wins over the category; else the category's
 * topics; else all. Heading: {kind: 'results', count, query} | {kind: 'category', name} | {kind: 'all'}.
 */
export function visibleTopics({ search, category }, tr) {
  const query = String(search ?? '').trim();
  if (query !== '') {
    const needle = query.toLowerCase();
    const list = TOPICS.filter((t) => {
      const { title, summary, body } = topicTexts(t, tr);
      return [title, summary, body].some((s) => s.toLowerCase().includes(needle));
    });
    return { list, heading: { kind: 'results', count: list.length, query } };
  }
  if (category) return { list: TOPICS.filter((t) => t.category === category), heading: { kind: 'category', name: category } };
  return { list: [...TOPICS], heading: { kind: 'all' } };
}

/** The question "Ask AI" hands to the shell. */
export const askAiQuestion = (title) => `Explain "${title}" in more detail, using my current data as examples if possible.`;
