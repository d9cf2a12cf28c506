// Textos de la tarjeta de PX-9 y del panel de gating guiado por IA (español).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Con confianza',
      qualified: 'Respuesta con reservas',
      declined: 'Rechazado',
      confidentBlurb: 'En su repertorio, y estas células se parecen a los datos de entrenamiento.',
      qualifiedBlurb: 'Utilizable, pero lea las reservas antes de fiarse de las cifras.',
      declinedBlurb: 'Fuera de la competencia de este modelo. No se informa de poblaciones.',
      cells: 'Células:',
      distribution: {
        unknown: 'no se pudo evaluar: esta compilación no incluye estadísticas de la variedad de entrenamiento',
        notComparable: 'solo comprobado en parte: algunos marcadores son ilegibles',
        partialNote: '({pct} % de las células que pudo ver; los marcadores no leídos no están cubiertos)',
        typical: 'típico de los datos de entrenamiento',
        shifted: 'desplazado respecto a los datos de entrenamiento',
        farOutside: 'muy fuera de los datos de entrenamiento',
        note: '({pct} % fuera de la región entrenada; ~1 % es normal)'
      },
      whyDeclined: 'Por qué el modelo lo rechazó',
      whatInstead: 'Qué hacer en su lugar:',
      callsHeading: 'La clasificación propia del modelo: por célula, % de todos los eventos',
      notMeasurable: 'no medible: el paso {step} no coincidió con ninguna célula',
      notAnswered: {
        unusableGate: 'sin respuesta: no hay un gate utilizable; la comprobación del propio modelo no se cumple en este archivo',
        abstain: 'sin respuesta: el modelo rechazó este archivo'
      },
      pctTitle: '{pct} % de todos los eventos del archivo',
      cellCount: { one: '{count} célula', other: '{count} células' },
      callsNote:
        'Estas son las clasificaciones por célula del modelo, útiles para juzgar cómo se ajusta a este archivo. Las cifras que hay que comunicar proceden de los gates de abajo, una vez revisados y aplicados: se calculan a partir de la geometría de los gates, no del modelo.',
      stepsProposed: { one: '{count} paso propuesto', other: '{count} pasos propuestos' },
      stepsReview: ': revíselos en la lista de gates',
      proposedGates: 'Gates propuestos: aproximación 2D de la clasificación del modelo',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured} % capturado · {extra} % extra',
      fidelityTitle:
        'De las células que seleccionó el modelo, el {captured} % caen dentro de este polígono. De las células que contiene, el {extra} % NO las seleccionó el modelo.',
      create: 'Crear estos gates: revíselos antes de guardar',
      createNote: 'El modelo propone; nunca escribe gates por su cuenta. Ajustar aquí un límite es la señal de corrección que lo mejora.',
      unusable: {
        one: 'No hay un gate utilizable para {names}: un límite bidimensional alrededor de esa población abarcaría más células rechazadas por el modelo que seleccionadas. La población se sigue indicando arriba.',
        other:
          'No hay un gate utilizable para {names}: un límite bidimensional alrededor de esas poblaciones abarcaría más células rechazadas por el modelo que seleccionadas. Las poblaciones se siguen indicando arriba.'
      },
      notAttempted: 'No intentado',
      neverTrained: '(nunca entrenado con): {names}',
      detail: 'detalles del modelo y del panel',
      sample: 'Muestra:',
      eventCount: { one: '({count} evento)', other: '({count} eventos)' },
      model: 'Modelo:',
      markersRead: 'Marcadores leídos ({count}):',
      notReadable: 'No legibles ({count}):',
      notReadableNote: ': presentes en el panel pero ausentes del vocabulario del modelo'
    },
    list: {
      heading: 'Propuestos: aún no son gates',
      stepCount: { one: '{count} paso', other: '{count} pasos' },
      decided: '{decided}/{total}',
      scatterCleanup: 'limpieza de scatter: dibuje en el gráfico',
      cut: '{marker} {direction} · corte {value}',
      cutNoValue: '{marker} {direction}',
      low: 'bajo',
      high: 'alto',
      captured: '{percent} % capturado',
      nothingSelected: 'nada de lo que seleccionó el modelo',
      extraAll: '>99 % extra',
      extra: '{percent} % extra',
      keeps: 'conserva el {percent} % de la población',
      gatedOn: 'Gate sobre',
      readsAs: 'Se lee como',
      alsoReads: 'También lee',
      nothingBeyond: 'Nada más allá de los propios gates.',
      noRule: 'Ningún marcador restringe esta selección: el modelo no la separa con nada de este panel.',
      waitingOn: 'esperando a {name}',
      skipped: 'omitido',
      undoSkip: 'Deshacer omisión',
      undoSkipTitle: 'Recuperar este paso y todos los pasos de abajo que lo esperaban',
      orphaned: 'no creado: se omitió {name}',
      preview: 'Vista previa',
      stopPreview: 'Detener vista previa',
      previewAxesTitle: 'Poner el gráfico en los ejes de este paso',
      previewCutTitle: 'Mostrar este corte en el gráfico',
      draw: 'Dibujar',
      drawing: 'Dibújelo en el gráfico…',
      cancel: 'Cancelar',
      useExisting: 'Usar «{name}»',
      useExistingTitle: 'Usar el gate que ya dibujó en estos ejes en lugar de dibujar otro',
      apply: 'Aplicar',
      revise: 'Revisar',
      skip: 'Omitir',
      strictness: 'Rigor',
      allPending: 'todos los pasos aún no aceptados',
      strictnessHint: 'Más rigor conserva solo las células de las que el modelo está más seguro, en cada paso: encuentra una población más pura y más pequeña.',
      cutStrictness: 'Rigor del corte: cuanto más alto, más estricto, y reajusta todos los pasos de abajo.',
      level: '{name} p{percentile}',
      Widest: 'Máxima amplitud',
      Inclusive: 'Inclusivo',
      Balanced: 'Equilibrado',
      Strict: 'Estricto'
    },
    preview: {
      noBoundary: 'no hay límite que proponer: el gráfico está en los ejes sobre los que dibujaría',
      insideButMissing: 'límite mostrado dentro de {population}, pero {names} aún no está dibujado, así que esta es una población más amplia',
      insideButMissingMany: 'límite mostrado dentro de {population}, pero {names} aún no están dibujados, así que esta es una población más amplia',
      inside: 'límite mostrado dentro de {population}',
      allButMissing: 'límite mostrado frente a TODOS los eventos: {names} aún no está dibujado',
      allButMissingMany: 'límite mostrado frente a TODOS los eventos: {names} aún no están dibujados',
      all: 'límite mostrado frente a todos los eventos'
    },
    chain: {
      needsParent: '{label} necesita que antes se aplique su padre.',
      noAxes: '{label} no tiene ejes en este archivo.',
      couldNotCreate: 'No se pudo crear {label}: {error}',
      couldNotRefitStep: 'No se pudo reajustar {label}: {error}',
      couldNotRefit: 'No se pudo reajustar: {error}'
    },
    compensation: {
      title: 'Compensación para los gates de PX-9',
      useAcquisition:
        'PX-9 ajustó estos gates con la compensación de adquisición de este archivo (su propia matriz incrustada). El archivo está ahora sin compensar o usa otra matriz, así que los gates contarían otras poblaciones. ¿Cambiar este archivo a su compensación de adquisición y crear los gates?',
      useAcquisitionConfirm: 'Usar la compensación de adquisición y aplicar',
      useRaw:
        'PX-9 ajustó estos gates sobre datos sin compensar, porque este archivo no tiene una matriz de adquisición utilizable. El archivo está ahora compensado, así que los gates contarían otras poblaciones. ¿Desactivar la compensación de este archivo y crear los gates?',
      useRawConfirm: 'Desactivar la compensación y aplicar'
    }
  },
  aiGating: {
    button: 'Gating guiado por IA',
    title: 'Gating guiado por IA',
    close: 'Cerrar',
    runModel: 'Identificar poblaciones con el modelo de Quarivent',
    runModelHint: 'Nuestro propio modelo entrenado: se ejecuta localmente, sin clave de API, e indica qué puede responder y qué no.',
    readingCells: { one: 'Leyendo {count} célula…', other: 'Leyendo {count} células…' },
    elapsed: '{elapsed} s',
    elapsedOfEstimate: '{elapsed} s / ~{estimate} s',
    elapsedOverran: '{elapsed} s: más de lo esperado',
    openFileFirst: 'Abra antes un archivo FCS.'
  }
};
