// Textes du panneau des corrélations entre paramètres (français).
export default {
  correlation: {
    title: 'Corrélations entre paramètres',
    menu: 'Corrélations entre paramètres',
    collapse: 'Replier',
    expand: 'Déplier',
    scatterAndTime: 'Diffusion et temps',
    scatterAndTimeTip: 'Inclure les canaux FSC, SSC et Time',
    method: 'Méthode',
    methodTip:
      'La corrélation des rangs de Spearman résiste aux relations asymétriques et non linéaires et aux valeurs aberrantes brillantes typiques des données de cytométrie. Pearson mesure l’association linéaire sur l’échelle affichée.',
    spearman: 'Spearman (rangs)',
    pearson: 'Pearson',
    tooFew: 'Sélectionnez au moins 2 paramètres pour voir les corrélations.',
    computing: 'Calcul des corrélations…',
    allEvents: 'Tous les événements',
    scopeTip: 'Calculé sur les événements de cette population, chaque canal sur l’échelle où les graphiques l’affichent.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (échantillon aléatoire de {count})',
    cellTip: '{x} vs {y} : {r}',
    undefinedTip: '{x} vs {y} : indéfini (un canal ne varie pas)'
  }
};
