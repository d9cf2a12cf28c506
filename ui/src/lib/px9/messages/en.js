// Texts of the PX-9 card and the AI-guided gating panel (English, the base).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Confident',
      qualified: 'Answered with caveats',
      declined: 'Declined',
      confidentBlurb: 'In repertoire, and these cells resemble the training data.',
      qualifiedBlurb: 'Usable, but read the caveats before relying on the numbers.',
      declinedBlurb: 'Outside this model’s competence. No populations reported.',
      cells: 'Cells:',
      distribution: {
        unknown: 'could not be assessed — this build carries no training-manifold statistics',
        notComparable: 'only partly checked — some markers unreadable',
        partialNote: '({pct}% of the cells it could see; the unread markers are not covered)',
        typical: 'typical of training data',
        shifted: 'shifted from training data',
        farOutside: 'far outside training data',
        note: '({pct}% outside the trained region; ~1% is normal)'
      },
      whyDeclined: 'Why the model declined',
      whatInstead: 'What to do instead:',
      callsHeading: 'The model’s own call — per cell, % of all events',
      notMeasurable: 'not measurable — the {step} step matched no cells',
      notAnswered: {
        unusableGate: 'not answered — no usable gate; the model’s own check does not hold on this file',
        abstain: 'not answered — the model declined this file'
      },
      pctTitle: '{pct}% of all events in the file',
      cellCount: { one: '{count} cell', other: '{count} cells' },
      callsNote:
        'These are the model’s per-cell calls, useful for judging how well it fits this file. The figures to report come from the gates below once you have reviewed and applied them — those are computed from the gate geometry, not from the model.',
      stepsProposed: { one: '{count} step proposed', other: '{count} steps proposed' },
      stepsReview: '— review them in the gate list',
      proposedGates: 'Proposed gates — 2D approximation of the model’s call',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured}% captured · {extra}% extra',
      fidelityTitle:
        'Of the cells the model selected, {captured}% fall inside this polygon. Of the cells inside it, {extra}% were NOT selected by the model.',
      create: 'Create these gates — review before saving',
      createNote: 'The model proposes; it never writes gates on its own. Adjusting a boundary here is the correction signal that improves it.',
      unusable: {
        one: 'No usable gate for {names}: a two-dimensional boundary around that population would take in more cells the model rejected than cells it selected. The population is still reported above.',
        other:
          'No usable gate for {names}: a two-dimensional boundary around those populations would take in more cells the model rejected than cells it selected. The populations are still reported above.'
      },
      notAttempted: 'Not attempted',
      neverTrained: '(never trained on): {names}',
      detail: 'model & panel detail',
      sample: 'Sample:',
      eventCount: { one: '({count} event)', other: '({count} events)' },
      model: 'Model:',
      markersRead: 'Markers read ({count}):',
      notReadable: 'Not readable ({count}):',
      notReadableNote: '— present in the panel but absent from the model’s vocabulary'
    },
    list: {
      heading: 'Proposed — not yet gates',
      stepCount: { one: '{count} step', other: '{count} steps' },
      decided: '{decided}/{total}',
      scatterCleanup: 'scatter cleanup — draw on the plot',
      cut: '{marker} {direction} · cut {value}',
      cutNoValue: '{marker} {direction}',
      low: 'low',
      high: 'high',
      captured: '{percent}% captured',
      nothingSelected: 'nothing the model selected',
      extraAll: '>99% extra',
      extra: '{percent}% extra',
      keeps: 'keeps {percent}% of the population',
      gatedOn: 'Gated on',
      readsAs: 'Reads as',
      alsoReads: 'Also reads',
      nothingBeyond: 'Nothing beyond the gates themselves.',
      noRule: 'No marker constrains this selection — the model is not separating it on anything in this panel.',
      waitingOn: 'waiting on {name}',
      skipped: 'skipped',
      undoSkip: 'Undo skip',
      undoSkipTitle: 'Bring this step back, and every step below it that was waiting on it',
      orphaned: 'not created — {name} was skipped',
      preview: 'Preview',
      stopPreview: 'Stop preview',
      previewAxesTitle: "Put the plot on this step's axes",
      previewCutTitle: 'Show this cut on the plot',
      draw: 'Draw',
      drawing: 'Draw it on the plot…',
      cancel: 'Cancel',
      useExisting: 'Use “{name}”',
      useExistingTitle: 'Use the gate you already drew on these axes instead of drawing another',
      apply: 'Apply',
      revise: 'Revise',
      skip: 'Skip',
      strictness: 'Strictness',
      allPending: 'all steps not yet accepted',
      strictnessHint: 'Stricter keeps only the cells the model is most sure of, at every step — so it finds a purer population and a smaller one.',
      cutStrictness: 'Cut strictness — higher is stricter, and re-fits every step below this one.',
      level: '{name} p{percentile}',
      Widest: 'Widest',
      Inclusive: 'Inclusive',
      Balanced: 'Balanced',
      Strict: 'Strict'
    },
    preview: {
      noBoundary: 'no boundary to propose — the plot is on the axes you would draw on',
      insideButMissing: 'boundary shown inside {population} — but {names} is not drawn yet, so this is a wider population',
      insideButMissingMany: 'boundary shown inside {population} — but {names} are not drawn yet, so this is a wider population',
      inside: 'boundary shown inside {population}',
      allButMissing: 'boundary shown against ALL events — {names} is not drawn yet',
      allButMissingMany: 'boundary shown against ALL events — {names} are not drawn yet',
      all: 'boundary shown against all events'
    },
    chain: {
      needsParent: '{label} needs its parent applied first.',
      noAxes: '{label} has no axes on this file.',
      couldNotCreate: 'Could not create {label}: {error}',
      couldNotRefitStep: 'Could not re-fit {label}: {error}',
      couldNotRefit: 'Could not re-fit: {error}'
    },
    compensation: {
      title: 'Compensation for PX-9 gates',
      useAcquisition:
        "PX-9 fitted these gates with this file's acquisition compensation (its own embedded matrix). The file is currently uncompensated or uses a different matrix, so the gates would count different populations. Switch this file to its acquisition compensation and create the gates?",
      useAcquisitionConfirm: 'Use acquisition compensation and apply',
      useRaw:
        'PX-9 fitted these gates on uncompensated data, because this file has no usable acquisition matrix. The file is currently compensated, so the gates would count different populations. Turn compensation off for this file and create the gates?',
      useRawConfirm: 'Turn compensation off and apply'
    }
  },
  aiGating: {
    button: 'AI-guided gating',
    title: 'AI-Guided Gating',
    close: 'Close',
    runModel: 'Identify populations with the Quarivent model',
    runModelHint: 'Our own trained model — runs locally, no API key, and reports what it can and cannot answer for.',
    readingCells: { one: 'Reading {count} cell…', other: 'Reading {count} cells…' },
    elapsed: '{elapsed}s',
    elapsedOfEstimate: '{elapsed}s / ~{estimate}s',
    elapsedOverran: '{elapsed}s — longer than expected',
    openFileFirst: 'Open an FCS file first.'
  }
};
