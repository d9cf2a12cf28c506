// The Copilot's calls to the back end: a turn with tools, checked gate
// suggestions and population names. Kept apart from the AI settings, which
// only say which provider answers them.
import { invoke } from '$lib/shell/index.js';

export class CopilotCalls {
  #invoke;

  /** @param {(command: string, args?: object) => Promise<any>} invoke */
  constructor(invoke) {
    this.#invoke = invoke;
  }

  /**
   * One Copilot turn: the `ChatWithToolsRequest` in, the reply record out
   * (content, tool executions, actions, usage, moved gates, unmatched
   * numbers, intent). Fails with the back end's one message.
   */
  chatWithTools(request) {
    return this.#invoke('ai_chat_with_tools', { request });
  }

  /**
   * Checked gate suggestions for the file: {explanation, suggestions,
   * withheld, tool_executions, usage}. Fails with the back end's message.
   */
  suggestGates(instruction, filePath, workspaceContext) {
    return this.#invoke('ai_suggest_gates', {
      request: { instruction, file_path: filePath, workspace_context: workspaceContext }
    });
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

/** The page's Copilot calls. */
export const copilotCalls = new CopilotCalls((command, args) => invoke(command, args));
