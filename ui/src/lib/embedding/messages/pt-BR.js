// Textos da caixa de UMAP (português do Brasil).
export default {
  button: 'UMAP',
  buttonTip: 'Calcular um embedding UMAP e plotá-lo nestes eixos',
  title: 'Embedding UMAP',
  parameters: 'Parâmetros ({selected} de {total})',
  markersOnly: 'Só marcadores',
  all: 'Todos',
  scatterNote:
    'Dispersão e tempo ficam de fora por padrão: um embedding com eles dispõe as células por tamanho e por ordem de aquisição, o que parece estrutura e não é.',
  pickTwo: 'Escolha pelo menos dois parâmetros.',
  maxEvents: 'Máx. de eventos',
  neighbours: 'Vizinhos',
  seed: 'Semente',
  seedHint:
    'A mesma semente e as mesmas configurações sempre dão a mesma imagem. Mude a semente só para conferir que uma estrutura não é artefato de um único layout.',
  hasEmbedding: 'Este arquivo já tem um embedding. Calcular de novo o substitui.',
  subsample:
    '{embedded} de {total} eventos entrarão no embedding. Os demais não têm coordenadas UMAP e não vão aparecer no gráfico. Por isso, ainda não é possível desenhar gates em eixos UMAP.',
  compute: 'Calcular UMAP',
  computing: 'Calculando...',
  starting: 'Iniciando',
  stages: {
    neighbours: 'Buscando os vizinhos mais próximos',
    graph: 'Construindo o grafo de vizinhos',
    layout: 'Dispondo o embedding'
  }
};
