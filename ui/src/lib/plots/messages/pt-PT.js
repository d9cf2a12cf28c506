// Textos do desenho dos gráficos (português europeu).
export default {
  axes: { count: 'Contagem' },
  tools: {
    label: 'Ferramentas de gate',
    navigate: 'Navegar — selecionar, deslocar e ampliar (cursor)',
    rectangle: 'Retângulo',
    polygon: 'Polígono',
    ellipse: 'Elipse',
    quadrant: 'Quadrante',
    range: 'Intervalo',
    rectangleHint: 'um arrastamento, alinhado com os eixos. Inadequado para uma população diagonal, como os singlets em FSC-A vs FSC-H',
    polygonHint: 'segue uma população irregular ou diagonal — a escolha habitual para singlets e linfócitos',
    ellipseHint: 'populações compactas, mais ou menos redondas',
    quadrantHint: 'quatro populações a partir de uma cruz — +/+, +/-, -/+, -/- em dois marcadores',
    rangeHint: 'um intervalo num parâmetro — para histogramas',
    embeddingOff: 'Ainda não é possível fazer gate em {axes}: um embedding abrange uma subamostra do ficheiro, pelo que a percentagem seria muito inferior à que vê.',
    embeddingNote: 'Gate desativado em {axes} — o embedding abrange uma subamostra.',
    title: '{label} — {hint}',
    aria: 'Gate {label} — {hint}'
  }
};
