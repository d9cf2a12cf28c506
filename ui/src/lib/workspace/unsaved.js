// Asking before unsaved analysis work is lost (closing the window, installing
// an update). Unsaved work is the workspace store's `isDirty`: gate, file,
// compensation and view edits since the last save.

/**
 * Save / Don't Save / Cancel when the workspace has unsaved changes.
 * @param {string} message
 * @param {{workspace: any, choose: (text: string, opts: any) => Promise<string | null>, t: (key: string) => string, title?: string}} deps
 * @returns {Promise<boolean>} true to go on, false to stop
 */
export async function settleUnsaved(message, { workspace, choose, t, title }) {
  if (!workspace?.isDirty) return true;
  const save = t('app.unsaved.save');
  const dontSave = t('app.unsaved.dontSave');
  const cancel = t('app.unsaved.cancel');
  const canSave = typeof workspace.saveWorkspace === 'function';
  const buttons = canSave ? [save, dontSave, cancel] : [dontSave, cancel];
  const picked = await choose(message, { title: title ?? t('app.unsaved.title'), kind: 'warning', buttons });
  if (picked === save && canSave) {
    try {
      return !!(await workspace.saveWorkspace());
    } catch {
      return false;
    }
  }
  if (picked === dontSave) {
    try {
      await workspace.discardRecoverySnapshot?.();
    } catch {
      // the snapshot is retired on the next save; closing goes on
    }
    return true;
  }
  return false;
}

/**
 * The window's close request: unsaved changes hold the close back and ask,
 * whether or not a file is open (gates and workspace edits are work too).
 * @param {{preventDefault: () => void}} event
 * @param {{workspace: any, choose: any, t: any, destroy: () => Promise<void> | void}} deps
 */
export async function handleCloseRequest(event, deps) {
  if (!deps.workspace?.isDirty) return;
  event.preventDefault();
  const go = await settleUnsaved(deps.t('app.unsaved.message'), deps);
  if (go) await deps.destroy();
}

/**
 * The prepare hook of an update installation: settle unsaved work, then let
 * the back end stop what must not outlive the application.
 */
export async function prepareForUpdate({ workspace, choose, t, invoke }) {
  const message = t('app.unsaved.beforeUpdate');
  const settled =
    typeof workspace?.settleUnsavedWork === 'function'
      ? await workspace.settleUnsavedWork(message)
      : await settleUnsaved(message, { workspace, choose, t, title: t('workspace.persistence.unsavedTitle') });
  if (!settled) return false;
  await invoke('prepare_for_update');
  return true;
}
