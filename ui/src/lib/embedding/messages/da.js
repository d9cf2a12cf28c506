// Texts of the UMAP dialog (Danish).
export default {
  button: 'UMAP',
  buttonTip: 'Beregn en UMAP-embedding, og plot den på disse akser',
  title: 'UMAP-embedding',
  parameters: 'Parametre ({selected} af {total})',
  markersOnly: 'Kun markører',
  all: 'Alle',
  scatterNote:
    'Scatter og tid er som standard udeladt: en embedding på dem ordner cellerne efter størrelse og opsamlingsrækkefølge, hvilket ligner struktur, men ikke er det.',
  pickTwo: 'Vælg mindst to parametre.',
  maxEvents: 'Maks. events',
  neighbours: 'Naboer',
  seed: 'Seed',
  seedHint:
    'Samme seed og indstillinger giver altid det samme billede. Skift kun seed for at kontrollere, at en struktur ikke er en artefakt af ét layout.',
  hasEmbedding: 'Filen har allerede en embedding. En ny beregning erstatter den.',
  subsample:
    '{embedded} af {total} events får en embedding. Resten har ingen UMAP-koordinater og vises ikke i plottet. Derfor kan gates endnu ikke tegnes på UMAP-akser.',
  compute: 'Beregn UMAP',
  computing: 'Beregner...',
  starting: 'Starter',
  stages: {
    neighbours: 'Finder nærmeste naboer',
    graph: 'Bygger nabografen',
    layout: 'Lægger embeddingen ud'
  }
};
