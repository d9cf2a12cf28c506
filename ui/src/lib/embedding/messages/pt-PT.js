// Textos da caixa de UMAP (português europeu).
export default {
  button: 'UMAP',
  buttonTip: 'Calcular um embedding UMAP e representá-lo nestes eixos',
  title: 'Embedding UMAP',
  parameters: 'Parâmetros ({selected} de {total})',
  markersOnly: 'Só marcadores',
  all: 'Todos',
  scatterNote:
    'A dispersão e o tempo ficam de fora por predefinição: um embedding com eles dispõe as células por tamanho e por ordem de aquisição, o que parece estrutura e não é.',
  pickTwo: 'Escolha pelo menos dois parâmetros.',
  maxEvents: 'Máx. de eventos',
  neighbours: 'Vizinhos',
  seed: 'Semente',
  seedHint:
    'A mesma semente e as mesmas definições dão sempre a mesma imagem. Mude a semente apenas para confirmar que uma estrutura não é um artefacto de uma única disposição.',
  hasEmbedding: 'Este ficheiro já tem um embedding. Calcular novamente substitui-o.',
  subsample:
    '{embedded} de {total} eventos entrarão no embedding. Os restantes não têm coordenadas UMAP e não aparecerão no gráfico. Por isso, ainda não é possível desenhar gates em eixos UMAP.',
  compute: 'Calcular UMAP',
  computing: 'A calcular...',
  starting: 'A iniciar',
  stages: {
    neighbours: 'A procurar os vizinhos mais próximos',
    graph: 'A construir o grafo de vizinhos',
    layout: 'A dispor o embedding'
  }
};
