// Textos do desenho dos gráficos (português do Brasil).
export default {
  axes: { count: 'Contagem' },
  tools: {
    label: 'Ferramentas de gate',
    navigate: 'Navegar — selecionar, mover e ampliar (cursor)',
    rectangle: 'Retângulo',
    polygon: 'Polígono',
    ellipse: 'Elipse',
    quadrant: 'Quadrante',
    range: 'Intervalo',
    rectangleHint: 'um arraste, alinhado aos eixos. Inadequado para uma população diagonal, como singlets em FSC-A vs FSC-H',
    polygonHint: 'segue uma população irregular ou diagonal — a escolha habitual para singlets e linfócitos',
    ellipseHint: 'populações compactas, mais ou menos redondas',
    quadrantHint: 'quatro populações a partir de uma cruz — +/+, +/-, -/+, -/- em dois marcadores',
    rangeHint: 'um intervalo em um parâmetro — para histogramas',
    embeddingOff: 'Ainda não é possível fazer gate em {axes}: um embedding cobre uma subamostra do arquivo, então a porcentagem seria bem menor do que a que você vê.',
    embeddingNote: 'Gate desativado em {axes} — o embedding cobre uma subamostra.',
    title: '{label} — {hint}',
    aria: 'Gate {label} — {hint}'
  }
};
