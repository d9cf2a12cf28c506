// One panel's matrix requests: each is numbered and only the latest one's
// reply or error is kept, so a slow earlier answer never replaces a newer one.
export class CorrelationRun {
  result = $state(null);
  error = $state(null);
  loading = $state(false);
  #serial = 0;
  #lastKey = null;
  #lastPath = null;

  constructor({ invoke, localize }) {
    this.invoke = invoke;
    this.localize = localize;
  }

  /** Sends args unless they equal the last request's; null clears the panel. */
  request(args) {
    const key = args ? JSON.stringify(args) : null;
    if (key === this.#lastKey) return null;
    this.#lastKey = key;
    const serial = ++this.#serial;
    if (!args) {
      this.#lastPath = null;
      this.result = null;
      this.error = null;
      this.loading = false;
      return null;
    }
    // Another file's table never stands in for this one's, even faded.
    if (args.path !== this.#lastPath) this.result = null;
    this.#lastPath = args.path;
    this.loading = true;
    this.error = null;
    return Promise.resolve()
      .then(() => this.invoke('get_correlation_matrix', args))
      .then(
        (reply) => {
          if (serial !== this.#serial) return;
          this.result = reply;
          this.error = null;
        },
        (e) => {
          if (serial !== this.#serial) return;
          this.error = this.localize(e);
        }
      )
      .finally(() => {
        if (serial === this.#serial) this.loading = false;
      });
  }
}
