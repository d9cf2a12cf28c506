// Textes de la boîte UMAP (français).
export default {
  button: 'UMAP',
  buttonTip: 'Calculer un embedding UMAP et le représenter sur ces axes',
  title: 'Embedding UMAP',
  parameters: 'Paramètres ({selected} sur {total})',
  markersOnly: 'Marqueurs seuls',
  all: 'Tous',
  scatterNote:
    'La diffusion et le temps sont exclus par défaut : un embedding sur ces paramètres dispose les cellules selon leur taille et leur ordre d’acquisition, ce qui ressemble à une structure sans en être une.',
  pickTwo: 'Choisissez au moins deux paramètres.',
  maxEvents: 'Événements max.',
  neighbours: 'Voisins',
  seed: 'Graine',
  seedHint:
    'La même graine et les mêmes réglages donnent toujours la même image. Ne changez la graine que pour vérifier qu’une structure n’est pas un artefact d’une disposition particulière.',
  hasEmbedding: 'Ce fichier a déjà un embedding. Recalculer le remplace.',
  subsample:
    '{embedded} événements sur {total} seront inclus dans l’embedding. Les autres n’ont pas de coordonnées UMAP et n’apparaîtront pas sur le graphique. C’est pourquoi on ne peut pas encore tracer de gates sur des axes UMAP.',
  compute: 'Calculer l’UMAP',
  computing: 'Calcul...',
  starting: 'Démarrage',
  stages: {
    neighbours: 'Recherche des plus proches voisins',
    graph: 'Construction du graphe de voisinage',
    layout: 'Disposition de l’embedding'
  }
};
