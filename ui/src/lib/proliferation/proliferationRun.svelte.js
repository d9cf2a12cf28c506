// One proliferation run at a time: the dialog's choices, the result with the
// slider value it was made with, and the error. A reply is kept only while
// the file and its compensation are those it was asked for: results of
// another file's data are dropped, not shown.
import { SLIDER_DEFAULT, buildRequest, dataKey } from './proliferation.js';

export class ProliferationRun {
  paramIndex = $state(0);
  gateId = $state(null);
  maxGenerations = $state(SLIDER_DEFAULT);
  running = $state(false);
  result = $state.raw(null);
  resultMax = $state(null);
  error = $state(null);

  #deps;
  #key = null;
  #ticket = 0;

  /**
   * @param {{invoke: Function, localize: (e: any) => string, t: (k: string) => string,
   *   activePath: () => string|null, compKey: (path: string) => string,
   *   spillover: (path: string) => object, populationGate: (id: string, path: string) => any}} deps
   */
  constructor(deps) {
    this.#deps = deps;
  }

  /** The key of the data now on show. */
  currentKey() {
    const path = this.#deps.activePath();
    return dataKey(path, path ? this.#deps.compKey(path) : '');
  }

  /** The active file or its compensation changed: what was shown no longer applies. */
  dataChanged() {
    const key = this.currentKey();
    if (key === this.#key) return;
    this.#key = key;
    this.result = null;
    this.resultMax = null;
    this.error = null;
  }

  /** Another file: the first parameter and no gate. */
  resetChoices() {
    this.paramIndex = 0;
    this.gateId = null;
  }

  async run() {
    const path = this.#deps.activePath();
    if (!path || this.running) return;
    this.result = null;
    this.resultMax = null;
    this.error = null;
    const key = this.currentKey();
    this.#key = key;
    const max = this.maxGenerations;
    const built = buildRequest({
      path,
      paramIndex: this.paramIndex,
      gateId: this.gateId,
      maxGenerations: max,
      populationGate: this.#deps.populationGate,
      spillover: this.#deps.spillover(path)
    });
    if (built.error) {
      this.error = built.cause ? this.#deps.localize(built.cause) : this.#deps.t('proliferation.gateNotFound');
      return;
    }
    const ticket = ++this.#ticket;
    this.running = true;
    try {
      const reply = await this.#deps.invoke('analyze_proliferation_cmd', built.args);
      if (ticket === this.#ticket && key === this.currentKey()) {
        this.result = reply;
        this.resultMax = max;
      }
    } catch (e) {
      if (ticket === this.#ticket && key === this.currentKey()) this.error = this.#deps.localize(e);
    } finally {
      if (ticket === this.#ticket) this.running = false;
    }
  }
}
