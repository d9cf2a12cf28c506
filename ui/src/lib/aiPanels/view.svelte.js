// Which AI analysis dialog is open; the gate review holds the gate it was
// opened for. Kept apart so the gate list and the file notices can open them
// without loading the dialogs' services.
export const aiPanelsView = $state({ report: false, dataCheck: false, batch: false, gateReviewId: null });
