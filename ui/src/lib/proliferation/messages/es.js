// Textos del cuadro de proliferación (español).
export default {
  title: 'Análisis de proliferación',
  close: 'Cerrar',
  open: 'Proliferación',
  openTip: 'Generaciones por dilución del colorante e índices de proliferación',
  menu: 'Análisis de proliferación…',
  dyeParameter: 'Parámetro del colorante',
  dyeHint: 'Seleccione el canal de CFSE, CellTrace o un colorante similar',
  gate: 'Gate (opcional)',
  allEvents: 'Todos los eventos',
  maxGenerations: 'Máx. de generaciones',
  run: 'Ejecutar análisis',
  running: 'Analizando…',
  gateNotFound: 'No se encontró el gate seleccionado.',
  metricsTitle: 'Métricas de proliferación',
  totalEvents: 'Eventos totales:',
  unassigned: 'En ninguna generación (más tenues que la Gen {last}): {events} eventos ({percent})',
  raise: 'Aumente el máximo de generaciones para incluirlos.',
  empty: 'Seleccione un parámetro de colorante y ejecute el análisis',
  chartTitle: 'Distribución por generaciones',
  gen: 'Gen {n}',
  columns: {
    gen: 'Gen',
    events: 'Eventos',
    percent: '%',
    peak: 'Pico',
    mean: 'MFI media',
    sd: 'DE',
    precursors: 'Precursores'
  },
  metrics: {
    division_index: {
      label: 'Índice de división:',
      tip: 'Número medio de divisiones de todas las células originales, incluidas las que no se dividieron. Σ i·Pᵢ / Σ Pᵢ, donde Pᵢ = Nᵢ / 2ⁱ es el número de células originales detrás de los Nᵢ eventos de la generación i.'
    },
    proliferation_index: {
      label: 'Índice de proliferación:',
      tip: 'Número medio de divisiones de las células originales que se dividieron al menos una vez. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% divididas:',
      tip: 'Porcentaje de las células originales que se dividieron al menos una vez (frecuencia de precursores). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Índice de expansión:',
      tip: 'Expansión del cultivo completo: células actuales por célula original. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Índice de replicación:',
      tip: 'Expansión solo de las células que respondieron: células divididas por célula original que se dividió. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Células precursoras:',
      tip: 'Número estimado de células originales: los eventos de cada generación divididos entre 2 elevado a su número de generación, sumados. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Cociente de picos:',
      tip: 'Intensidad ajustada del colorante de cada generación respecto a la anterior, por encima de la autofluorescencia. 0,5 significa que el colorante se reduce exactamente a la mitad en cada división.'
    }
  }
};
