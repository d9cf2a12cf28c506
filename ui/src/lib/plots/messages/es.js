// Textos del dibujo de gráficos (español).
export default {
  axes: { count: 'Recuento' },
  tools: {
    label: 'Herramientas de gate',
    navigate: 'Navegar: seleccionar, desplazar y ampliar (cursor)',
    rectangle: 'Rectángulo',
    polygon: 'Polígono',
    ellipse: 'Elipse',
    quadrant: 'Cuadrante',
    range: 'Intervalo',
    rectangleHint: 'un solo arrastre, alineado con los ejes. No sirve para una población diagonal como los singletes FSC-A frente a FSC-H',
    polygonHint: 'sigue una población irregular o diagonal: la opción habitual para singletes y linfocitos',
    ellipseHint: 'poblaciones compactas y más o menos redondas',
    quadrantHint: 'cuatro poblaciones desde una cruz: +/+, +/-, -/+, -/- en dos marcadores',
    rangeHint: 'un intervalo en un parámetro: para histogramas',
    embeddingOff: 'El gating sobre {axes} aún no está disponible: un embedding cubre una submuestra del archivo, así que el porcentaje sería mucho menor de lo que ve.',
    embeddingNote: 'Gating desactivado sobre {axes}: el embedding cubre una submuestra.',
    title: '{label}: {hint}',
    aria: 'Gate {label}: {hint}'
  }
};
