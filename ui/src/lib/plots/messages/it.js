// Testi del disegno dei grafici (italiano).
export default {
  axes: { count: 'Conteggio' },
  tools: {
    label: 'Strumenti di gate',
    navigate: 'Naviga – seleziona, sposta e ingrandisci (cursore)',
    rectangle: 'Rettangolo',
    polygon: 'Poligono',
    ellipse: 'Ellisse',
    quadrant: 'Quadrante',
    range: 'Intervallo',
    rectangleHint: 'un solo trascinamento, allineato agli assi. Non adatto a una popolazione diagonale come i singoletti FSC-A vs FSC-H',
    polygonHint: 'segue una popolazione irregolare o diagonale – la scelta abituale per singoletti e linfociti',
    ellipseHint: 'popolazioni compatte, più o meno rotonde',
    quadrantHint: 'quattro popolazioni da un unico mirino – +/+, +/-, -/+, -/- su due marcatori',
    rangeHint: 'un intervallo su un parametro – per gli istogrammi',
    embeddingOff: 'Il gating su {axes} non è ancora disponibile: un embedding copre un sottocampione del file, quindi la percentuale sarebbe molto più bassa di quella che vedi.',
    embeddingNote: 'Gating disattivato su {axes} – l’embedding copre un sottocampione.',
    title: '{label} – {hint}',
    aria: 'Gate {label} – {hint}'
  }
};
