// Textos del panel de correlaciones entre parámetros (español).
export default {
  correlation: {
    title: 'Correlaciones entre parámetros',
    menu: 'Correlaciones entre parámetros',
    collapse: 'Contraer',
    expand: 'Expandir',
    scatterAndTime: 'Scatter y tiempo',
    scatterAndTimeTip: 'Incluir los canales FSC, SSC y Time',
    method: 'Método',
    methodTip:
      'La correlación de rangos de Spearman es robusta frente a las relaciones asimétricas y no lineales y los valores atípicos brillantes típicos de los datos de citometría. Pearson mide la asociación lineal en la escala mostrada.',
    spearman: 'Spearman (rangos)',
    pearson: 'Pearson',
    tooFew: 'Seleccione al menos 2 parámetros para ver las correlaciones.',
    computing: 'Calculando correlaciones…',
    allEvents: 'Todos los eventos',
    scopeTip: 'Calculado sobre los eventos de esta población, con cada canal en la escala en que lo muestran los gráficos.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (muestra aleatoria de {count})',
    cellTip: '{x} frente a {y}: {r}',
    undefinedTip: '{x} frente a {y}: indefinido (un canal no varía)'
  }
};
