// The page's side of the assistant's commands.
export class AiSettingsStore {
  #invoke;

  /** @param {{invoke: (cmd: string, args?: object) => Promise<any>}} deps */
  constructor({ invoke }) {
    this.#invoke = invoke;
  }

  /**
   * Name suggestions for the gates, from the model: [{gate_id, suggested_name, rationale}].
   * Fails with the back end's message.
   */
  namePopulations(filePath, gateIds, workspaceContext) {
    return this.#invoke('ai_name_populations', {
      request: { file_path: filePath, gate_ids: [...gateIds], workspace_context: workspaceContext }
    });
  }
}
