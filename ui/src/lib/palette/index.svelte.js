// The page's command palette: its open flag and the entries of the Copilot,
// the Tutor and the AI analysis dialogs.
import { toggleCopilot, copilotView } from '$lib/copilot/index.svelte.js';
import { tutorView } from '$lib/tutor/index.svelte.js';
import { aiPanelsView } from '$lib/aiPanels/index.svelte.js';

export const paletteView = $state({ open: false });

/** @type {import('./palette.js').PaletteEntry[]} */
export const paletteEntries = [
  { id: 'toggle-copilot', labelKey: 'palette.entries.toggleCopilot', run: () => (copilotView.open ? (copilotView.open = false) : toggleCopilot('copilot')) },
  { id: 'tutor-mode', labelKey: 'palette.entries.tutorMode', run: () => Object.assign(copilotView, { open: true, initialMode: 'tutor' }) },
  { id: 'open-tutor', labelKey: 'palette.entries.openTutor', run: () => (tutorView.browserOpen = true) },
  { id: 'quiz', labelKey: 'palette.entries.quiz', run: () => (tutorView.quizOpen = true) },
  { id: 'generate-report', labelKey: 'palette.entries.generateReport', run: () => (aiPanelsView.report = true) },
  { id: 'data-check', labelKey: 'palette.entries.dataCheck', run: () => (aiPanelsView.dataCheck = true) },
  { id: 'batch-insights', labelKey: 'palette.entries.batchInsights', run: () => (aiPanelsView.batch = true) }
];
