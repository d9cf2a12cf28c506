// Textos del cuadro de UMAP (español).
export default {
  button: 'UMAP',
  buttonTip: 'Calcular un embedding UMAP y representarlo en estos ejes',
  title: 'Embedding UMAP',
  parameters: 'Parámetros ({selected} de {total})',
  markersOnly: 'Solo marcadores',
  all: 'Todos',
  scatterNote:
    'El scatter y el tiempo se excluyen por defecto: un embedding sobre ellos ordena las células por tamaño y por orden de adquisición, lo que parece estructura y no lo es.',
  pickTwo: 'Elija al menos dos parámetros.',
  maxEvents: 'Máx. de eventos',
  neighbours: 'Vecinos',
  seed: 'Semilla',
  seedHint:
    'La misma semilla y los mismos ajustes dan siempre la misma imagen. Cambie la semilla solo para comprobar que una estructura no es un artefacto de una disposición concreta.',
  hasEmbedding: 'Este archivo ya tiene un embedding. Calcular de nuevo lo sustituye.',
  subsample:
    'Se incluirán en el embedding {embedded} de {total} eventos. El resto no tiene coordenadas UMAP y no aparecerá en el gráfico. Por este motivo aún no se pueden dibujar gates en ejes UMAP.',
  compute: 'Calcular UMAP',
  computing: 'Calculando...',
  starting: 'Iniciando',
  stages: {
    neighbours: 'Buscando los vecinos más cercanos',
    graph: 'Construyendo el grafo de vecinos',
    layout: 'Disponiendo el embedding'
  }
};
