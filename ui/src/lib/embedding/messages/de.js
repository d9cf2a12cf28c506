// Texte des UMAP-Dialogs (Deutsch).
export default {
  button: 'UMAP',
  buttonTip: 'Eine UMAP-Einbettung berechnen und auf diesen Achsen zeigen',
  title: 'UMAP-Einbettung',
  parameters: 'Parameter ({selected} von {total})',
  markersOnly: 'Nur Marker',
  all: 'Alle',
  scatterNote:
    'Streulicht und Zeit sind standardmäßig ausgenommen: Eine Einbettung darauf ordnet Zellen nach Größe und Messreihenfolge, was wie Struktur aussieht, aber keine ist.',
  pickTwo: 'Wählen Sie mindestens zwei Parameter.',
  maxEvents: 'Max. Ereignisse',
  neighbours: 'Nachbarn',
  seed: 'Startwert',
  seedHint:
    'Derselbe Startwert und dieselben Einstellungen ergeben immer dasselbe Bild. Ändern Sie den Startwert nur, um zu prüfen, dass eine Struktur kein Artefakt eines Layouts ist.',
  hasEmbedding: 'Diese Datei hat bereits eine Einbettung. Eine neue Berechnung ersetzt sie.',
  subsample:
    '{embedded} von {total} Ereignissen werden eingebettet. Die übrigen haben keine UMAP-Koordinaten und erscheinen nicht im Plot. Deshalb können auf UMAP-Achsen noch keine Gates gezeichnet werden.',
  compute: 'UMAP berechnen',
  computing: 'Berechne...',
  starting: 'Start',
  stages: {
    neighbours: 'Nächste Nachbarn suchen',
    graph: 'Nachbarschaftsgraph aufbauen',
    layout: 'Einbettung anordnen'
  }
};
