// Which local model the page can use: the usable test of the configured
// choice and the sole-or-recommended pick among downloaded models.

/** Whether the configured local model can answer with the back end that serves it. */
export function isLocalSelectionUsable(selection) {
  const model = selection?.configuredModel;
  if (typeof model !== 'string' || model.trim() === '') return false;
  if (selection.backend === 'builtin') return true;
  if (selection.backend === 'ollama') return selection.ollama == null || !!selection.ollama.installed || !!selection.ollama.running;
  return false;
}

/** The only downloaded model, else the recommended one among them, else null. */
export function soleOrRecommended(models, recommendedId) {
  if (!Array.isArray(models)) return null;
  if (models.length === 1) return models[0];
  return models.find((m) => m.id === recommendedId) ?? null;
}

/** Whether an error says Ollama is missing (the assistant then offers a downloaded built-in model). */
export function isOllamaNotInstalled(text) {
  return /^Ollama is not installed\. /.test(String(text ?? ''));
}

/** Seconds the engine has been starting, or null when it is not starting. */
export function startingSeconds(runtime) {
  return runtime?.verdict === 'starting' ? (runtime.starting_secs ?? 0) : null;
}
